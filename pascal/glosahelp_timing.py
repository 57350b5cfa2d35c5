#!/usr/bin/env python3
"""Times the Pascal help window on the large help file of the browser's
figures, as a user waits for it and inside one process.

Usage: glosahelp_timing.py [--build DIR] [--topics N] [--runs N]

Writes the help source of glosaview/browser/browser_timing.py (8000
topics by default), compiles it with glosa, then runs glosahelpshow, a
program that calls ShowHelp without a screen of its own, in a terminal of
its own (a pseudo-terminal of 80 x 24): from the start of the program to
its first window drawn whole, the file opened and read on the way. Then
glosahelptiming times the window's work inside one process. Prints the
minimum, median and maximum of each over the runs, and the peak memory.
"""

import argparse
import importlib.util
import os
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
F1 = b"\x1bOP"


def BrowserTiming():
    path = os.path.join(ROOT, "glosaview/browser/browser_timing.py")
    spec = importlib.util.spec_from_file_location("browser_timing", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--topics", type=int, default=8000)
    parser.add_argument("--runs", type=int, default=21)
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    timing = BrowserTiming()
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "large.txt")
        timing.WriteSource(source, options.topics)
        subprocess.run([os.path.join(build, "glosa/driver/glosa"), "--no-wait", source],
                       check=True, stdout=subprocess.DEVNULL)
        helpfile = os.path.join(folder, "large.hlp")
        print(f"{options.topics} topics: help file {os.path.getsize(helpfile)} bytes; "
              f"{options.runs} runs, in ms")
        opened = []
        peak = 0
        for _ in range(options.runs):
            window = timing.Browser(os.path.join(build, "pascal/glosahelpshow"), helpfile, "3",
                                    drawn=b"Fermer")
            opened.append(window.first_screen() * 1000)
            peak = max(peak, window.quit(F1))
        print("In a terminal, as a user waits (the program's start included):")
        print(f"  {'open, first window drawn':36} min {min(opened):7.2f}  median "
              f"{statistics.median(opened):7.2f}  max {max(opened):7.2f}")
        print(f"  peak memory of the program: {peak / 1024:.1f} MB")
        print("The window's own work, without a terminal:")
        sys.stdout.flush()
        subprocess.run([os.path.join(build, "pascal/glosahelptiming"), helpfile,
                        str(options.runs)], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
