#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages that are missing: those that building needs, with
# "package" also those that making the Debian package with debhelper and checking it with lintian
# needs, with "test" those and the ones testing needs, with "assets" only the tools that
# regenerate the committed pictures and sounds, with "check-sounds" only those of
# tools/check_sounds.sh. Safe to run again: installs nothing when all are there.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev libsdl2-dev
       libacl1-dev
       qt6-l10n-tools python3 fonts-dejavu-core fonts-liberation2 qt6-translations-l10n)
package=(dpkg-dev debhelper git lintian)
case "${1:-}" in
package)
    packages=("${build[@]}" "${package[@]}") ;;
test)
    packages=("${build[@]}" "${package[@]}" libgtest-dev libgmock-dev libbenchmark-dev clang
              libclang-rt-14-dev llvm python3 xvfb xdotool x11-utils xclip imagemagick
              libxcb-xtest0-dev devscripts desktop-file-utils appstream tzdata reuse
              sway wtype grim qt6-wayland acl sshfs socat openssh-sftp-server) ;;
assets)
    packages=(imagemagick sox flite fonts-sil-andika librsvg2-bin python3 espeak-ng festival
              festvox-itapc16k festival-czech festvox-czech-ph) ;;
check-sounds)
    packages=(sox python3 pocketsphinx pocketsphinx-en-us) ;;
*)
    packages=("${build[@]}") ;;
esac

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
