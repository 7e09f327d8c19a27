#!/usr/bin/env bash
# Menu items A to D through the real program on a pipe: each tool's screen,
# its key wait, and the menu written again below it.
# Usage: bash time_tools.sh path/to/orbworks
set -uo pipefail
source "$(dirname "$0")/lib/common.sh" "$1"


# The result lines start after 28 blanks, in the third print zone.
zone3='                            '

{
    menu
    printf 'ENTER SELECTION: a\n\n'
    screen_file sumtimes
    menu
    cat <<EOF_B
ENTER SELECTION: B

SUBTRACTS TWO TIME PERIODS   KWTRIX
Entry is made in hours, minutes and seconds on separate lines.

ENTER WHOLE HOUR(s):     1
ENTER WHOLE MINUTE(s):   30
ENTER WHOLE SECOND(s):   0

 1.5   DECIMAL HOURS

Second entry is made in hours, minutes and seconds on separate lines.

ENTER WHOLE HOUR(s):     2
ENTER WHOLE MINUTE(s):   45
ENTER WHOLE SECOND(s):   30

 2.758333   SECOND ENTRY ----- DECIMAL HOURS

-1.258333      GRAND TOTAL HOURS

${zone3}-2 HOURS,   44 MINUTES,   29.99954 SECONDS

Press any key to continue.  
EOF_B
    menu
    cat <<EOF_C
ENTER SELECTION: c

CONVERTS HOURS IN DECIMAL TO HOURS, MINUTES, SECONDS.   KWTRIX

Enter hours as decimal: -0.25

${zone3}-1 HOURS,   45 MINUTES,   0 SECONDS

Press any key to continue.
EOF_C
    menu
    cat <<EOF_D
ENTER SELECTION: D

CONVERTS HOURS, MINUTES AND SECONDS  TO HOUR AND DECIMAL.  KWTRIX

Entry is made in hours, minutes and seconds on separate lines.

ENTER WHOLE HOUR(s):     2
ENTER WHOLE MINUTE(s):   0
ENTER WHOLE SECOND(s):   0.5

TOTAL SECONDS:  7200.5 

 2.000139   DECIMAL HOURS

Press any key to continue.
EOF_D
    menu
    printf 'ENTER SELECTION: Q\n\n'
} >expected.txt

# Each tool's key wait takes one key: a space, an x, an Enter, a 7.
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
