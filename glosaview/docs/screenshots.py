#!/usr/bin/env python3
"""Makes the README's pictures of glosaview from real runs on the bundled
example: the browser in a terminal of tmux's (its screen captured with its
colours, drawn as a page and photographed by headless Chromium), and a page
of the exported site in Chromium.

Usage: screenshots.py [--build DIR] [--out DIR]
"""

import argparse
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# The colours of a VGA text screen; bold makes the first eight bright.
PALETTE = ["#000000", "#aa0000", "#00aa00", "#aa5500", "#0000aa", "#aa00aa", "#00aaaa",
           "#aaaaaa", "#555555", "#ff5555", "#55ff55", "#ffff55", "#5555ff", "#ff55ff",
           "#55ffff", "#ffffff"]
SGR = re.compile(r"\x1b\[([0-9;]*)m")


class Style:
    def __init__(self):
        self.reset()

    def reset(self):
        self.foreground = 7
        self.background = 0
        self.bold = False
        self.underline = False
        self.reverse = False

    def apply(self, codes):
        numbers = [int(code) if code else 0 for code in codes.split(";")]
        while numbers:
            code = numbers.pop(0)
            if code == 0:
                self.reset()
            elif code == 1:
                self.bold = True
            elif code == 22:
                self.bold = False
            elif code == 4:
                self.underline = True
            elif code == 24:
                self.underline = False
            elif code == 7:
                self.reverse = True
            elif code == 27:
                self.reverse = False
            elif 30 <= code <= 37:
                self.foreground = code - 30
            elif code == 39:
                self.foreground = 7
            elif 40 <= code <= 47:
                self.background = code - 40
            elif code == 49:
                self.background = 0
            elif 90 <= code <= 97:
                self.foreground = code - 90 + 8
            elif 100 <= code <= 107:
                self.background = code - 100 + 8
            elif code in (38, 48) and len(numbers) >= 2 and numbers[0] == 5:
                colour = numbers[1] if numbers[1] < 16 else 7
                numbers = numbers[2:]
                if code == 38:
                    self.foreground = colour
                else:
                    self.background = colour

    def css(self):
        foreground = self.foreground + 8 if self.bold and self.foreground < 8 else self.foreground
        background = self.background
        if self.reverse:
            foreground, background = background, foreground
        css = f"color:{PALETTE[foreground]};background:{PALETTE[background]}"
        if self.underline:
            css += ";text-decoration:underline"
        return css


def CaptureToHtml(capture):
    """A screen captured with its escapes, as a page of coloured cells."""
    style = Style()
    rows = []
    for line in capture.rstrip("\n").split("\n"):
        row = ""
        at = 0
        for match in SGR.finditer(line):
            if match.start() > at:
                row += f'<span style="{style.css()}">{html.escape(line[at:match.start()])}</span>'
            style.apply(match.group(1))
            at = match.end()
        if at < len(line):
            row += f'<span style="{style.css()}">{html.escape(line[at:])}</span>'
        rows.append(row)
    return ("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
            "body{margin:0;background:#000}"
            "pre{margin:0;padding:6px;font:18px/1.15 'DejaVu Sans Mono',monospace}"
            "</style></head><body><pre>" + "\n".join(rows) + "</pre></body></html>\n")


def Chromium(url, shot, size, profile):
    command = ["chromium", "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
               "--disable-background-networking", "--disable-component-update",
               "--disable-sync", "--hide-scrollbars", f"--user-data-dir={profile}",
               f"--window-size={size}", f"--screenshot={shot}", url]
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def Tmux(socket, *arguments):
    return subprocess.run(["tmux", "-S", socket, *arguments], check=True,
                          capture_output=True, text=True).stdout


def BrowserCapture(glosaview, folder):
    socket = os.path.join(folder, "tmux.socket")
    Tmux(socket, "-f", "/dev/null", "new-session", "-d", "-s", "shot", "-x", "80", "-y", "24",
         "-c", folder, "-e", "LC_ALL=C.UTF-8", f"{glosaview} tinyed.hlp")
    try:
        # A reference chosen, and the hits of a search.
        for keys in (["Tab"], ["Tab"], ["/"], ["-l", "block"], ["Enter"]):
            time.sleep(0.3)
            Tmux(socket, "send-keys", "-t", "shot", *keys)
        time.sleep(0.5)
        return Tmux(socket, "capture-pane", "-e", "-p", "-N", "-t", "shot")
    finally:
        Tmux(socket, "kill-server")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--out", default=HERE)
    options = parser.parse_args()
    glosa = os.path.join(options.build, "glosa/driver/glosa")
    glosaview = os.path.join(options.build, "glosaview/cli/glosaview")
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(os.path.join(ROOT, "examples/tinyed.txt"), folder)
        subprocess.run([glosa, "--no-wait", "tinyed"], cwd=folder, check=True,
                       stdout=subprocess.DEVNULL)

        page = os.path.join(folder, "screen.html")
        with open(page, "w", encoding="utf-8") as screen:
            screen.write(CaptureToHtml(BrowserCapture(glosaview, folder)))
        Chromium("file://" + page, os.path.join(options.out, "browser.png"), "880,510",
                 os.path.join(folder, "profile-1"))

        subprocess.run([glosaview, "--html", "site", "tinyed.hlp"], cwd=folder, check=True)
        Chromium("file://" + os.path.join(folder, "site/keys.html"),
                 os.path.join(options.out, "site.png"), "900,560",
                 os.path.join(folder, "profile-2"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
