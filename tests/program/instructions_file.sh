#!/usr/bin/env bash
# ORBWORKS.TXT, the instructions file that the information screen names:
# one section for every tool of the menu, as the program itself lists them
# (orbworks --help), none for a tool it lacks; plain text of at most 80
# columns in printable ASCII, which code page 437 and UTF-8 show alike.
set -u
text="$(cd "$(dirname "$0")/../.." && pwd)/docs/ORBWORKS.TXT"
source "$(dirname "$0")/lib/common.sh" "$1"

# "  A. SUMTIMES-Totals two ..." in the help: the letter and the name.
tools=$("$binary" --help | sed -nE 's/^  ([A-Z])\. ([A-Z]+)-.*/\1. \2/p')
[ "$(wc -l <<<"$tools")" -ge 11 ] || { echo "FAIL: the help lists no menu: $tools"; exit 1; }
sections=$(sed -nE 's/^([A-Z])\. ([A-Z]+) .*/\1. \2/p' "$text")
check "the sections of ORBWORKS.TXT are the menu's tools, in its order" "$tools" "$sections"

long=$(awk 'length > 80 {print FILENAME ":" FNR ": " length " columns"}' "$text")
[ -z "$long" ] || { echo "FAIL: lines wider than 80 columns: $long"; fail=1; }
odd=$(LC_ALL=C grep -n '[^ -~]' "$text")
[ -z "$odd" ] || { echo "FAIL: characters outside printable ASCII (tabs, CR, 8-bit): $odd"; fail=1; }

# The information screen names the file.
printf 'K\nMQ\n' | "$binary" | grep -qx '        See ORBWORKS.TXT for brief instructions.' \
    || { echo "FAIL: the information screen does not name ORBWORKS.TXT"; fail=1; }
[ $fail = 0 ] && echo "ORBWORKS.TXT covers the $(wc -l <<<"$tools") tools of the menu"
exit $fail
