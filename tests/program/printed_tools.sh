#!/usr/bin/env bash
# A G session and an H session through the real program; LPT1.PRN must hold
# exactly the event list and the event sheet.
set -euo pipefail
program="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
unset ORBWORKS_PRINTER

printf 'G\n20\n14\n30\n0\n1000\nRMH\n20\n1\n50\n0\n1234.5\nrmQ\n' | "$program" >screen.txt

b28="                            "
stars47="***********************************************"
line() { printf '%s\r\n' "$@"; }
passlist_block() {  # orbit, result line
    line "" "" "       MA EVENT:  20      ORBIT #: $1 " "" " EVENT TIME:" "               $2" "" "" \
        "Interval is MINUS 1 hour,6 minutes, 36.3 seconds." "$stars47" ""
}
logform_block() {  # orbit, result line
    line "$b28" "LOGFORM.EXE   ****************************************  " "" \
        "ACTUAL EVENT TIME:           ____HOURS,  _____MINUTES,  _____SECONDS" "" \
        "Present interval is MINUS 1 hour, 6 minutes and 36.3 seconds." "" \
        "MA EVENT #:  20 ORBIT #: $1  PREDICTED EVENT TIME:" "$b28 $2" "" "" ""
}
{
    line "" "${b28}PASSLIST.BAS / PASSLIST.EXE" "" \
        "Entry is made in hours, minutes and seconds on separate lines. KWTRIX" "" \
        "SUBTRACTS STANDARD INTERVAL" "" "" \
        "INITIAL ENTRY:  14 HOURS 30 MINUTES 0 SECONDS     ORBIT:  1000 " \
        "       ______________________________________________________________"
    passlist_block 1002 "13 HOURS,   23 MINUTES,   23.69911 SECONDS"
    passlist_block 1004 "12 HOURS,   16 MINUTES,   47.39822 SECONDS"
    line "OSCAR 13 MA EVENT PREDICTIONS by KWTRIX, Vornhaven, QX" \
        "SUBTRACTS STANDARD INTERVAL FOR 2 ORBITS" \
        "IF ONLY ONE ORBIT INTERVAL MANUALLY SUBTRACT 33 min., 18.15 sec." "" \
        "INITIAL ENTRY:   1 HOURS 50 MINUTES 0 SECONDS  ORBIT #:  1234.5 " ""
    logform_block 1236.5 "24 HOURS,   43 MINUTES,   23.69797 SECONDS"
    logform_block 1238.5 "23 HOURS,   36 MINUTES,   47.40051 SECONDS"
} >expected.prn

if ! cmp -s expected.prn LPT1.PRN; then
    echo "LPT1.PRN differs from the expected event list and sheet:"
    diff <(cat -A expected.prn) <(cat -A LPT1.PRN) || true
    exit 1
fi
grep -qx '    Press R to print NEXT ORBIT, press M for MENU.' screen.txt
grep -qx '   Press R to RERUN PRINTER, press M for MENU.' screen.txt
echo "ok"
