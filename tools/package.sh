#!/usr/bin/env bash
# Makes the Debian packages, dudevar_<version>_<arch>.deb and its debug symbols package, with
# dpkg-buildpackage in build/package (or the folder given), and checks them with lintian, which
# must report nothing: no error, no warning, no pedantic tag.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/package}")

bash tools/install-deps.sh package

# The build runs in a copy of the files git knows, as they are now, so that neither the tree's
# own build folders nor the package's build files mix with the sources.
source="$out/dudevar-$(dpkg-parsechangelog -S Version)"
rm -rf "$out"
mkdir -p "$source"
# Every file gets the changelog's time, so the package's files do not depend on the checkout's.
git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read --mtime="@$(dpkg-parsechangelog -S Timestamp)" \
        -cf - | tar -xf - -C "$source"
(cd "$source" && dpkg-buildpackage -us -uc -b -J"$(nproc)")
rm -rf "$source"

lintian --pedantic --fail-on error,warning,pedantic "$out"/dudevar_*.changes
for package in "$out"/*.deb; do
    echo "Made $package ($(stat -c %s "$package") bytes)"
done
