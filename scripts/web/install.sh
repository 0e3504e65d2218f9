#!/usr/bin/env bash
# What the web build and its tests need beyond the native build: Debian's
# emscripten and chromium, and puppeteer-core (from npm) to drive chromium.
set -euo pipefail
cd "$(dirname "$0")/../.."
extra=(emscripten chromium)
command -v npm >/dev/null || extra+=(npm)  # a node from elsewhere brings its own
scripts/install-deps.sh "${extra[@]}"
if [ ! -f web/test/node_modules/puppeteer-core/package.json ]; then
    (cd web/test && npm ci --no-audit --no-fund --silent >/dev/null)
fi
