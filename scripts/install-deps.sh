#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that this machine
# lacks. Needs root (or prints what to install).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

packages=()
while read -r package _; do
  [[ -n "$package" && "$package" != \#* ]] && packages+=("$package")
done <"$here/scripts/packages.txt"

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
