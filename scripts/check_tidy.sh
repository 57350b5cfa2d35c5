#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every file that the
# build compiles, tests and fuzz targets included, JOBS at once (default:
# one a processor), and fails, naming the places, on any finding. It
# configures build-tidy/ with clang for its compile_commands.json: nothing
# needs building first.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build-tidy"
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DSUITE_FUZZ=ON >/dev/null
report="$build/tidy.log"
status=0
run-clang-tidy -p "$build" -j "${JOBS:-$(nproc)}" -quiet >"$report" 2>&1 || status=$?
# clang's count of the warnings it generated (and silenced) is not a finding;
# the findings are shown without the colours clang-tidy gives them.
sed -E 's/\x1b\[[0-9;]*m//g' "$report" |
  grep -v -e '^[0-9]* warnings\? generated\.$' -e '^clang-tidy-[0-9]* ' || true
exit "$status"
