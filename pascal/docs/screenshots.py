#!/usr/bin/env python3
"""Makes the README's picture of the Pascal help window from a real run:
Tinypad, the example, in a terminal of tmux's, its File menu open and the
menu's help over it, a reference chosen and a search hit; the screen is
captured with its colours and photographed by headless Chromium, as
glosaview's pictures are.

Usage: screenshots.py [--build DIR] [--out DIR]
"""

import argparse
import importlib.util
import os
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def GlosaviewScreenshots():
    """glosaview's script, for its capture to HTML and its Chromium."""
    path = os.path.join(ROOT, "glosaview/docs/screenshots.py")
    spec = importlib.util.spec_from_file_location("glosaview_screenshots", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def TinypadCapture(shots, tinypad, folder):
    socket = os.path.join(folder, "tmux.socket")
    shots.Tmux(socket, "-f", "/dev/null", "new-session", "-d", "-s", "shot", "-x", "80", "-y",
               "24", "-c", folder, "-e", "LC_ALL=C.UTF-8", tinypad)
    try:
        for keys in (["F10"], ["F1"], ["Tab"], ["Tab"], ["/"], ["-l", "arrow"], ["Enter"],
                     ["Tab"]):
            time.sleep(0.3)
            shots.Tmux(socket, "send-keys", "-t", "shot", *keys)
        time.sleep(0.5)
        return shots.Tmux(socket, "capture-pane", "-e", "-p", "-N", "-t", "shot")
    finally:
        shots.Tmux(socket, "kill-server")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--out", default=HERE)
    options = parser.parse_args()
    shots = GlosaviewScreenshots()
    tinypad = os.path.join(options.build, "examples/pascal-app/tinypad")
    with tempfile.TemporaryDirectory() as folder:
        page = os.path.join(folder, "screen.html")
        with open(page, "w", encoding="utf-8") as screen:
            screen.write(shots.CaptureToHtml(TinypadCapture(shots, tinypad, folder)))
        shots.Chromium("file://" + page, os.path.join(options.out, "tinypad-help.png"),
                       "880,510", os.path.join(folder, "profile"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
