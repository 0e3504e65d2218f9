#!/usr/bin/env bash
# Installs what is missing, builds the sanitised debug build and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --parallel "$(nproc)"
cd build/dev
ctest --output-on-failure -j "$(nproc)"
