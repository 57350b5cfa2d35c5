#!/usr/bin/env python3
"""The VS Code extension as packaged: the files its manifest names are in
the .vsix, its grammar is the one the fixtures check, and its client loads
with every module it needs from the package alone.

Usage: vsix_test.py VSIX NODE
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest
import zipfile

SOURCE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "vscode")
VSIX = ""
NODE = ""

# Stands in for the editor's own module, which only the editor provides:
# every member is a class that takes anything, so that the client's modules
# load.
EDITOR_MODULE = """
const anything = new Proxy(class {}, {
  get: (target, key) => (key === 'prototype' ? target.prototype : anything),
});
module.exports = anything;
"""


class VsixTest(unittest.TestCase):
    def setUp(self):
        self.package = zipfile.ZipFile(VSIX)
        self.manifest = json.loads(self.package.read("extension/package.json"))

    def tearDown(self):
        self.package.close()

    def test_the_files_the_manifest_names_are_packaged(self):
        contributes = self.manifest["contributes"]
        named = [self.manifest["main"]]
        named += [language["configuration"] for language in contributes["languages"]]
        named += [grammar["path"] for grammar in contributes["grammars"]]
        packaged = self.package.namelist()
        for name in named:
            with self.subTest(name=name):
                self.assertIn(os.path.normpath(os.path.join("extension", name)), packaged)

    def test_the_grammar_is_the_one_the_fixtures_check(self):
        (grammar,) = self.manifest["contributes"]["grammars"]
        (language,) = self.manifest["contributes"]["languages"]
        packaged = self.package.read(os.path.normpath(os.path.join("extension", grammar["path"])))
        with open(os.path.join(SOURCE, grammar["path"]), "rb") as source:
            self.assertEqual(source.read(), packaged)
        self.assertEqual(json.loads(packaged)["scopeName"], grammar["scopeName"])
        self.assertEqual(language["id"], grammar["language"])

    def test_the_client_loads_from_the_package_alone(self):
        with tempfile.TemporaryDirectory() as folder:
            self.package.extractall(folder)
            editor = os.path.join(folder, "editor", "vscode")
            os.makedirs(editor)
            with open(os.path.join(editor, "index.js"), "w", encoding="utf-8") as module:
                module.write(EDITOR_MODULE)
            main = os.path.join(folder, "extension", self.manifest["main"])
            loaded = subprocess.run(
                [NODE, "-e", f"console.log(Object.keys(require({json.dumps(main)})).join(' '))"],
                cwd=folder,
                env=dict(os.environ, NODE_PATH=os.path.join(folder, "editor")),
                capture_output=True,
                text=True,
            )
            self.assertEqual(loaded.returncode, 0, loaded.stderr)
            self.assertEqual(loaded.stdout.split(), ["activate", "deactivate"])


if __name__ == "__main__":
    VSIX, NODE = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1])
