#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it in a window.
# Extra arguments go to the game (for example --online or --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)" --target pawhaven
exec build/release/pawhaven "$@"
