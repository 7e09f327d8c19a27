#!/usr/bin/env bash
# Menu items A to D through the real program on a pipe: each tool's screen,
# its key wait, and the menu written again below it.
# Usage: bash time_tools.sh path/to/orbworks
set -uo pipefail
source "$(dirname "$0")/lib/common.sh" "$1"

# The screens are cases of tests/tools/, here in one session; the four key
# waits take a space, an x, an Enter and a 7.
{
    menu
    printf 'ENTER SELECTION: a\n\n'
    case_file sumtimes worked
    menu
    printf 'ENTER SELECTION: B\n\n'
    case_file diftimes borrow
    menu
    printf 'ENTER SELECTION: c\n\n'
    case_file unfold negative
    menu
    printf 'ENTER SELECTION: D\n\n'
    case_file foldup half_second
    menu
    printf 'ENTER SELECTION: Q\n\n'
} >expected.txt

printf 'a\n1\n30\n0\n2\n45\n30\n B\n1\n30\n0\n2\n45\n30\nxc\n-0.25\n\nD\n2\n0\n0.5\n7Q\n' |
    "$binary" >actual.txt
status=$?

if ! diff -u expected.txt actual.txt; then
    echo "time_tools: the transcript differs from the expected screens" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "time_tools: exit status $status after Q, expected 0" >&2
    exit 1
fi
echo "time_tools: ok"
