#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages that building (and, with "test", testing) needs
# and that are missing. Safe to run again: installs nothing when all are there.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libsdl2-dev fonts-dejavu-core fonts-liberation2)
if [[ "${1:-}" == "test" ]]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
               python3 xvfb xdotool x11-utils xclip imagemagick)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
