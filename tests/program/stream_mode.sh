#!/usr/bin/env bash
# The real program through a pipe: the menu transcript, refusals, exit statuses.
set -u
source "$(dirname "$0")/lib/common.sh" "$1"

out=$(printf 'Q\n' | "$binary"; echo "rc=$?")
check "Q ends with status 0" "${menu}ENTER SELECTION: Q

rc=0" "$out"

other=$(not_a_tool)
out=$(printf 'x,y\r\n%s\rq' "$other" | "$binary"; echo "rc=$?")
check "refusal, CR LF and CR as Enter, last line without Enter" "${menu}ENTER SELECTION: x,y

Redo from start
ENTER SELECTION: $other

ENTER SELECTION: q

rc=0" "$out"

# CR LF and NUL with its scan code split over two reads are the same keys
# as in one: Left in the entry, one Enter.
whole=$(printf 'C\n12\0K9\r\nxQ\n' | "$binary"; echo "rc=$?")
split=$({ printf 'C\n12\0'; sleep 0.3; printf 'K9\r'; sleep 0.3; printf '\nxQ\n'; } | "$binary"; echo "rc=$?")
check "keys split over reads" "$whole" "$split"
case "$whole" in
*"Enter hours as decimal: 19"*"ENTER SELECTION: Q"*) ;;
*) echo "FAIL: keys split over reads: the entry"; fail=1 ;;
esac

out=$("$binary" </dev/null; echo "rc=$?")
check "end of input at the menu" "${menu}ENTER SELECTION: 
rc=0" "$out"

[ -e LPT1.PRN ] && { echo "FAIL: printer opened without printing"; fail=1; }
exit $fail
