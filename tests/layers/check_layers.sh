#!/usr/bin/env bash
# The layer check passes on the tree, and refuses an include that runs
# upward, one that runs sideways between tools and front ends, and a folder
# that has no place in the table.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
check=$root/scripts/check-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash "$check" "$root"

refused() {  # FILE TEXT EXPECTED: the check fails on the tree with TEXT added to FILE
    rm -rf "$work/src" && cp -r "$root/src" "$work/src"
    mkdir -p "$(dirname "$work/src/$1")"
    printf '%s\n' "$2" >> "$work/src/$1"
    if out=$(bash "$check" "$work" 2>&1); then
        echo "not refused: $2 in $1"; exit 1
    fi
    grep -qF -- "$3" <<<"$out" || { echo "unexpected report for $1: $out"; exit 1; }
}
refused console/console.hpp '#include "tool/tool.hpp"' "src/console/console.hpp:"
refused tool/tool.hpp '#include "anomaly/orbit_relation.hpp"' "'tool' may not include 'anomaly/orbit_relation.hpp'"
refused menu/menu.cpp '#include "anomaly/event_lines.hpp"' "'menu' may not include"
refused batch/batch.cpp '#  include "menu/menu.hpp"' "'batch' may not include"
refused timecalc/time_lines.hpp '#include "anomaly/orbit_relation.hpp"' "'timecalc' may not include"
refused host/stream_host.cpp '#include "menu/menu.hpp"' "'host' may not include"
refused extra/thing.cpp '#include "console/console.hpp"' "the folder 'extra' has no row"
echo "layer check: ok"
