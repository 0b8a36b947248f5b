#!/usr/bin/env bash
# Installs whatever is missing from packages.txt. With --tests, also what the tests and the checks need.
set -euo pipefail

list="$(dirname "$0")/packages.txt"
if [[ ${1:-} == --tests ]]; then
    mapfile -t packages < <(grep -E '^[a-z]' "$list")
else
    mapfile -t packages < <(sed '/^# \[tests\]/,$d' "$list" | grep -E '^[a-z]')
fi

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "There is no apt here. Airline needs your system's equivalents of these Debian packages:"
    echo "${packages[*]}" | fold -s -w 100
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

asRoot=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Please run as root: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    asRoot=(sudo)
fi

echo "Installing missing packages: ${missing[*]}"
"${asRoot[@]}" apt-get update -qq
"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
