#!/usr/bin/env bash
# Builds the program, installs it into its application folder (/opt/dudevar unless DUDEVAR_PREFIX
# says otherwise; the install also creates the machine hive with the settings key when there is
# none) and starts the program.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

prefix="${DUDEVAR_PREFIX:-/opt/dudevar}"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release -j "$(nproc)"
cmake --install build/release --prefix "$prefix"

echo "Starting $prefix/bin/dudevar (the report file is $prefix/report.txt when it can be written)"
exec "$prefix/bin/dudevar"
