#!/usr/bin/env bash
# Builds the Debian packages (cpack -G DEB, one for each install component:
# see cmake/debian_packages.cmake) and checks their fields, then installs
# them all with dpkg -i into a scratch root whose database is a copy of this
# machine's, so that dpkg checks their dependencies and that no file is held
# twice, and checks them there: every program runs (--version, --help) and
# has its manual page, the README's pictures are beside it and every link
# of the READMEs leads to a packaged file, glosa compiles the bundled
# example and glosaview checks what came out, glosa-lsp answers a session,
# Vim and Neovim take the example for a help source with the packaged
# editor files, Jotter builds against libglosahelp-dev as a program outside
# the project would, with the shared library and with the static one, and
# Tinypad builds on the Pascal unit where Debian's fpc finds it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

fail() {
  echo "$*" >&2
  exit 1
}

# A build of its own, for /usr: the libraries go where Debian puts them.
build="$here/build-package"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DSUITE_TESTS=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" >/dev/null
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)

declare -A deb
for name in glosa libglosahelp1 libglosahelp-dev fp-units-glosahelp pinwheel; do
  deb[$name]=$(ls "$build/${name}_"*.deb 2>/dev/null) || fail "no package $name"
  echo "== $(basename "${deb[$name]}")"
  dpkg-deb --field "${deb[$name]}" Package Version Architecture Depends
done
depends() { dpkg-deb --field "${deb[$1]}" Depends; }
[[ ! "$(depends glosa)" =~ sdl|png ]] || fail "glosa depends on SDL2 or libpng"
[[ "$(depends pinwheel)" =~ libsdl2 && "$(depends pinwheel)" =~ libpng ]] ||
  fail "pinwheel does not depend on SDL2 and libpng"
version=$(dpkg-deb --field "${deb[glosa]}" Version)
[[ "$(depends libglosahelp-dev)" == *"libglosahelp1 (= $version)"* ]] ||
  fail "libglosahelp-dev does not depend on its libglosahelp1"
[[ "$(depends fp-units-glosahelp)" == "fp-units-rtl-$(fpc -iV)" ]] ||
  fail "fp-units-glosahelp does not depend on the run-time units of the fpc that built it"
[[ "$(dpkg-deb --info "${deb[libglosahelp1]}" shlibs)" == "libglosahelp 1 libglosahelp1 (>= $version)" ]] ||
  fail "libglosahelp1 does not promise its ABI to later versions"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
