#!/usr/bin/env bash
# Every #include "folder/..." in src/ must run downward: a folder may include
# only the folders its row below names (and itself). A folder without a row
# is refused too, so a new folder gets its place here first.
#
#   settings                               the environment variables, checked at start
#   arithmetic, numbers, screen, printer   the pieces under the console
#   console                                output statements, prompts, key reads
#   host                                   the terminal and the stream that serve the console
#   tool                                   what a tool is, the one tool list
#   timecalc, anomaly, info                the tools
#   menu, batch, page                      the front ends: they read the tool list, never a tool
#   shell                                  main and the command line
# Usage: check-layers.sh [TREE]   (TREE holds src/; the default is this tree)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

below_console="arithmetic numbers screen printer"
declare -A may_include=(
    [settings]=""
    [arithmetic]=""
    [numbers]="arithmetic"
    [screen]="arithmetic numbers"
    [printer]="arithmetic numbers settings"
    [console]="$below_console"
    [host]="console $below_console"
    [tool]="console $below_console"
    [timecalc]="tool console $below_console"
    [anomaly]="timecalc tool console $below_console"
    [info]="tool console $below_console"
    [menu]="tool console $below_console"
    [batch]="tool console $below_console"
    [page]="menu tool host console $below_console"
    [shell]="menu batch page tool timecalc anomaly info host console settings $below_console"
)

faults=0
while IFS= read -r file; do
    folder=${file#src/}
    folder=${folder%%/*}
    if [[ -z ${may_include[$folder]+set} ]]; then
        echo "$file: the folder '$folder' has no row in scripts/check-layers.sh"
        faults=$((faults + 1))
        continue
    fi
    while IFS=: read -r line target; do
        to=${target%%/*}
        [[ $to == "$folder" ]] && continue
        if [[ " ${may_include[$folder]} " != *" $to "* ]]; then
            echo "$file:$line: '$folder' may not include '$target'"
            faults=$((faults + 1))
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' "$file" |
             sed -E 's/^([0-9]+):[^"]*"([^"]*)".*/\1:\2/')
done < <(find src -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) | sort)

if ((faults)); then
    echo "$faults include(s) run upward or sideways"
    exit 1
fi
echo "every include runs downward"
