#!/usr/bin/env bash
# Builds the Debian package of everything installed (cpack -G DEB), then
# checks it from its unpacked tree: every program runs (--version, --help),
# has its manual page, glosa compiles the bundled example and glosaview
# checks what came out, Vim and Neovim take the example for a help
# source with the packaged editor files, and Tinypad builds on the Pascal
# unit where Debian's fpc finds it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
rm -f "$build"/glosa_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls "$build"/glosa_*.deb)
echo "== $(basename "$package")"
dpkg-deb --field "$package" Package Version Architecture Depends

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$package" "$tree/root"
programs=("$tree"/root/usr/bin/*)
((${#programs[@]} >= 2)) || { echo "too few programs in the package" >&2; exit 1; }
for program in "${programs[@]}"; do
  name=$(basename "$program")
  "$program" --version </dev/null >"$tree/version"
  "$program" --help </dev/null >"$tree/help"
  [[ -s "$tree/version" && -s "$tree/help" ]] || { echo "$name says nothing" >&2; exit 1; }
  [[ -f "$tree/root/usr/share/man/man1/$name.1" ]] || { echo "no manual page for $name" >&2; exit 1; }
  echo "$name: $(tr -d '\r' <"$tree/version" | iconv -f CP850 -t UTF-8)"
done

docs="$tree/root/usr/share/doc/glosa"
for doc in README.md examples/tinyed.txt pinwheel/README.md; do
  [[ -f "$docs/$doc" ]] || { echo "$doc is not in the package" >&2; exit 1; }
done
mkdir "$tree/example"
cp "$docs/examples/tinyed.txt" "$tree/example/"
(cd "$tree/example" && "$tree/root/usr/bin/glosa" --no-wait tinyed >/dev/null)
[[ -s "$tree/example/tinyed.hlp" && -s "$tree/example/tinyed.pas" ]] ||
  { echo "the packaged glosa does not compile the example" >&2; exit 1; }
"$tree/root/usr/bin/glosaview" --check "$tree/example/tinyed.hlp" ||
  { echo "the packaged glosaview does not pass the example" >&2; exit 1; }
for editor in "vim -es -N" "nvim --headless"; do
  runtime="$tree/root/usr/share/$([[ $editor == vim* ]] && echo vim/vimfiles || echo nvim/site)"
  filetype=$($editor -u NONE -i NONE -n --cmd "set rtp^=$runtime" -c "filetype plugin on" \
    -c "edit $tree/example/tinyed.txt" -c 'call writefile([&filetype, &makeprg], "/dev/stdout")' \
    -c "qall!" </dev/null)
  [[ "$filetype" == $'glosa\nglosa --messages=gnu -- %:S' ]] ||
    { echo "${editor%% *} does not take the example for a help source with the packaged files" >&2; exit 1; }
done

units="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/fpc/$(fpc -iV)/units/$(fpc -iTP)-$(fpc -iTO)/glosahelp"
[[ -f "$tree/root$units/glosahelp.ppu" ]] || { echo "no Pascal unit in $units" >&2; exit 1; }
cp "$docs"/examples/pascal-app/* "$tree/example/"
(cd "$tree/example" && "$tree/root/usr/bin/glosa" --no-wait tinypadhelp >/dev/null &&
  fpc -l- -v0we -Sew -Fu"$tree/root$units" tinypad.pas) ||
  { echo "Tinypad does not build on the packaged unit" >&2; exit 1; }
echo "package checked"
