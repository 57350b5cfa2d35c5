#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every file that the
# build compiles, tests included, JOBS at once (default: one a processor),
# and fails, naming the places, on any finding. It configures build-tidy/
# with clang for its compile_commands.json: nothing needs building first.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build-tidy"
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
report="$build/tidy.log"
status=0; set -- "$@"
run-clang-tidy -p "$build" -j "${JOBS:-$(nproc)}" -quiet >"$report" 2>&1 || status=$?
# clang's count of the warnings it generated (and silenced) is not a finding.
grep -v -e '^[0-9]* warnings\? generated\.$' -e '^clang-tidy-[0-9]* ' "$report" || true
exit "$status"
