#!/usr/bin/env python3
"""Tests of check_layers.py over small trees of its own."""

import importlib.util
import os
import tempfile
import unittest

Spec = importlib.util.spec_from_file_location(
    "check_layers", os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")
)
check_layers = importlib.util.module_from_spec(Spec)
Spec.loader.exec_module(check_layers)

# The headers every case may name.
HEADERS = [
    "common/utf8.h",
    "text/upper_case.h",
    "language/source_line.h",
    "testing/run_end.h",
    "glosa/host/host.h",
    "glosa/streams/stream.h",
    "glosa/streams/probe_testing.h",
    "glosa/diagnostics/diagnostics.h",
    "glosa/helpfile/help_container.h",
    "glosa/symbols/context_table.h",
    "glosa/source/line_reader.h",
    "glosa/driver/run.h",
    "glosaview/reader/reader.h",
    "glosaview/dump/dump.h",
    "glosaview/json/json.h",
    "glosaview/cli/command_line.h",
    "pinwheel/machine/pc.h",
    "pinwheel/effect/vga.h",
    "pinwheel/display/session.h",
]

# (file, include, offence or None)
CASES = [
    ("glosa/source/a.cc", '"glosa/streams/stream.h"', None),
    ("glosa/source/a.cc", '"glosa/helpfile/help_container.h"', None),
    ("glosa/driver/a.cc", '"common/utf8.h"', None),
    ("glosa/streams/a.cc", '"glosa/symbols/context_table.h"',
     "glosa/streams/a.cc:1: glosa/streams may not include glosa/symbols/context_table.h "
     "(glosa/symbols)"),
    ("glosa/helpfile/a.cc", '"glosa/diagnostics/diagnostics.h"',
     "glosa/helpfile/a.cc:1: glosa/helpfile may not include glosa/diagnostics/diagnostics.h "
     "(glosa/diagnostics)"),
    ("glosa/symbols/a.h", '"glosa/helpfile/help_container.h"', None),
    ("glosa/symbols/a.h", '"glosa/source/line_reader.h"',
     "glosa/symbols/a.h:1: glosa/symbols may not include glosa/source/line_reader.h "
     "(glosa/source)"),
    ("glosa/host/a.cc", '"text/upper_case.h"', None),
    ("glosa/host/a.cc", '"language/source_line.h"',
     "glosa/host/a.cc:1: glosa/host may not include language/source_line.h (language)"),
    ("language/a.cc", '"text/upper_case.h"', None),
    ("language/a.cc", '"glosa/host/host.h"',
     "language/a.cc:1: language may not include glosa/host/host.h (glosa/host)"),
    ("text/a.cc", '"language/source_line.h"',
     "text/a.cc:1: text may not include language/source_line.h (language)"),
    ("glosaview/dump/a.cc", '"language/source_line.h"', None),
    ("glosa/diagnostics/a.cc", '"glosa/driver/run.h"',
     "glosa/diagnostics/a.cc:1: glosa/diagnostics may not include glosa/driver/run.h "
     "(glosa/driver)"),
    ("common/a.h", '"glosa/host/host.h"',
     "common/a.h:1: common may not include glosa/host/host.h (glosa/host)"),
    ("glosaview/reader/a.cc", '"glosa/helpfile/help_container.h"', None),
    ("glosaview/reader/a.cc", '"glosa/diagnostics/diagnostics.h"',
     "glosaview/reader/a.cc:1: glosaview/reader may not include "
     "glosa/diagnostics/diagnostics.h (glosa/diagnostics)"),
    ("glosaview/reader/a.cc", '"glosaview/dump/dump.h"',
     "glosaview/reader/a.cc:1: glosaview/reader may not include glosaview/dump/dump.h "
     "(glosaview/dump)"),
    ("glosaview/dump/a.cc", '"glosaview/reader/reader.h"', None),
    ("glosaview/dump/a.cc", '"glosaview/json/json.h"',
     "glosaview/dump/a.cc:1: glosaview/dump may not include glosaview/json/json.h "
     "(glosaview/json)"),
    ("glosaview/dump/a.cc", '"glosa/source/line_reader.h"',
     "glosaview/dump/a.cc:1: glosaview/dump may not include glosa/source/line_reader.h "
     "(glosa/source)"),
    ("glosaview/cli/main.cc", '"glosaview/dump/dump.h"', None),
    ("glosaview/dump/dump_test.cc", '"glosa/driver/run.h"', None),
    ("glosaview/dump/a.cc", '"glosa/driver/run.h"',
     "glosaview/dump/a.cc:1: glosaview/dump may not include glosa/driver/run.h (glosa/driver)"),
    ("pinwheel/machine/a.cc", '"common/utf8.h"', None),
    ("pinwheel/machine/a.cc", '"pinwheel/display/session.h"',
     "pinwheel/machine/a.cc:1: pinwheel/machine may not include pinwheel/display/session.h "
     "(pinwheel/display)"),
    ("pinwheel/effect/a.cc", '"glosa/host/host.h"',
     "pinwheel/effect/a.cc:1: pinwheel/effect may not include glosa/host/host.h (glosa/host)"),
    ("pinwheel/main.cc", '"pinwheel/display/session.h"', None),
    ("glosa/host/a.cc", '"testing/run_end.h"',
     "glosa/host/a.cc:1: glosa/host may not include testing/run_end.h (testing)"),
    ("glosa/host/a_test.cc", '"testing/run_end.h"', None),
    ("glosa/streams/a.cc", '"glosa/streams/probe_testing.h"',
     "glosa/streams/a.cc:1: only tests may include glosa/streams/probe_testing.h"),
    ("glosa/host/a.cc", "<gtest/gtest.h>",
     "glosa/host/a.cc:1: only tests may include <gtest/gtest.h>"),
    ("glosa/host/a_test.cc", "<gtest/gtest.h>", None),
    ("glosa/host/a.cc", "<string>", None),
    ("glosa/host/a.cc", '"host.h"',
     'glosa/host/a.cc:1: "host.h" is not a path from the repository root'),
    ("glosa/host/a.cc", '"../host/host.h"',
     'glosa/host/a.cc:1: "../host/host.h" is not a path from the repository root'),
    ("glosa/extra/a.cc", '"glosa/host/host.h"', "glosa/extra/a.cc: belongs to no layer"),
    ("examples/app/app.c", '"apphelp.h"', None),
    ("examples/app/app.c", '"common/utf8.h"',
     "examples/app/app.c:1: examples may not include common/utf8.h (common)"),
    ("examples/app/app_test.cc", '"testing/run_end.h"', None),
    ("examples/app/app_test.cc", '"apphelp.h"',
     'examples/app/app_test.cc:1: "apphelp.h" is not a path from the repository root'),
]


