#!/usr/bin/env python3
"""Peak memory of every mode of glosaview on help files made to amplify.

Usage: bench/viewer_memory.py [--glosaview PATH] [--keep DIR] [--quick]

Writes help files that no source gives but any application may ship: a
million empty topic records (6 MB, whose site would be a million pages),
the same up to 64 MiB, topics of 32,767 empty paragraphs,
topics of 32,767 references, one topic of 64 MB, and 999 pages of markup;
runs each mode on each (the browser in a terminal of its own: a search for
every letter, the next hit, the list of all topics) and prints its peak
resident memory against the bound of 4 times the file's size plus 64 MB.
Exits 1 when a run passes the bound. --quick leaves out the files of 64 MB.
"""

import argparse
import os
import pty
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import time

MEGABYTE = 1024 * 1024
BOUND_FACTOR = 4
BOUND_CONSTANT = 64 * MEGABYTE
TOPIC_TYPE = 10000
INDEX_TYPE = 10001
MAX_COUNT = 32767


def help_file(path, records, index_entries=()):
    """A help file of these topic records, with an index of these offsets."""
    with open(path, "wb") as out:
        out.write(b"\0" * 12)
        for record in records:
            out.write(record)
        index_offset = out.tell()
        out.write(struct.pack("<HH", INDEX_TYPE, len(index_entries)))
        for entry in index_entries:
            out.write(struct.pack("<i", entry))
        size = out.tell()
        out.seek(0)
        out.write(b"ZKQW" + struct.pack("<ii", size - 8, index_offset))


def topic(paragraphs=(), references=()):
    record = struct.pack("<Hh", TOPIC_TYPE, len(paragraphs))
    for wraps, text in paragraphs:
        record += struct.pack("<HB", len(text), 1 if wraps else 0) + text
    record += struct.pack("<h", len(references))
    for target, offset, length in references:
        record += struct.pack("<HHB", target, offset, length)
    return record


def numbered(records):
    """Context numbers 0 to 9 for the first ten records."""
    offsets = []
    at = 12
    for record in records[:10]:
        offsets.append(at)
        at += len(record)
    return offsets + [-1] * (10 - len(offsets))


def make_files(folder, quick):
    files = {}

    def add(name, records, index=()):
        path = os.path.join(folder, name)
        help_file(path, records, index)
        files[name] = path

    empty = topic()
    add("empty-records-6MB.hlp", [empty] * 1_000_000)
    if not quick:
        add("empty-records-64MB.hlp", [empty] * ((64 * MEGABYTE - 16) // len(empty)))
    empty_paragraphs = topic([(True, b"")] * MAX_COUNT)
    add("empty-paragraphs.hlp", [empty_paragraphs] * (20 if quick else 600))
    text = b"x" * 255
    references = topic([(True, text)], [(0xFFFF, 1, 255)] * MAX_COUNT)
    add("references.hlp", [references] * (20 if quick else 400))
    if not quick:
        lines = (b"<&\x01\x1b" * 500 + b"\r") * 32
        add("one-topic-64MB.hlp", [topic([(False, lines)] * 1000)])
    markup = topic([(True, b"<a>&\"\x01\xff" * 1000), (False, b"\t<b>\r" * 2000)],
                   [(3, 1, 200)] * 20)
    records = [markup] * 999
    add("markup-pages.hlp", records, numbered(records))
    return files


# GNU time measures from a process of its own: a child of this script would
# count the script's memory from before its exec.
TIME = "/usr/bin/time"


def timed(arguments, report):
    return [TIME, "-f", "%M", "-o", report] + arguments


def peak_in(report):
    with open(report) as lines:
        return int(lines.read().split()[-1]) * 1024


def peak_of(arguments, report):
    """Runs the program to its end; its peak resident memory in bytes."""
    subprocess.run(timed(arguments, report), stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=False)
    return peak_in(report)


def browse_peak(glosaview, path, report):
    """The browser in a pseudo-terminal: every search, the list, quit."""
    pid, terminal = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "xterm"
        os.environ.setdefault("LANG", "C.UTF-8")
        arguments = timed([glosaview, path], report)
        os.execv(arguments[0], arguments)

    def settle(seconds=2.0):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            ready, _, _ = select.select([terminal], [], [], 0.2)
            if not ready:
                return
            try:
                os.read(terminal, 65536)
            except OSError:
                return

    settle(20)
    for keys in [b"/x\r", b"n", b"N", b"/ \r", b"i", b"\x1b", b"q"]:
        os.write(terminal, keys)
        settle(60)
    os.waitpid(pid, 0)
    os.close(terminal)
    return peak_in(report)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--glosaview", default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "build", "glosaview", "cli",
        "glosaview"))
    parser.add_argument("--keep")
    parser.add_argument("--quick", action="store_true")
    options = parser.parse_args()
    folder = options.keep or tempfile.mkdtemp(prefix="viewer-memory-")
    os.makedirs(folder, exist_ok=True)
    failed = False
    try:
        files = make_files(folder, options.quick)
        print(f"{'file':26} {'MB':>7} {'mode':15} {'peak MB':>8} {'bound MB':>9}  ratio")
        for name, path in files.items():
            size = os.path.getsize(path)
            bound = BOUND_FACTOR * size + BOUND_CONSTANT
            site = os.path.join(folder, "site")
            runs = {mode: [options.glosaview, mode, path]
                    for mode in ["--dump", "--json", "--check", "--source"]}
            runs["--check --notes"] = [options.glosaview, "--check", "--notes", path]
            runs["--html"] = [options.glosaview, "--html", site, path]
            report = os.path.join(folder, "peak")
            for mode, arguments in runs.items():
                peak = peak_of(arguments, report)
                shutil.rmtree(site, ignore_errors=True)
                failed |= peak > bound
                print(f"{name:26} {size / MEGABYTE:7.1f} {mode:15} {peak / MEGABYTE:8.1f} "
                      f"{bound / MEGABYTE:9.1f}  {peak / size:5.2f}x"
                      + ("  PAST THE BOUND" if peak > bound else ""), flush=True)
            peak = browse_peak(options.glosaview, path, report)
            failed |= peak > bound
            print(f"{name:26} {size / MEGABYTE:7.1f} {'browse':15} {peak / MEGABYTE:8.1f} "
                  f"{bound / MEGABYTE:9.1f}  {peak / size:5.2f}x"
                  + ("  PAST THE BOUND" if peak > bound else ""), flush=True)
    finally:
        if not options.keep:
            shutil.rmtree(folder, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
