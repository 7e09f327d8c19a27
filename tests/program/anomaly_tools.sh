#!/usr/bin/env bash
# An F session through the real program: the prediction for MA 0 on NASA
# orbit 3000, its ticket printed twice, then back to the menu and Q.
set -euo pipefail

source "$(dirname "$0")/lib/common.sh" "$1"

printf 'F\n0\n3000\nxPpMQ\n' | "$binary" >transcript.txt

# The screen and the two tickets are the case tests/tools/forecst/ticket.
{
    menu
    printf 'ENTER SELECTION: F\n\n'  # the empty line after the selection
    case_file forecst ticket
    menu
    printf 'ENTER SELECTION: Q\n\n'  # the empty line after every selection
} >expected.txt
case_file forecst ticket printer >expected.prn

status=0
diff -u expected.txt transcript.txt || status=1
cmp expected.prn LPT1.PRN || { diff -u <(cat -A expected.prn) <(cat -A LPT1.PRN) || true; status=1; }
exit $status
