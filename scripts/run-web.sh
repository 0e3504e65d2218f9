#!/usr/bin/env bash
# Builds the browser version and serves it on 127.0.0.1 (PORT, default 8080);
# prints the address to open.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh
exec node web/serve.mjs build/web "${PORT:-8080}"
