#!/usr/bin/env bash
# The real program through a pipe: the menu transcript, refusals, exit statuses.
set -u
bin=$(realpath "$1")
fail=0
check() {  # name expected actual
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1"; diff <(printf '%s' "$2") <(printf '%s' "$3"); fail=1
    fi
}
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; cd "$work"

menu='     Prepared by KWTRIX, Vornhaven, QX

A. SUMTIMES-Totals two time periods.  Entry is hrs., min., sec.
B. DIFTIMES-Subtracts two time periods.  Entry is hrs., min., sec.

C. UNFOLD---Converts decimal hrs. to hrs., min., sec.

D. FOLDUP---Converts hrs., min., sec. to decimal hours.

E. PHUNIT---Time calculation/MA unit (phase 256).
                 Entry is orbits per day. 
F. FORECST--MA Event prediction.  Entry is MA and NASA orbit #.

G. PASSLIST-PRINTS MA events for specific succeeding MA.

H. LOGFORM--PRINTS MA event information.

I. STEPBACK-Single event prediction.

J. REVFIND--Determines orbit #.

K. ORBWORKS-Text file describing this program.
Q. Enter Q to return to DOS
'

out=$(printf 'Q\n' | "$bin"; echo "rc=$?")
check "Q ends with status 0" "${menu}ENTER SELECTION: Q

rc=0" "$out"

out=$(printf 'x,y\r\nL\rq' | "$bin"; echo "rc=$?")
check "refusal, CR LF and CR as Enter, last line without Enter" "${menu}ENTER SELECTION: x,y

Redo from start
ENTER SELECTION: L

ENTER SELECTION: q

rc=0" "$out"

out=$("$bin" </dev/null; echo "rc=$?")
check "end of input at the menu" "${menu}ENTER SELECTION: 
rc=0" "$out"

[ -e LPT1.PRN ] && { echo "FAIL: printer opened without printing"; fail=1; }
exit $fail
