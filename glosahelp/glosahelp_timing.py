#!/usr/bin/env python3
"""Times libglosahelp on large help files, as a program and its user wait.

Usage: glosahelp_timing.py [--build DIR] [--runs N]

Writes help sources of 1000, 2000, 4000 and 8000 topics as the browser's
figures do (glosaview/browser/browser_timing.py), compiles each with glosa,
and measures:

- with glosahelp_timing, inside one process through the C interface:
  opening the file with its unit, and a topic's layout at 80 columns (the
  first one and the one in the middle of the file), for each size, so that
  opening can be seen to grow with the file and the layout not with the
  number of topics;
- with the window's probe program (glosahelp/testing/help_window_probe.c)
  in a terminal of its own (a pseudo-terminal of 80 x 24), from F1 until the
  help window over its screen is drawn whole, on the file's middle topic,
  for the smallest and the largest file;
- glosaview on the largest file, from the start of the program to its first
  screen, as browser_timing.py measures it.

Prints the minimum, median and maximum of each over the runs.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../glosaview/browser"))
import browser_timing  # noqa: E402  (its source of topics and its terminal)

SIZES = (1000, 2000, 4000, 8000)
# The probe gives its first topic context 3, as GLOSA numbers names.
FIRST_CONTEXT = 3
F1 = b"\x1bOP"


class Probe(browser_timing.Browser):
    """The probe program on a pseudo-terminal, help opened with F1."""

    def __init__(self, program, helpfile, context):
        self.started = time.perf_counter()
        pid, fd = browser_timing.pty.fork()
        if pid == 0:
            browser_timing.fcntl.ioctl(0, browser_timing.termios.TIOCSWINSZ,
                                       browser_timing.struct.pack("HHHH", 24, 80, 0, 0))
            environment = dict(os.environ, TERM="xterm", LC_ALL="C.UTF-8")
            os.chdir(os.path.dirname(helpfile))
            os.execve(program, [program, helpfile, str(context)], environment)
        self.pid = pid
        self.fd = fd
        self.output = b""

    def until(self, text, since):
        deadline = time.perf_counter() + 30
        while text not in self.output[since:]:
            if time.perf_counter() > deadline:
                raise RuntimeError(f"no {text!r}")
            self.read(1)

    def show(self):
        """Milliseconds from F1 until the window's status line is drawn."""
        self.settle()
        since = len(self.output)
        started = time.perf_counter()
        os.write(self.fd, F1)
        self.until(b"Fermer", since)
        elapsed = time.perf_counter() - started
        os.write(self.fd, b"\x1b")
        self.settle()
        return elapsed * 1000

    def end(self):
        """The probe's peak memory, in KB, as Linux counts it for the
        program itself (wait4's would count Python's from before the exec)."""
        self.settle()
        with open(f"/proc/{self.pid}/status") as status:
            peak = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
        os.write(self.fd, b"Q")
        try:
            while os.read(self.fd, 65536):
                pass
        except OSError:
            pass
        os.waitpid(self.pid, 0)
        os.close(self.fd)
        return peak


def Report(name, values):
    print(f"  {name:36} min {min(values):7.2f}  median {statistics.median(values):7.2f}"
          f"  max {max(values):7.2f}")


def MeasureShow(probe, helpfile, topics, runs):
    window = Probe(probe, helpfile, FIRST_CONTEXT + topics // 2)
    window.until(b"ready", 0)
    times = [window.show() for _ in range(runs)]
    peak = window.end()
    Report(f"{topics} topics: F1 to the window drawn", times)
    print(f"  peak memory of the probe: {peak / 1024:.1f} MB")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--build", default=os.path.join(here, "../build"))
    parser.add_argument("--runs", type=int, default=21)
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    glosa = os.path.join(build, "glosa/driver/glosa")
    timing = os.path.join(build, "glosahelp/glosahelp_timing")
    probe = os.path.join(build, "glosahelp/glosahelp_window_probe")
    glosaview = os.path.join(build, "glosaview/cli/glosaview")

    with tempfile.TemporaryDirectory() as folder:
        files = {}
        for topics in SIZES:
            source = os.path.join(folder, f"large{topics}.txt")
            browser_timing.WriteSource(source, topics)
            subprocess.run([glosa, "--no-wait", source], check=True, stdout=subprocess.DEVNULL)
            files[topics] = os.path.join(folder, f"large{topics}.hlp")
        print(f"{options.runs} runs, in ms")
        print("Through the interface, inside one process:")
        for topics, helpfile in files.items():
            size = os.path.getsize(helpfile)
            print(f"{topics} topics, help file of {size} bytes ({size / 1e6:.2f} MB):")
            sys.stdout.flush()
            subprocess.run([timing, helpfile, str(options.runs)], check=True)
        print("The window over a program's screen, in a terminal, as the user waits:")
        for topics in (SIZES[0], SIZES[-1]):
            MeasureShow(probe, files[topics], topics, options.runs)
        print("glosaview on the largest file, in a terminal:")
        opened = []
        for _ in range(options.runs):
            browser = browser_timing.Browser(glosaview, files[SIZES[-1]])
            opened.append(browser.first_screen() * 1000)
            browser.quit()
        Report("start to the first screen drawn", opened)
    return 0


if __name__ == "__main__":
    sys.exit(main())
