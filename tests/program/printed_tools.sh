#!/usr/bin/env bash
# A G session and an H session through the real program; LPT1.PRN must hold
# exactly the event list and the event sheet.
set -euo pipefail
program="$(realpath "$1")"
source "$(dirname "$0")/lib/menu.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
unset ORBWORKS_PRINTER

# The list and the sheet are the cases passlist/blocks and
# logform/wrap_below_one_hour, here one after the other in one session.
{ printf 'G\n'; case_file passlist blocks keys; printf 'H\n'; case_file logform wrap_below_one_hour keys
  printf 'Q\n'; } | "$program" >screen.txt
{ case_file passlist blocks printer; case_file logform wrap_below_one_hour printer; } >expected.prn

if ! cmp -s expected.prn LPT1.PRN; then
    echo "LPT1.PRN differs from the expected event list and sheet:"
    diff <(cat -A expected.prn) <(cat -A LPT1.PRN) || true
    exit 1
fi
grep -qx '    Press R to print NEXT ORBIT, press M for MENU.' screen.txt
grep -qx '   Press R to RERUN PRINTER, press M for MENU.' screen.txt
echo "ok"
