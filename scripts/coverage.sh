#!/usr/bin/env bash
# Builds everything with clang's source-based coverage in build-coverage/,
# runs every test there (JOBS at once, default one a processor), and prints
# for each folder of code how much of it the tests reach: its lines and its
# functions, counted over every program and test that ran, tests and their
# helpers left out (scripts/coverage_by_folder.py). The report line by line,
# with what no test reaches in red, goes to build-coverage/coverage/index.html.
# It takes a few minutes: the build's, as the tests take seconds.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build-coverage"
jobs=${JOBS:-$(nproc)}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSUITE_COVERAGE=ON >/dev/null
cmake --build "$build" -j "$jobs"

# Each process merges its counts into one of four files of its program as it
# ends, so that thousands of test processes leave a few files a program.
profiles="$build/profiles"
rm -rf "$profiles"
mkdir -p "$profiles"
LLVM_PROFILE_FILE="$profiles/%4m.profraw" ctest --test-dir "$build" -j "$jobs" --output-on-failure
llvm-profdata merge -sparse -o "$build/coverage.profdata" "$profiles"/*.profraw

# Every instrumented program and test program of the build: the first one
# named as llvm-cov's program, the others each behind -object.
objects=()
while IFS= read -r -d '' file; do
  if grep -q -a __llvm_covmap "$file"; then
    objects+=(-object "$file")
  fi
done < <(find "$build" -type f -perm -u+x ! -path '*/CMakeFiles/*' -print0 | sort -z)
options=(-instr-profile="$build/coverage.profdata" "${objects[@]:1}")

# llvm-cov's one warning here, of functions with mismatched data, names the
# inline functions that a program holds but never calls: the counts of the
# programs that call them stand for them.
coverage() {
  llvm-cov "$@" 2> >(sed -E 's/\x1b\[[0-9;]*m//g' | grep -v -e 'functions have mismatched data' -e '^$' >&2)
}

coverage export -summary-only "${options[@]}" |
  python3 "$here/scripts/coverage_by_folder.py" "$here"
rm -rf "$build/coverage"
coverage show -format=html -output-dir="$build/coverage" -show-line-counts-or-regions \
  -ignore-filename-regex='^/usr/' -ignore-filename-regex='_test\.cc$' "${options[@]}"
echo "line by line: $build/coverage/index.html"
