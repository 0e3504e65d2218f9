#!/usr/bin/env bash
# Builds the game's libraries with emscripten from the pinned sources into a
# prefix: build-libs.sh SOURCES PREFIX JOBS. Called by build-web.sh, which
# keys the prefix by this file and the sources, so a change here rebuilds.
set -euo pipefail
src=$1 prefix=$2 jobs=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export NODE_PATH=/usr/share/nodejs

unpack() { tar -xzf "$src/$1" -C "$work"; }
cmake_lib() {  # folder, then its options
    local dir=$1; shift
    emcmake cmake -S "$work/$dir" -B "$work/$dir/build" -G Ninja -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$work/$dir.log" 2>&1 ||
        { tail -40 "$work/$dir.log"; return 1; }
    cmake --build "$work/$dir/build" --parallel "$jobs" >>"$work/$dir.log" 2>&1 || { tail -40 "$work/$dir.log"; return 1; }
    cmake --install "$work/$dir/build" >>"$work/$dir.log" 2>&1
    echo "  $dir done"
}

mkdir -p "$prefix/include" "$prefix/lib" "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

# SDL2's configure links every check through node and keeps one core busy for
# minutes: the libraries that do not need SDL build beside it.
sdl2() {
    unpack SDL2-2.26.5.tar.gz
    cmake_lib SDL2-2.26.5 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF \
        -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF
}
sdl2 & sdl_job=$!

unpack better-sqlite3-12.11.1.tgz
emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$work/package/deps/sqlite3/sqlite3.c" -o "$work/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$work/package/deps/sqlite3/sqlite3.h" "$prefix/include/"
echo "  sqlite done"

unpack box2d-2.4.1.tar.gz
cmake_lib box2d-2.4.1 -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

cp -r /usr/src/googletest "$work/googletest"
cmake_lib googletest -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=ON -DINSTALL_GTEST=ON

unpack SDL2_ttf-2.22.0.tar.gz
unpack freetype-sdl-12c5e62.tar.gz
unpack harfbuzz-sdl-516b7ed.tar.gz
rm -rf "$work/SDL2_ttf-2.22.0/external/freetype" "$work/SDL2_ttf-2.22.0/external/harfbuzz"
mv "$work/freetype-sdl-12c5e62" "$work/SDL2_ttf-2.22.0/external/freetype"
mv "$work/harfbuzz-sdl-516b7ed" "$work/SDL2_ttf-2.22.0/external/harfbuzz"
unpack SDL2_mixer-2.8.1.tar.gz
wait "$sdl_job"

cmake_lib SDL2_ttf-2.22.0 -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=ON -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF &
ttf_job=$!
cmake_lib SDL2_mixer-2.8.1 -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_GME=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON
wait "$ttf_job"
