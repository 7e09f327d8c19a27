#!/usr/bin/env bash
# Printing commands that fail. A command that ends while the program still
# prints is a "Device fault" at the next printer output (and is reaped, not
# left a zombie); one that ends with a non-zero status or by a signal is
# named on standard error after the program, with status 1, whether or not
# its pipe took the whole printout. Its own messages come after the program
# too, never in the middle of the screen.
set -u
source "$(dirname "$0")/lib/common.sh" "$1"

fail=0
session='F\n0\n3000\nPM\nQ\n'
report_line='Device fault in line 60 of module ORBWORKS at address 0000:003C'

# Each failing command, several times over: the outcome must not depend on
# how fast the command dies.
while IFS='|' read -r command how; do
    for run in 1 2 3 4 5; do
        printf "$session" | ORBWORKS_PRINTER="|$command" "$binary" >out.txt 2>err.txt
        rc=$?
        last=$(tail -n 1 err.txt)
        if [ $rc != 1 ] || [ "$last" != "orbworks: printer command failed: $command: $how" ]; then
            echo "FAIL: |$command (run $run): status $rc, last message [$last]"
            fail=1
            break
        fi
        # Either the printout went into the pipe and the menu ended the
        # run, or the command had gone before and the report ended it.
        # (The report names the section that was printing: F's lines 60 and 70.)
        if ! grep -qxE -e "ENTER SELECTION: Q" -e "Device fault in line [67]0 of module ORBWORKS at address 0000:00(3C|46)" out.txt; then
            echo "FAIL: |$command: transcript ends [$(tail -n 2 out.txt)]"; fail=1; break
        fi
    done
done <<'CASES'
false|exit status 1
exit 3|exit status 3
/nonexistent/cmd|exit status 127
cat > /nonexistent/dir/file|exit status 2
kill -9 $$|killed by signal 9 (Killed)
CASES

# The command's own message comes after the program's end, once, before
# the failure.
printf "$session" | ORBWORKS_PRINTER='|echo no paper here >&2; exit 4' "$binary" >out.txt 2>err.txt
if [ "$(cat err.txt)" != "no paper here
orbworks: printer command failed: echo no paper here >&2; exit 4: exit status 4" ]; then
    echo "FAIL: the command's message: [$(cat err.txt)]"
    fail=1
fi

# A command that reads the first ticket whole and ends with status 0: the
# next printout, two seconds later, finds it gone. (It reads the ticket
# whole so that the first printout never finds it gone, however slowly the
# program writes it.)
printf "$session" | ORBWORKS_PRINTER='|cat >ticket.prn' "$binary" >/dev/null 2>&1
ticket=$(wc -c <ticket.prn)
{ printf 'F\n0\n3000\nP'; sleep 2; printf 'PM\nQ\n'; } |
    ORBWORKS_PRINTER="|head -c $ticket >/dev/null" "$binary" >out.txt 2>err.txt
rc=$?
if [ $rc != 1 ] || [ "$(tail -n 1 out.txt)" != "$report_line" ] || [ -s err.txt ]; then
    echo "FAIL: a command gone before the next printout: status $rc, last line [$(tail -n 1 out.txt)]"
    cat err.txt
    fail=1
fi

# A command that does its work: nothing said, status 0.
printf "$session" | ORBWORKS_PRINTER='|cat >ticket.prn' "$binary" >out.txt 2>err.txt
rc=$?
if [ $rc != 0 ] || [ -s err.txt ] || [ ! -s ticket.prn ]; then
    echo "FAIL: a good command: status $rc, stderr [$(cat err.txt)]"
    fail=1
fi
exit $fail