root="$tree/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
cp /var/lib/dpkg/status "$root/var/lib/dpkg/"
cp /var/lib/dpkg/info/*.list "$root/var/lib/dpkg/info/"
# The maintainer scripts run outside the root, which has no shell, with an
# ldconfig that leaves this machine's cache alone: the programs find the
# root's library by LD_LIBRARY_PATH.
mkdir "$tree/bin"
printf '#!/bin/sh\n' >"$tree/bin/ldconfig"
chmod +x "$tree/bin/ldconfig"
dpkg=(dpkg)
[[ $(id -u) -eq 0 ]] || dpkg=(fakeroot dpkg)
PATH="$tree/bin:$PATH" "${dpkg[@]}" --root="$root" --log=/dev/null --force-unsafe-io \
  --force-script-chrootless -i "${deb[@]}" >/dev/null || fail "dpkg does not install the packages"

libraries="$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
export LD_LIBRARY_PATH="$libraries"
[[ "$(dpkg-deb --contents "${deb[libglosahelp1]}" | awk '{print $6}' | grep -v '/$' | sort)" == \
  "./${libraries#"$root/"}/libglosahelp.so.1"$'\n'"./${libraries#"$root/"}/libglosahelp.so.1.1.0" ]] ||
  fail "libglosahelp1 holds more or less than the shared library"

programs=("$root"/usr/bin/*)
((${#programs[@]} >= 3)) || fail "too few programs in the packages"
for program in "${programs[@]}"; do
  name=$(basename "$program")
  "$program" --version </dev/null >"$tree/version"
  "$program" --help </dev/null >"$tree/help"
  [[ -s "$tree/version" && -s "$tree/help" ]] || fail "$name says nothing"
  [[ -f "$root/usr/share/man/man1/$name.1" ]] || fail "no manual page for $name"
  echo "$name: $(tr -d '\r' <"$tree/version" | iconv -f CP850 -t UTF-8)"
done

docs="$root/usr/share/doc/glosa"
for doc in glosa/README.md glosa/examples/tinyed.txt pinwheel/README.md \
  glosa/examples/c-app/jotter.c; do
  [[ -f "$root/usr/share/doc/$doc" ]] || fail "$doc is not in the packages"
done
while read -r picture; do
  [[ -f "$docs/$picture" ]] || fail "the packaged README shows $picture, which is not in the packages"
done < <(grep -oP '!\[[^]]*\]\(\K[^)]+' "$docs/README.md")
# Every link of the packaged READMEs (not their pictures) leads to a
# packaged file.
for readme in "$docs/README.md" "$root/usr/share/doc/pinwheel/README.md"; do
  while read -r target; do
    [[ -e "$(dirname "$readme")/$target" ]] ||
      fail "${readme#"$root"} links to $target, which is not in the packages"
  done < <(grep -oP '(?<!!)\[[^]]*\]\(\K[^)#:]+(?=[)#])' "$readme")
done
mkdir "$tree/example"
cp "$docs/examples/tinyed.txt" "$tree/example/"
(cd "$tree/example" && "$root/usr/bin/glosa" --no-wait tinyed >/dev/null)
[[ -s "$tree/example/tinyed.hlp" && -s "$tree/example/tinyed.pas" ]] ||
  fail "the packaged glosa does not compile the example"
"$root/usr/bin/glosaview" --check "$tree/example/tinyed.hlp" ||
  fail "the packaged glosaview does not pass the example"
frame() { printf 'Content-Length: %d\r\n\r\n%s' "${#1}" "$1"; }
answers=$({ frame '{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}}'
  frame '{"jsonrpc":"2.0","id":2,"method":"shutdown"}'
  frame '{"jsonrpc":"2.0","method":"exit"}'; } | "$root/usr/bin/glosa-lsp") ||
  fail "the packaged glosa-lsp does not end its session with exit code 0"
[[ "$answers" == *'"serverInfo":{"name":"glosa-lsp"'* ]] ||
  fail "the packaged glosa-lsp does not answer initialize"
for editor in "vim -es -N" "nvim --headless"; do
  runtime="$root/usr/share/$([[ $editor == vim* ]] && echo vim/vimfiles || echo nvim/site)"
  filetype=$($editor -u NONE -i NONE -n --cmd "set rtp^=$runtime" -c "filetype plugin on" \
    -c "edit $tree/example/tinyed.txt" -c 'call writefile([&filetype, &makeprg], "/dev/stdout")' \
    -c "qall!" </dev/null)
  [[ "$filetype" == $'glosa\nglosa --messages=gnu -- %:S' ]] ||
    fail "${editor%% *} does not take the example for a help source with the packaged files"
done

# Jotter by its own Makefile, with the packaged glosa and libglosahelp-dev.
for link in shared static; do
  cp -r "$docs/examples/c-app" "$tree/$link"
  flags=()
  [[ $link == shared ]] || flags=(LDFLAGS=-static "PKG_CONFIG=pkg-config --static")
  make -s -C "$tree/$link" GLOSA="$root/usr/bin/glosa" PKG_CONFIG_PATH="$libraries/pkgconfig" \
    "${flags[@]}" >/dev/null || fail "Jotter does not build against the $link libglosahelp"
done
ldd "$tree/shared/jotter" | grep -q "libglosahelp.so.1 => $libraries/" ||
  fail "Jotter does not run on the packaged libglosahelp.so.1"
! ldd "$tree/static/jotter" >/dev/null 2>&1 || fail "the static Jotter needs shared libraries"

units="$libraries/fpc/$(fpc -iV)/units/$(fpc -iTP)-$(fpc -iTO)/glosahelp"
[[ -f "$units/glosahelp.ppu" ]] || fail "no Pascal unit in ${units#"$root"}"
cp "$docs"/examples/pascal-app/* "$tree/example/"
(cd "$tree/example" && "$root/usr/bin/glosa" --no-wait tinypadhelp >/dev/null &&
  fpc -l- -v0we -Sew -Fu"$units" tinypad.pas) || fail "Tinypad does not build on the packaged unit"
echo "packages checked"
