#!/usr/bin/env bash
# Holds libglosahelp to the ABI of every release: builds the shared library
# with the debug information that abi-dumper reads (-g -Og), dumps its ABI
# as the public header declares it, and has abi-compliance-checker compare
# that with each release's dump committed in glosahelp/abi/. A function
# removed or changed, or a type of the header that changed its size or
# layout, fails it (-strict: a program built against a release passes the
# structures of that release); the reports are build-abi/report-VERSION.html.
#
#   scripts/check_abi.sh               compare with every release
#   scripts/check_abi.sh --reference   write the dump of this version, once
#                                      it is released, for later versions
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

releases="$here/glosahelp/abi"
build="$here/build-abi"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-g -Og" \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -Og" -DSUITE_TESTS=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target glosahelp >/dev/null
library=$(find "$build/glosahelp" -maxdepth 1 -name 'libglosahelp.so.*.*.*' | head -n 1)
[[ -n "$library" ]] || { echo "no shared library in $build/glosahelp" >&2; exit 1; }
version=${library##*.so.}

# The header is the ABI (abi-dumper takes a file for a list of headers);
# the layout of a type it only names (typedef struct x x;) is the
# library's own, since programs never see it.
header="$here/glosahelp/glosahelp.h"
echo "$header" >"$build/public-headers"
sed -n 's/^typedef struct \([a-z_]*\) \1;$/\1/p' "$header" >"$build/opaque-types"
dump() {
  abi-dumper "$library" -o "$1" -lver "$2" -public-headers "$build/public-headers" \
    >"$build/abi-dumper.log" 2>&1 || { cat "$build/abi-dumper.log" >&2; exit 1; }
}

if [[ "${1:-}" == --reference ]]; then
  target="$releases/libglosahelp-${version%.*}.dump"
  [[ ! -e "$target" ]] || { echo "$target exists: a released ABI is never dumped again" >&2; exit 1; }
  mkdir -p "$(dirname "$target")"
  dump "$target" "${version%.*}"
  echo "ABI of $version dumped to ${target#"$here/"}"
  exit 0
fi

dump "$build/libglosahelp-$version.dump" "$version"
for reference in "$releases"/libglosahelp-*.dump; do
  released=$(basename "$reference" .dump)
  released=${released#libglosahelp-}
  report="$build/report-$released.html"
  if ! abi-compliance-checker -l libglosahelp -strict -skip-types "$build/opaque-types" \
    -old "$reference" -new "$build/libglosahelp-$version.dump" -report-path "$report" \
    >"$build/abi-compliance-checker.log" 2>&1; then
    cat "$build/abi-compliance-checker.log" >&2
    echo "libglosahelp $version breaks the ABI of $released: see $report" >&2
    exit 1
  fi
  grep -E '^(Binary|Source) compatibility' "$build/abi-compliance-checker.log"
  echo "ABI of $released kept by $version"
done
