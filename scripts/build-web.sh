#!/usr/bin/env bash
# Builds the game for the browser (build/web/: html, js, wasm, data) and for
# node (build/web-node/: the headless game and the test programs), with
# Debian's emscripten (installed if missing; its system libraries come
# prebuilt). The libraries are built once from the pinned sources into a
# cache keyed by their versions.
#   PAWHAVEN_WEB_DEPS   the pinned sources (default: ../shared/web-deps)
#   PAWHAVEN_WEB_CACHE  where built libraries are kept (default: ~/.cache/pawhaven)
#   PAWHAVEN_WEB_JOBS   parallel jobs (default: the number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${PAWHAVEN_WEB_JOBS:-$(nproc)}

deps=${PAWHAVEN_WEB_DEPS:-$root/../shared/web-deps}
if [ ! -f "$deps/SDL2-2.26.5.tar.gz" ]; then
    echo "build-web: the pinned library sources are not in $deps." >&2
    echo "Put the web-deps folder (SDL2, SDL2_ttf, freetype, harfbuzz, SDL2_mixer, box2d, better-sqlite3" >&2
    echo "archives) beside this repository as ../shared/web-deps, or name it in PAWHAVEN_WEB_DEPS." >&2
    exit 1
fi

scripts/install-deps.sh emscripten
export NODE_PATH=/usr/share/nodejs

# The art and sounds are baked by the native tools.
native=build/dev
if [ ! -f build/dev/build.ninja ]; then
    native=build/release
    cmake --preset release >/dev/null
fi
cmake --build "$native" --parallel "$jobs" --target content_copy bake_art synth_sounds >/dev/null

key=$( { emcc --version | sed -n 1p; cat scripts/web/build-libs.sh; dpkg-query -W -f='${Version}' libgtest-dev;
         nlohmann=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev); echo "$nlohmann";
         sha256sum "$deps"/*.tar.gz "$deps"/*.tgz | cut -d' ' -f1; } | sha256sum | cut -c1-16)
cache=${PAWHAVEN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pawhaven}
prefix=$cache/web-libs-$key
if [ ! -f "$prefix/.complete" ]; then
    echo "Building the libraries for the web into $prefix (minutes, once)"
    rm -rf "$prefix.partial"
    scripts/web/build-libs.sh "$deps" "$prefix.partial" "$jobs"
    touch "$prefix.partial/.complete"
    rm -rf "$prefix"
    mv "$prefix.partial" "$prefix"
fi

emcmake cmake -S . -B build/web-node -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DPH_WEB_NATIVE_CONTENT="$root/$native/content" -DPH_WEB_OUT="$root/build/web" >/dev/null
cmake --build build/web-node --parallel "$jobs"

wasm=build/web/pawhaven.wasm
echo "wasm_bytes=$(stat -c %s "$wasm")"
echo "wasm_gzip_bytes=$(gzip -9 -c "$wasm" | wc -c)"
echo "data_bytes=$(stat -c %s build/web/pawhaven.data)"
