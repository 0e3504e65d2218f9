#!/usr/bin/env bash
# Builds the optimised preset and runs every benchmark; each prints name=value lines.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)"
for source in bench/*.cpp; do
  name=$(basename "$source" .cpp)
  echo "== $name"
  "build/release/$name"
done
echo "== window_fps"
bench/window_fps.sh
