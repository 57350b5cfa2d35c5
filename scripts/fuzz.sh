#!/usr/bin/env bash
# Runs one libFuzzer target of fuzz/ for a number of seconds:
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options, e.g. -jobs=4 -workers=4]
# Builds it with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz/, starts from the seeds of fuzz/corpus/TARGET/ (new inputs go
# to build-fuzz/corpus/TARGET/, the seeds stay as they are) with the
# dictionary fuzz/TARGET.dict if there is one. A finding fails the script
# and prints the input that caused it, in hexadecimal and as text.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if (($# < 2)); then
  echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options]" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2
"$here/scripts/install-deps.sh"

build="$here/build-fuzz"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSUITE_FUZZ=ON -DSUITE_TESTS=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "$target"

corpus="$build/corpus/$target"
findings="$build/findings/$target"
rm -rf "$findings"
mkdir -p "$corpus" "$findings"
options=(-max_total_time="$seconds" -timeout=25 -print_final_stats=1
  -artifact_prefix="$findings/")
[[ -f "$here/fuzz/$target.dict" ]] && options+=(-dict="$here/fuzz/$target.dict")

cd "$findings"
status=0
"$build/fuzz/$target" "${options[@]}" "$@" "$corpus" "$here/fuzz/corpus/$target" || status=$?
found=("$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* "$findings"/oom-*)
shown=0
for input in "${found[@]}"; do
  [[ -f "$input" ]] || continue
  echo "== $target finding: $input ($(stat -c %s "$input") bytes)"
  od -A d -t x1z -v "$input" | head -256
  shown=1
done
if ((status != 0 || shown)); then
  echo "== $target: a finding (exit status $status)" >&2
  exit 1
fi
echo "== $target: no finding in $seconds seconds"
