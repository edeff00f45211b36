#!/usr/bin/env bash
# Makes the Debian package build/package/dudevar_<version>_<arch>.deb from a release build (the
# one tools/run.sh uses) and checks it with lintian, which must report no errors.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh package

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release -j "$(nproc)"
rm -rf build/package
cpack --config build/release/CPackConfig.cmake -B build/package
rm -rf build/package/_CPack_Packages
package=$(echo build/package/dudevar_*.deb)
lintian --fail-on error "$package"
echo "Made $package ($(du -h "$package" | cut -f1))"
