#!/usr/bin/env bash
# Builds the page with emscripten into OUT (its CMake files beside it, in
# OUT-cmake), as make web does, and runs the layer check on that build; a
# second run rebuilds only what changed.
# Usage: build_page.sh SOURCE_DIR OUT
set -euo pipefail
src=$1 out=$2
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
command -v emcmake > /dev/null || { echo "emscripten is missing: run scripts/install-deps.sh" >&2; exit 1; }
rm -rf "$out/.cmake"  # where CMake's files were once kept
if [ ! -f "$out-cmake/build.ninja" ]; then
    emcmake cmake -S "$src" -B "$out-cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DORBWORKS_PORTABLE_EXTENDED=ON -DORBWORKS_TESTS=OFF -DORBWORKS_PAGE_DIR="$out" > /dev/null
fi
cmake --build "$out-cmake" -- -j4
test -f "$out/index.html" -a -f "$out/orbworks.wasm" -a -f "$out/orbworks.html"
# The page's own files (its host and entry point) keep to the layers too.
bash "$src/scripts/check-layers.sh" "$out-cmake"
