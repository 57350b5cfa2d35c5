#!/usr/bin/env bash
# Builds everything and runs every test. With SANITIZE=1, under
# AddressSanitizer and UndefinedBehaviorSanitizer; with CLANG=1, compiled by
# clang with warnings as errors; each in a build of its own. JOBS sets how
# many compilers and tests run at once (default: one a processor).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/install-npm.sh"

build="$here/build"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [[ "${SANITIZE:-0}" == 1 ]]; then
  build="$here/build-sanitize"
  options+=(-DSUITE_SANITIZE=ON)
fi
if [[ "${CLANG:-0}" == 1 ]]; then
  build="$here/build-clang"
  options+=(-DCMAKE_CXX_COMPILER=clang++ -DSUITE_WERROR=ON)
fi
jobs=${JOBS:-$(nproc)}
cmake -S "$here" -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" -j "$jobs" --output-on-failure
