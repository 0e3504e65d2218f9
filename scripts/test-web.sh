#!/usr/bin/env bash
# Tests the browser build: builds it (scripts/build-web.sh), runs the engine
# and game test programs under node, plays every demo natively and under node
# and compares them, and drives chromium through the page.
# Without the pinned library sources there is nothing to build: says so and
# passes; a test that fails fails.
set -euo pipefail
cd "$(dirname "$0")/.."
deps=${PAWHAVEN_WEB_DEPS:-$PWD/../shared/web-deps}
if [ ! -f "$deps/SDL2-2.26.5.tar.gz" ]; then
    echo "web tests skipped: the pinned library sources are not in $deps" \
         "(put the web-deps folder at ../shared/web-deps beside this repository, or name it in PAWHAVEN_WEB_DEPS)"
    exit 0
fi
scripts/build-web.sh

node_run=(node --no-experimental-fetch --stack-size=8192)
echo "Test programs under node; these files run natively only:"
sed 's/^/  /' build/web-node/native-only-tests.txt
for suite in engine game; do
    "${node_run[@]}" "build/web-node/${suite}_tests.js" --gtest_brief=1
done

native=build/dev/pawhaven
[ -x "$native" ] || native=build/release/pawhaven
[ -x "$native" ] || cmake --build build/release --parallel "${PAWHAVEN_WEB_JOBS:-$(nproc)}" --target pawhaven >/dev/null
echo "Demos, native against node:"
node web/test/compare-demos.mjs "$native" build/web-node/pawhaven.js

echo "Chromium:"
node web/test/smoke.mjs build/web "$native" build/web-shots
