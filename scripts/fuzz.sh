#!/usr/bin/env bash
# Runs one libFuzzer target of fuzz/ for a number of seconds:
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options, e.g. -jobs=4 -workers=4]
# Builds it with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz/, starts from the seeds of fuzz/corpus/TARGET/ (new inputs go
# to build-fuzz/corpus/TARGET/, the seeds stay as they are) with the
# dictionary fuzz/TARGET.dict if there is one. A finding fails the script
# and prints the input that caused it, in hexadecimal and as text.
# With QUIET=1 (as CI runs it), libFuzzer's output goes to
# build-fuzz/TARGET.log instead: a run without a finding prints one line of
# its figures, one with a finding the end of the log before the input.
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

# The figures of a run from its log: the executions libFuzzer counts at
# the end, and the coverage of its last progress line.
summary() {
  awk '
    /^#[0-9]+/ && / cov: / {
      for (i = 1; i < NF; ++i) {
        if ($i == "cov:") cov = $(i + 1)
        if ($i == "ft:") features = $(i + 1)
        if ($i == "corp:") corpus = $(i + 1)
      }
    }
    /^stat::number_of_executed_units:/ { runs = $2 }
    /^stat::new_units_added:/ { added = $2 }
    END {
      split(corpus, size, "/")
      printf "%s executions, coverage %s edges and %s features, corpus of %s inputs (%s), %s new\n",
        runs, cov, features, size[1], size[2], added
    }' "$1"
}

fuzz() {
  "$build/fuzz/$target" "${options[@]}" "$@" "$corpus" "$here/fuzz/corpus/$target"
}

quiet=${QUIET:-0}
log="$build/$target.log"
cd "$findings"
status=0
if [[ "$quiet" == 1 ]]; then
  fuzz "$@" >"$log" 2>&1 || status=$?
else
  fuzz "$@" || status=$?
fi
found=("$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* "$findings"/oom-*)
shown=0
for input in "${found[@]}"; do
  [[ -f "$input" ]] && shown=1
done
if ((status != 0 || shown)); then
  if [[ "$quiet" == 1 ]]; then
    echo "== $target: the end of $log"
    tail -n 100 "$log"
  fi
  for input in "${found[@]}"; do
    [[ -f "$input" ]] || continue
    echo "== $target finding: $input ($(stat -c %s "$input") bytes)"
    od -A d -t x1z -v "$input" | head -256
  done
  echo "== $target: a finding (exit status $status)" >&2
  exit 1
fi
if [[ "$quiet" == 1 ]]; then
  echo "== $target: no finding in $seconds seconds: $(summary "$log")"
else
  echo "== $target: no finding in $seconds seconds"
fi
