#!/usr/bin/env python3
"""Tests of coverage_by_folder.py over summaries of its own."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import coverage_by_folder  # noqa: E402

ROOT = "/repo"


def Summary(files):
    """An llvm-cov summary of (path, lines, lines run, functions, functions run)."""
    return {
        "data": [
            {
                "files": [
                    {
                        "filename": path if path.startswith("/") else f"{ROOT}/{path}",
                        "summary": {
                            "lines": {"count": lines, "covered": linesRun},
                            "functions": {"count": functions, "covered": functionsRun},
                        },
                    }
                    for path, lines, linesRun, functions, functionsRun in files
                ]
            }
        ]
    }


class SumsTest(unittest.TestCase):
    def testEachFileCountsForItsLayerAndTestsForNone(self):
        sums = coverage_by_folder.Sums(
            Summary(
                [
                    ("glosa/host/real_host.cc", 100, 90, 10, 9),
                    ("glosa/host/real_host.h", 10, 10, 2, 2),
                    ("glosa/host/real_host_test.cc", 500, 500, 50, 50),
                    ("glosaview/reader/compiled_help_testing.cc", 40, 40, 4, 4),
                    ("pinwheel/effect/effect_fixture.h", 20, 20, 2, 2),
                    ("pinwheel/display/testing/png_reader.cc", 30, 30, 3, 3),
                    ("glosaview/export/site_pages.cc", 60, 50, 6, 5),
                    ("pinwheel/main.cc", 5, 5, 1, 1),
                    ("testing/child_process.cc", 80, 70, 8, 7),
                    ("testing/child_process_test.cc", 90, 90, 9, 9),
                    ("/usr/include/c++/12/bits/vector.tcc", 300, 100, 30, 10),
                ]
            ),
            ROOT,
        )
        self.assertEqual(
            sums,
            {
                "glosa/host": [110, 100, 12, 11],
                "glosaview/export": [60, 50, 6, 5],
                "pinwheel/main.cc": [5, 5, 1, 1],
                "testing": [80, 70, 8, 7],
            },
        )


class ReportTest(unittest.TestCase):
    def testEveryLayerHasARowAndTheTotalEndsThem(self):
        rows = coverage_by_folder.Report(
            {"glosa/host": [200, 150, 10, 9], "glosaview/dump": [50, 50, 5, 5]}
        )
        self.assertEqual(rows[0].split(), "folder lines not reached lines run functions run".split())
        byName = {row.split()[0]: row.split()[1:] for row in rows[1:]}
        self.assertEqual(byName["glosa/host"], ["200", "50", "75.0", "%", "90.0", "%"])
        self.assertEqual(byName["glosaview/dump"], ["50", "0", "100.0", "%", "100.0", "%"])
        self.assertEqual(byName["fuzz"], ["(no", "test", "runs", "it)"])
        self.assertNotIn("glosaview/*", byName)
        self.assertEqual(rows[-1].split(), ["all", "250", "50", "80.0", "%", "93.3", "%"])


if __name__ == "__main__":
    unittest.main()
