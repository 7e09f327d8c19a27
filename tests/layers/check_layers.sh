#!/usr/bin/env bash
# The layer check passes on this build, and refuses, in a copy of the tree:
# an upward include in angle brackets in a screen header, the same include
# split over two lines, and a tool layer that names a tool (which does not
# link).
# Usage: check_layers.sh BUILD   (this tree's build folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
check=$root/scripts/check-layers.sh
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}

cmake --build "$1" --target layer_checks > /dev/null
bash "$check" "$1"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for item in CMakeLists.txt LICENSE README.md man packaging scripts src web; do cp -r "$root/$item" "$work/"; done
# The tool layer names a tool, as its list once did.
cat > "$work/src/tool/named_tool.cpp" <<'CPP'
#include "tool/tool.hpp"
namespace orbworks {
extern constinit const Tool kSumtimes;
const Tool* named_tool() { return &kSumtimes; }
}  // namespace orbworks
CPP
cmake -S "$work" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORBWORKS_TESTS=OFF > /dev/null

header=$work/src/screen/screen_model.hpp
cp "$header" "$work/screen_model.hpp"
refused() {  # NAME INCLUDE: the check fails on the copy with INCLUDE added to the screen model's header
    { cat "$work/screen_model.hpp"; printf '%b\n' "$2"; } > "$header"
    cmake --build "$work/build" --target layer_screen_checks > /dev/null
    if out=$(bash "$check" "$work/build" 2>&1); then
        echo "not refused: $1"; exit 1
    fi
    grep -qF "src/screen/screen_model.hpp: 'screen' may not include src/tool/tool.hpp" <<<"$out" ||
        { echo "unexpected report for $1: $out"; exit 1; }
}
refused "an include in angle brackets" '#include <tool/tool.hpp>'
refused "an include split over two lines" '#include \\\n    <tool/tool.hpp>'
cp "$work/screen_model.hpp" "$header"

if out=$(cmake --build "$work/build" --target layer_tool_link 2>&1); then
    echo "not refused: a tool named in the tool layer links"; exit 1
fi
grep -q "undefined reference to .orbworks::kSumtimes" <<<"$out" || { echo "unexpected link report: $out"; exit 1; }
echo "layer check: ok"
