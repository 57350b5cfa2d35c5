#!/usr/bin/env bash
# Builds GLOSA optimised and runs its benchmark: generated help sources of 1
# to 50 MB, GLOSA against cp of the same bytes (and against makeinfo on the
# same document as Texinfo, when it is installed), and pinwheel's headless
# frame rate. Options go to the benchmark (--runs N, --sizes MB,MB,...,
# --frames N, --no-makeinfo, --same-as GLOSA, --glosa GLOSA); see
# bench/README.md.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target glosa_bench
"$build/bench/glosa_bench" "$@"
