#!/usr/bin/env bash
# Builds everything and runs every test. With SANITIZE=1, under
# AddressSanitizer and UndefinedBehaviorSanitizer, in a build of its own.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [[ "${SANITIZE:-0}" == 1 ]]; then
  build="$here/build-sanitize"
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_SANITIZE=ON)
fi
jobs=$(nproc)
cmake -S "$here" -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" -j "$jobs" --output-on-failure
