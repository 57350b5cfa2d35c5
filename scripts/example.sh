#!/usr/bin/env bash
# Builds the compiler and the viewer, compiles the bundled example help
# source and shows what came out. JOBS sets how many compilers run at once
# (default: one a processor).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target glosa glosaview

out="$build/example"
rm -rf "$out" && mkdir -p "$out"
cp "$here/examples/tinyed.txt" "$out/"
cd "$out"
echo "== glosa tinyed (console, code page 850 shown as UTF-8)"
"$build/glosa/driver/glosa" tinyed </dev/null | iconv -f CP850 -t UTF-8
echo
echo "== tinyed.pas, the unit of help context constants"
cat tinyed.pas
echo "== tinyed.hlp, the compiled help file ($(stat -c %s tinyed.hlp) bytes), its first 192 bytes"
head -c 192 tinyed.hlp | od -A d -t x1z -w16
echo "== glosaview --dump tinyed.hlp, its first topic"
"$build/glosaview/cli/glosaview" --dump tinyed.hlp | sed -n '/^topic 2,/,$!p'
echo "== glosaview --check tinyed.hlp (nothing to report: exit code 0)"
"$build/glosaview/cli/glosaview" --check tinyed.hlp
