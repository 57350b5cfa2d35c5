#!/usr/bin/env bash
# Installs the npm packages of the VS Code extension (editors/vscode: its
# language client, the packager and the grammar's test runner) as its
# package-lock.json pins them, into editors/vscode/node_modules, without
# running their install scripts. Does nothing when they are in place;
# without npm it only says so, and the build leaves the extension and its
# tests out.
set -euo pipefail
folder=$(cd "$(dirname "$0")/.." && pwd)/editors/vscode
installed="$folder/node_modules/.package-lock.installed"

if ! command -v npm >/dev/null; then
  echo "npm is missing: the build leaves out the VS Code extension and its tests" >&2
  exit 0
fi
cmp -s "$folder/package-lock.json" "$installed" && exit 0
(cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
cp "$folder/package-lock.json" "$installed"
