#!/usr/bin/env python3
"""Sums a coverage summary by layer: what of each folder's code the tests reach.

Usage: llvm-cov export -summary-only ... | coverage_by_folder.py REPOSITORY

Reads the JSON summary of `llvm-cov export` on standard input and prints, for
each layer of scripts/check_layers.py, its lines and how many of them no test
reaches, and the share of its lines and functions that the tests run. The
tests themselves and their helpers beside the code are left out; the
`testing/` layer counts its helpers, which are its code.
"""

import json
import os
import sys

from check_layers import LAYERS, IsTest, LayerOf


def Counted(path, layer):
    if layer == "testing":
        return not path.endswith("_test.cc")
    return not IsTest(path)


def Sums(summary, root):
    """{layer: [lines, lines reached, functions, functions reached]}"""
    sums = {}
    for entry in summary["data"][0]["files"]:
        path = os.path.relpath(entry["filename"], root).replace(os.sep, "/")
        layer = LayerOf(path)
        if path.startswith("..") or layer is None or not Counted(path, layer):
            continue
        lines, functions = entry["summary"]["lines"], entry["summary"]["functions"]
        figures = sums.setdefault(layer, [0, 0, 0, 0])
        for i, value in enumerate(
            (lines["count"], lines["covered"], functions["count"], functions["covered"])
        ):
            figures[i] += value
    return sums


def Percent(part, whole):
    return f"{100 * part / whole:5.1f} %" if whole else "    -  "


def Row(name, figures):
    lines, reached, functions, functionsReached = figures
    return (
        f"{name:<20} {lines:>6} {lines - reached:>11}   {Percent(reached, lines)}"
        f"   {Percent(functionsReached, functions)}"
    )


def Report(sums):
    rows = ["folder                lines  not reached  lines run  functions run"]
    layers = [layer for layer in LAYERS if "*" not in layer]
    layers += sorted(layer for layer in sums if layer not in LAYERS)
    for layer in sorted(layers):
        if layer in sums:
            rows.append(Row(layer, sums[layer]))
        else:
            rows.append(f"{layer:<20}   (no test runs it)")
    totals = [sum(figures[i] for figures in sums.values()) for i in range(4)]
    rows.append(Row("all", totals))
    return rows


def main(arguments):
    root = os.path.abspath(arguments[1] if len(arguments) > 1 else ".")
    for row in Report(Sums(json.load(sys.stdin), root)):
        print(row)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
