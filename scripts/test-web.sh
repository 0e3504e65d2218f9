#!/usr/bin/env bash
# Tests the browser build: builds it (scripts/build-web.sh), runs the engine
# and game test programs under node, plays every demo natively and under node
# and compares them, and drives chromium through the page.
# What cannot be had on this machine (the pinned library sources, emscripten,
# chromium or puppeteer-core) is named and the part needing it skipped; a test
# that fails fails.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${PAWHAVEN_WEB_JOBS:-$(nproc)}
deps=${PAWHAVEN_WEB_DEPS:-$PWD/../shared/web-deps}
if [ ! -f "$deps/SDL2-2.26.5.tar.gz" ]; then
    echo "web tests skipped: the pinned library sources are not in $deps" \
         "(put the web-deps folder at ../shared/web-deps beside this repository, or name it in PAWHAVEN_WEB_DEPS)"
    exit 0
fi
if ! scripts/install-deps.sh emscripten; then
    echo "web tests skipped: emscripten is not installed and apt could not install it"
    exit 0
fi

# The smoke test's own needs; without them only it is skipped.
smoke_missing=""
if ! scripts/install-deps.sh chromium; then
    smoke_missing="chromium (apt could not install it)"
elif ! command -v npm >/dev/null && ! scripts/install-deps.sh npm; then
    smoke_missing="npm (apt could not install it)"
elif [ ! -f web/test/node_modules/puppeteer-core/package.json ] &&
     ! (cd web/test && npm ci --no-audit --no-fund --silent --fetch-retries=1 >/dev/null); then
    smoke_missing="puppeteer-core (npm could not fetch it)"
fi

scripts/build-web.sh

node_run=(node --no-experimental-fetch --stack-size=8192)
echo "Test programs under node; these files run natively only:"
sed 's/^/  /' build/web-node/native-only-tests.txt
pids=()
for suite in engine game; do
    "${node_run[@]}" "build/web-node/${suite}_tests.js" --gtest_brief=1 & pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ]

native=build/dev/pawhaven
[ -x "$native" ] || native=build/release/pawhaven
[ -x "$native" ] || cmake --build build/release --parallel "$jobs" --target pawhaven >/dev/null
echo "Demos, native against node:"
node web/test/compare-demos.mjs "$native" build/web-node/pawhaven.js "" "$jobs"

if [ -n "$smoke_missing" ]; then
    echo "Chromium smoke test skipped: no $smoke_missing"
    exit 0
fi
echo "Chromium:"
node web/test/smoke.mjs build/web "$native" build/web-shots
