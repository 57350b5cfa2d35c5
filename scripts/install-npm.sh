#!/usr/bin/env bash
# Installs the npm packages of the VS Code extension (editors/vscode: its
# language client, the packager and the grammar's test runner) and of the
# exported site's tests (glosaview/export: axe-core), as each
# package-lock.json pins them, into the folder's node_modules, without
# running their install scripts. Does nothing where they are in place;
# without npm it only says so, and the build leaves the extension, its tests
# and the site's accessibility test out.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

if ! command -v npm >/dev/null; then
  echo "npm is missing: the build leaves out the VS Code extension, its tests and the site's accessibility test" >&2
  exit 0
fi
for folder in "$here/editors/vscode" "$here/glosaview/export"; do
  installed="$folder/node_modules/.package-lock.installed"
  cmp -s "$folder/package-lock.json" "$installed" && continue
  (cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  cp "$folder/package-lock.json" "$installed"
done
