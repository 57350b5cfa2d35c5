#!/usr/bin/env python3
"""Times the author's loop, from save to screen.

Usage: save_to_screen.py [--build DIR] [--runs N]

For the bundled example and for the 5.7 MB source of the benchmark, in a
folder of its own: runs `glosa --watch` on the source and glosaview's
browser on its help file, in a terminal of its own (a pseudo-terminal of
80 x 24), then saves the source N times as an editor that writes a new file
and renames it into place does, each time with a new first paragraph in the
topic the browser shows. Measures, for each save, the time from the rename
to the browser drawing the new paragraph, and the milliseconds of the
compile that the watch's time line gives; prints the minimum, median and
maximum of both and of what the loop adds to the compile.
"""

import argparse
import os
import pty
import select
import statistics
import subprocess
import sys
import tempfile
import time

import fcntl
import struct
import termios


class Terminal:
    """A program on a pseudo-terminal, its output read as it draws."""

    def __init__(self, arguments, folder):
        pid, fd = pty.fork()
        if pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
            os.chdir(folder)
            environment = dict(os.environ, TERM="xterm", LC_ALL="C.UTF-8")
            os.execve(arguments[0], arguments, environment)
        self.pid = pid
        self.fd = fd

    def await_text(self, text, seconds=30):
        """Reads until the output holds text; the time it came."""
        output = b""
        deadline = time.perf_counter() + seconds
        while text not in output:
            left = deadline - time.perf_counter()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                raise RuntimeError(f"{text!r} never came")
            output += os.read(self.fd, 65536)
        return time.perf_counter()

    def settle(self):
        """Reads what comes until the program draws no more, or ends."""
        try:
            while select.select([self.fd], [], [], 0.2)[0] and os.read(self.fd, 65536):
                pass
        except OSError:
            pass

    def end(self):
        os.write(self.fd, b"q")
        self.settle()
        os.waitpid(self.pid, 0)
        os.close(self.fd)


class Watch:
    """glosa --watch, its time lines read as they come."""

    def __init__(self, glosa, source, folder):
        self.process = subprocess.Popen([glosa, "--watch", source], cwd=folder,
                                        stdout=subprocess.PIPE, stdin=subprocess.DEVNULL)
        self.lines = []

    def compile_milliseconds(self):
        """The milliseconds of the next compile, from its time line."""
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("the watch ended")
            if line.startswith(b"[") and line.rstrip().endswith(b" ms"):
                return int(line.split()[1])

    def end(self):
        self.process.send_signal(2)
        if self.process.wait(10) != 0:
            raise RuntimeError("the watch did not end with 0")


def Marked(source, run):
    """The source with a first paragraph of its own in its first topic: a
    word of one letter repeated, another letter at each run, so that every
    cell of it changes and the terminal is sent it whole."""
    header_end = source.index(b"\n") + 1
    mark = bytes([ord("A") + run % 26]) * 12
    return source[:header_end] + mark + b".\r\n\r\n" + source[header_end:], mark


def Measure(build, source_bytes, runs, folder):
    glosa = os.path.join(build, "glosa/driver/glosa")
    glosaview = os.path.join(build, "glosaview/cli/glosaview")
    source = os.path.join(folder, "help.txt")
    with open(source, "wb") as file:
        file.write(Marked(source_bytes, 25)[0])
    watch = Watch(glosa, "help.txt", folder)
    watch.compile_milliseconds()
    browser = Terminal([glosaview, "help.hlp"], folder)
    browser.await_text(b"Quitter")
    browser.settle()
    timings = {"save to screen": [], "compile": [], "added to the compile": []}
    for run in range(runs):
        contents, mark = Marked(source_bytes, run)
        with open(source + ".new", "wb") as file:
            file.write(contents)
        saved = time.perf_counter()
        os.rename(source + ".new", source)
        shown = browser.await_text(mark)
        compiled = watch.compile_milliseconds()
        total = (shown - saved) * 1000
        timings["save to screen"].append(total)
        timings["compile"].append(compiled)
        timings["added to the compile"].append(total - compiled)
        # A key gives the status line back its keys, and the next save is alone.
        os.write(browser.fd, b"\x1b[A")
        browser.settle()
    browser.end()
    watch.end()
    return timings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--build", default=os.path.join(here, "../build"))
    parser.add_argument("--runs", type=int, default=21)
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(here, "../examples/tinyed.txt"), "rb") as file:
            example = file.read()
        generated = os.path.join(folder, "generated.txt")
        subprocess.run([os.path.join(build, "bench/generate_help_source"), "5.7", generated],
                       check=True, stdout=subprocess.DEVNULL)
        with open(generated, "rb") as file:
            large = file.read()
        os.remove(generated)
        print(f"{options.runs} saves each, in ms (min, median, max)")
        for name, source in (("the example", example), ("the 5.7 MB source", large)):
            with tempfile.TemporaryDirectory() as work:
                timings = Measure(build, source, options.runs, work)
            print(f"{name}, {len(source)} bytes:")
            for what, values in timings.items():
                print(f"  {what:22} {min(values):7.1f} {statistics.median(values):7.1f}"
                      f" {max(values):7.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
