#!/usr/bin/env python3
"""Times the help browser on a large help file, as a user waits for it.

Usage: browser_timing.py [--build DIR] [--topics N] [--runs N]

Writes a help source of N topics (8000 by default: nearly all the context
numbers a help index holds), compiles it with glosa, then runs glosaview on
it in a terminal of its own (a pseudo-terminal of 80 x 24) and measures, from
the keys' side:

- open: from the start of the program until its first screen is drawn whole
  (the status line is its last row);
- each search: from the Enter after "/word" until the answer is drawn, for
  a word on every topic, a word of the last topic only, and one that is
  nowhere; the next hit (n) into another topic; the list of all topics (i).

Then glosaview_browser_timing times the same work inside one process, the
terminal left out. Prints the minimum, median and maximum of each over the
runs, and the peak memory of the programs run.
"""

import argparse
import fcntl
import os
import pty
import random
import select
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

WORDS = ("text file editor window screen menu block line cursor search replace option "
         "colour printer message help topic key command change marked").split()
# Code page 850: é, è, à, ç, ê.
ACCENTED = [b"caf\x82", b"pr\x8As", b"\x85 c\x93t\x82", b"gar\x87on", b"f\x88te"]


def TopicName(number):
    return f"Topic{number:05d}"


def WriteSource(path, topics, seed=8000):
    """A help source like a real one: names, wrapping paragraphs with
    references and accents, a fixed table, empty lines."""
    rng = random.Random(seed)
    with open(path, "wb") as source:
        for number in range(topics):
            source.write(b".topic " + TopicName(number).encode() + b"\r\n")
            for line in range(4):
                words = [rng.choice(WORDS).encode() for _ in range(9)]
                words.insert(3, rng.choice(ACCENTED))
                target = rng.randrange(topics)
                words.insert(6, b"{see " + TopicName(target).encode() + b":" +
                             TopicName(target).encode() + b"}")
                source.write(b" ".join(words) + b"\r\n")
            if number == topics - 1:
                source.write(b"The very last topic ends with farewell.\r\n")
            source.write(b"\r\n")
            for row in range(3):
                source.write(b"  " + rng.choice(WORDS).encode().ljust(12) +
                             b" ".join(rng.choice(WORDS).encode() for _ in range(5)) + b"\r\n")
            source.write(b"\r\n")


class Browser:
    """glosaview on a pseudo-terminal, read as it draws; or another help
    window, given its arguments after the help file and the text its
    status line ends with."""

    def __init__(self, program, helpfile, *arguments, drawn=b"Quitter"):
        self.drawn = drawn
        self.started = time.perf_counter()
        pid, fd = pty.fork()
        if pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
            environment = dict(os.environ, TERM="xterm", LC_ALL="C.UTF-8")
            os.execve(program, [program, helpfile, *arguments], environment)
        self.pid = pid
        self.fd = fd
        self.output = b""

    def read(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return False
        self.output += os.read(self.fd, 65536)
        return True

    def first_screen(self):
        """Seconds from the start until the status line, the last row, is drawn."""
        deadline = time.perf_counter() + 30
        while self.drawn not in self.output:
            if time.perf_counter() > deadline:
                raise RuntimeError("no first screen")
            self.read(1)
        return time.perf_counter() - self.started

    def settle(self):
        while self.read(0.1):
            pass

    def answer(self, key):
        """Seconds from the key until the program draws its answer: it draws
        nothing else meanwhile, and all of a screen's changes at once."""
        self.settle()
        started = time.perf_counter()
        os.write(self.fd, key)
        if not self.read(30):
            raise RuntimeError(f"no answer to {key!r}")
        return time.perf_counter() - started

    def type(self, keys):
        os.write(self.fd, keys)

    def quit(self, key=b"q"):
        self.settle()
        os.write(self.fd, key)
        try:
            while os.read(self.fd, 65536):
                pass
        except OSError:
            pass
        _, _, usage = os.wait4(self.pid, 0)
        os.close(self.fd)
        return usage.ru_maxrss


def Measure(program, helpfile, runs):
    timings = {}

    def record(name, seconds):
        timings.setdefault(name, []).append(seconds * 1000)

    for _ in range(runs):
        browser = Browser(program, helpfile)
        record("open, first screen drawn", browser.first_screen())
        browser.type(b"/text")
        record("first search, a word of every topic", browser.answer(b"\r"))
        record("next hit (n), in another topic", browser.answer(b"n"))
        browser.type(b"/farewell")
        record("search, a word of the last topic", browser.answer(b"\r"))
        browser.type(b"/nowhere")
        record("search, a word that is nowhere", browser.answer(b"\r"))
        record("list of all topics (i)", browser.answer(b"i"))
        browser.answer(b"\x1b")
        timings.setdefault("peak", []).append(browser.quit())
    return timings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "../../build"))
    parser.add_argument("--topics", type=int, default=8000)
    parser.add_argument("--runs", type=int, default=21)
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    glosa = os.path.join(build, "glosa/driver/glosa")
    glosaview = os.path.join(build, "glosaview/cli/glosaview")

    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "large.txt")
        WriteSource(source, options.topics)
        subprocess.run([glosa, "--no-wait", source], check=True, stdout=subprocess.DEVNULL)
        helpfile = os.path.join(folder, "large.hlp")
        print(f"{options.topics} topics: source {os.path.getsize(source)} bytes, "
              f"help file {os.path.getsize(helpfile)} bytes; {options.runs} runs, in ms")
        print("In a terminal, as a user waits (the program's start included):")
        timings = Measure(glosaview, helpfile, options.runs)
        peak = max(timings.pop("peak"))
        for name, values in timings.items():
            print(f"  {name:36} min {min(values):7.2f}  median {statistics.median(values):7.2f}"
                  f"  max {max(values):7.2f}")
        print(f"  peak memory of glosaview: {peak / 1024:.1f} MB")
        print("The browser's own work, without a terminal:")
        sys.stdout.flush()
        subprocess.run([os.path.join(build, "glosaview/browser/glosaview_browser_timing"),
                        helpfile, str(options.runs)], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
