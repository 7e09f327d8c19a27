#!/usr/bin/env bash
# Every tool's cases (tests/tools/) through the real program: the keys on a
# pipe after the tool's menu letter give the case's screen between two
# menus and its printer bytes, and the batch lines give the case's output
# and JSON. A case with a watched key (Ctrl+G, Ctrl+^, Ctrl+L) is left to
# the terminal's tests: a pipe carries those bytes as characters.
# Usage: bash tool_cases.sh path/to/orbworks
set -uo pipefail
source "$(dirname "$0")/lib/common.sh" "$1"

cases=0
for folder in "$tools"/*/*/; do
    folder=${folder%/}
    name=${folder#"$tools"/}
    tool=${name%/*}
    letter=$(tool_letter "$tool")
    [ -n "$letter" ] || { echo "FAIL: $name: no tool in the menu is $tool"; fail=1; continue; }

    if ! LC_ALL=C grep -q $'[\a\f\x1e]' "$folder/keys"; then
        { menu; printf 'ENTER SELECTION: %s\n\n' "$letter"; cat "$folder/screen"; menu
          printf 'ENTER SELECTION: Q\n\n'; } >expected.txt
        rm -f printed.prn
        { printf '%s\n' "$letter"; cat "$folder/keys"; printf 'Q\n'; } |
            ORBWORKS_PRINTER="$work/printed.prn" "$binary" >actual.txt
        status=$?
        diff -u expected.txt actual.txt >/dev/null || { echo "FAIL: $name: the screen differs"; diff -u expected.txt actual.txt; fail=1; }
        [ "$status" -eq 0 ] || { echo "FAIL: $name: exit status $status"; fail=1; }
        touch printed.prn
        if [ -f "$folder/printer" ]; then
            cmp -s "$folder/printer" printed.prn || { echo "FAIL: $name: the printer bytes differ"; fail=1; }
        else
            [ ! -s printed.prn ] || { echo "FAIL: $name: printed, and the case expects nothing printed"; fail=1; }
        fi
        cases=$((cases + 1))
    fi

    if [ -f "$folder/batch" ]; then
        mapfile -t args <"$folder/batch"
        check "$name: batch" "$(cat "$folder/batch.out")" "$("$binary" "$tool" "${args[@]}")"
        check "$name: batch --json" "$(cat "$folder/batch.json")" "$("$binary" "$tool" --json "${args[@]}")"
    fi
done

[ "$cases" -gt 0 ] || { echo "FAIL: no case ran"; exit 1; }
[ "$fail" -eq 0 ] || exit 1
echo "tool cases through a pipe: $cases ok"
