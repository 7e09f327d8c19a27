#!/usr/bin/env bash
# The stand-ins of the watched keys through a pipe act as on a terminal:
# Ctrl+G breaks wherever it stands, Ctrl+^ pauses and drops the next key,
# Ctrl+L switches printer echo. Each acts at its place in the input, so the
# same bytes give the same transcript and printout however the pipe cuts
# them into reads.
set -u
source "$(dirname "$0")/lib/common.sh" "$1"

run() {  # run BYTES: the transcript's last two lines and the status
    printf "$1" | "$binary" 2>err.txt | tail -n 2
    echo "rc=${PIPESTATUS[1]}"
}

# Ctrl+G: in an entry, at a key wait, at the menu's entry; the input after
# it is never read.
check "Ctrl+G in an entry" "
ENTER WHOLE HOUR(s):     5*Break*
rc=130" "$(run 'A\n5\a\nQ\n')"
check "Ctrl+G at a key wait" "Press any key to continue.
*Break*
rc=130" "$(run 'C\n1.5\n\aM\nQ\n')"
check "Ctrl+G at the menu" "Q. Enter Q to return to DOS
ENTER SELECTION: Q*Break*
rc=130" "$(run 'Q\a\n')"
[ ! -s err.txt ] || { echo "FAIL: a break wrote on stderr: $(cat err.txt)"; fail=1; }
# NUL and the byte 7 is a key without a character (scan code 7), no break.
check "NUL and 7 is a key" "ENTER SELECTION: Q

rc=0" "$(run 'C\n\0\a1.5\nM\nQ\n')"

# Ctrl+^: the next key is dropped (X), the keys before it stay (1).
pause=$(printf 'C\n1\036X.5\nM\nQ\n' | "$binary")
case "$pause" in
*"Enter hours as decimal: 1.5"$'\n\n'"                             1 HOURS,   30 MINUTES,   0 SECONDS"*) ;;
*) echo "FAIL: Ctrl+^ did not drop the key after it: $pause"; fail=1 ;;
esac
# A pause that the input ends in ends as the input does.
check "Ctrl+^ at the end of input" "Q. Enter Q to return to DOS
ENTER SELECTION: 
rc=0" "$(run '\036')"

# Ctrl+L: echo on at the entry (the entry is copied when Enter ends it),
# off at the key wait; the menu before and after is not printed.
printf 'C\n\0141.5\n\014M\nQ\n' | "$binary" >/dev/null
check "Ctrl+L echo" "1.5^M\$
^M\$
                             1 HOURS,   30 MINUTES,   0 SECONDS^M\$
^M\$
Press any key to continue.^M\$" "$(cat -A LPT1.PRN)"
rm -f LPT1.PRN
printf 'C\n\014\0141.5\nM\nQ\n' | "$binary" >/dev/null
[ ! -e LPT1.PRN ] || { echo "FAIL: two Ctrl+L in a row printed"; fail=1; }

# The same bytes in pieces, each stand-in in a read of its own or glued to
# the keys around it, give the same transcript, printout and status.
bytes='F\n0\n\0143000\n\036xP\014R1\n30\0\a00\n\aQ\n'
whole=$(printf "$bytes" | "$binary"; echo "rc=$?"; cat -A LPT1.PRN)
rm -f LPT1.PRN
pieces=$({ printf 'F\n0\n'; sleep 0.2; printf '\0143000\n\036'; sleep 0.2; printf 'xP'; sleep 0.2
           printf '\014R1\n30\0'; sleep 0.2; printf '\a00\n'; sleep 0.2; printf '\aQ\n'; } | "$binary"
         echo "rc=$?"; cat -A LPT1.PRN)
check "stand-ins in pieces" "$whole" "$pieces"
case "$whole" in
*"*Break*"$'\n'"rc=130"*"ORBIT #:  3000"*) ;;
*) echo "FAIL: the mixed session: $whole"; fail=1 ;;
esac
[ $fail = 0 ] && echo "stand-in keys act in stream mode"
exit $fail
