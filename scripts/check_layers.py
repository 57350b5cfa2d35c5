#!/usr/bin/env python3
"""Checks that every C++ file includes only the layers its own layer may use.

Usage: check_layers.py [REPOSITORY]

Every folder named in LAYERS is a layer (subfolders belong to it); a layer may
include itself and, transitively, the layers it sits on. Tests (`*_test.cc`, the
helpers `*_testing.*` and `*_fixture.*`, and the files of a `testing/` folder)
may also include the shared test helpers and the test libraries. Prints one line for each
offending include and exits 1 if there is any.
"""

import os
import re
import sys

# The allowed graph: each layer and the layers it sits on, directly.
LAYERS = {
    "common": [],
    # Code page 850, letter case, byte search: text, not the operating system.
    "text": ["common"],
    # The source language's rules, which the compiler and the viewer share.
    "language": ["text"],
    "testing": ["glosa/host", "common"],
    "glosa/host": ["text"],
    "glosa/streams": ["glosa/host"],
    "glosa/diagnostics": ["glosa/streams"],
    "glosa/helpfile": ["glosa/streams"],
    # The placeholders the table writes are the help file's.
    "glosa/symbols": ["glosa/diagnostics", "glosa/helpfile", "language"],
    "glosa/source": ["glosa/symbols", "glosa/helpfile"],
    "glosa/driver": ["glosa/source"],
    # The benchmarks, the compiler's and the language server's, and the
    # generator of sources, which tests of whole runs use.
    "bench": ["glosa/driver", "lsp/protocol"],
    # The fuzz targets run the programs in process, over the in-memory host,
    # and the language server's requests.
    "fuzz": ["glosa/driver", "glosaview/*", "glosahelp", "lsp/server"],
    "glosaview/reader": ["glosa/helpfile", "language"],
    # Every other folder of glosaview is a front end on the reader...
    "glosaview/*": ["glosaview/reader"],
    # ...and the command line starts them all.
    "glosaview/cli": ["glosaview/*"],
    # The C interface of the reader and the help window, for programs.
    "glosahelp": ["glosaview/browser"],
    # The language server: its channel to the client, the protocol, the
    # editor's text, the compiler run over it, and the server on top.
    "lsp/host": [],
    "lsp/protocol": ["lsp/host"],
    "lsp/document": ["common"],
    # A topic shown as the browser lays it out, and what --check finds in
    # it, besides the compiler's own pieces.
    "lsp/analysis": ["glosa/source", "lsp/document", "glosaview/browser", "glosaview/check"],
    "lsp/server": ["lsp/analysis", "lsp/protocol"],
    "lsp/main.cc": ["lsp/server"],
    # The example programs, on nothing of the project: they build against the
    # installed library, as programs outside it do.
    "examples": [],
    # The Pascal unit includes nothing of C++; its tests hold it against the
    # viewer and compile help sources with the compiler.
    "pascal": [],
    "pinwheel/machine": ["common"],
    "pinwheel/effect": ["pinwheel/machine"],
    "pinwheel/display": ["pinwheel/effect"],
    "pinwheel/main.cc": ["pinwheel/display"],
}

# What tests may use besides their layer's own graph.
TEST_LAYERS = ["testing"]
TEST_SYSTEM_HEADERS = ("gtest/", "gmock/", "benchmark/")
# The viewer's tests compile help sources with the compiler itself; the
# server's compare what it finds with whole runs of the compiler, also on
# the benchmark's generated sources.
TEST_EXTRA_LAYERS = {
    "glosaview": ["glosa/driver"],
    "glosahelp": ["glosaview/cli", "glosa/driver"],
    "pascal": ["glosaview/cli", "glosa/driver"],
    "lsp": ["glosa/driver", "bench"],
}

# Layers whose programs build outside the project, by their own make files:
# a header of their own (one their build writes) is named from their folder.
OUTSIDE_PROJECTS = ("examples",)

SOURCE_SUFFIXES = (".h", ".c", ".cc", ".hpp", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def IsFrontEnd(layer):
    return layer.startswith("glosaview/") and layer not in LAYERS


def LayerOf(path):
    """The layer a repository path belongs to, or None."""
    parts = path.split("/")
    for length in range(len(parts), 0, -1):
        prefix = "/".join(parts[:length])
        if prefix in LAYERS:
            return prefix
    if len(parts) >= 3 and parts[0] == "glosaview":
        return "/".join(parts[:2])
    return None


def SitsOn(layer):
    return LAYERS["glosaview/*"] if IsFrontEnd(layer) else LAYERS.get(layer, [])


def Reachable(layer):
    """The layers `layer` may include: itself and all it sits on."""
    seen = set()
    pending = [layer]
    while pending:
        current = pending.pop()
        if current not in seen:
            seen.add(current)
            pending.extend(SitsOn(current))
    return seen


def MayInclude(allowed, layer):
    return layer in allowed or (IsFrontEnd(layer) and "glosaview/*" in allowed)


def IsTest(path):
    name = os.path.basename(path)
    helper = "_testing." in name or "_fixture." in name
    return name.endswith("_test.cc") or helper or "testing" in path.split("/")[:-1]


def AllowedFor(path, layer):
    allowed = Reachable(layer)
    if IsTest(path):
        for extra in TEST_LAYERS + TEST_EXTRA_LAYERS.get(path.split("/")[0], []):
            allowed |= Reachable(extra)
    return allowed


def Resolve(root, included):
    """The repository path an include names, or None if it names none."""
    candidate = os.path.normpath(included)
    if candidate.startswith("..") or not os.path.isfile(os.path.join(root, candidate)):
        return None
    return candidate


def CheckFile(root, path):
    """The offences of one file, as printable lines."""
    layer = LayerOf(path)
    if layer is None:
        return [f"{path}: belongs to no layer"]
    allowed = AllowedFor(path, layer)
    offences = []
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, included = match.groups()
            where = f"{path}:{number}:"
            if kind == "<":
                if included.startswith(TEST_SYSTEM_HEADERS) and not IsTest(path):
                    offences.append(f"{where} only tests may include <{included}>")
                continue
            target = Resolve(root, included)
            if target is None and layer in OUTSIDE_PROJECTS and not IsTest(path):
                continue
            if target is None:
                offences.append(f'{where} "{included}" is not a path from the repository root')
                continue
            targetLayer = LayerOf(target)
            if not MayInclude(allowed, targetLayer):
                offences.append(f"{where} {layer} may not include {target} ({targetLayer})")
            elif IsTest(target) and not IsTest(path):
                offences.append(f"{where} only tests may include {target}")
    return offences


def SourceFiles(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(
            name
            for name in subfolders
            if not name.startswith((".", "build")) and name != "node_modules"
        )
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def Check(root):
    offences = []
    for path in SourceFiles(root):
        offences.extend(CheckFile(root, path))
    return offences


def main(arguments):
    root = arguments[1] if len(arguments) > 1 else os.path.join(os.path.dirname(__file__), "..")
    offences = Check(os.path.abspath(root))
    for offence in offences:
        print(offence)
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
