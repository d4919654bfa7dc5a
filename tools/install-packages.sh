#!/usr/bin/env bash
# Installs whichever packages of packages.txt are missing.
# Usage: install-packages.sh [test] [check]    (the marked groups to install as well)
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
while read -r package group; do
    [[ -z $package || $package == \#* ]] && continue
    [[ -z $group || " $* " == *" $group "* ]] || continue
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
done <packages.txt
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