def WriteFile(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as file:
        file.write(text)


class CheckLayersTest(unittest.TestCase):
    def test_includes(self):
        for path, included, offence in CASES:
            with self.subTest(path=path, included=included), tempfile.TemporaryDirectory() as root:
                for header in HEADERS:
                    WriteFile(root, header, "")
                WriteFile(root, path, f"#include {included}\n")
                self.assertEqual(check_layers.Check(root), [offence] if offence else [])

    def test_skips_build_folders_and_other_files(self):
        with tempfile.TemporaryDirectory() as root:
            WriteFile(root, "build/glosa/host/a.cc", '#include "nothing.h"\n')
            WriteFile(root, "editors/vscode/node_modules/a/a.h", '#include "nothing.h"\n')
            WriteFile(root, "glosa/host/notes.txt", '#include "nothing.h"\n')
            self.assertEqual(check_layers.Check(root), [])

    def test_reports_every_offence_with_its_line(self):
        with tempfile.TemporaryDirectory() as root:
            WriteFile(root, "glosa/host/host.h", "")
            WriteFile(root, "glosa/driver/run.h", "")
            WriteFile(
                root,
                "glosa/host/a.cc",
                '#include "glosa/host/host.h"\n\n  #  include "glosa/driver/run.h"\n'
                "#include <gmock/gmock.h>\n",
            )
            self.assertEqual(
                check_layers.Check(root),
                [
                    "glosa/host/a.cc:3: glosa/host may not include glosa/driver/run.h "
                    "(glosa/driver)",
                    "glosa/host/a.cc:4: only tests may include <gmock/gmock.h>",
                ],
            )


if __name__ == "__main__":
    unittest.main()
