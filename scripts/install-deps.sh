#!/usr/bin/env bash
# Installs the Debian packages that building and testing need and that this
# machine lacks. Needs root (or prints what to install).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

packages=(cmake make g++ clang pkg-config python3 libgtest-dev libgmock-dev fp-compiler)
if [[ -f "$here/.ci/pinwheel-packages.txt" ]]; then
  while read -r package; do
    [[ -n "$package" && "$package" != \#* ]] && packages+=("$package")
  done < "$here/.ci/pinwheel-packages.txt"
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

if [[ $(id -u) -ne 0 ]]; then
  echo "Missing packages: ${missing[*]} (install them with apt-get as root)" >&2
  exit 1
fi
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
