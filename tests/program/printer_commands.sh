#!/usr/bin/env bash
# Printing commands that fail. A command that ends while the program still
# prints is a "Device fault" at the next printer output (and is reaped, not
# left a zombie); one that ends with a non-zero status or by a signal is
# named on standard error after the program, with status 1, whether or not
# its pipe took the whole printout. So is a printout the command did not
# read, and a command still running when the program's wait for it at the
# end is over: that one is stopped, its whole process group with it. Its
# own messages come after the program too, never in the middle of the
# screen.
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
printf "$session" | ORBWORKS_PRINTER='|cat >/dev/null; echo no paper here >&2; exit 4' "$binary" >out.txt 2>err.txt
if [ "$(cat err.txt)" != "no paper here
orbworks: printer command failed: cat >/dev/null; echo no paper here >&2; exit 4: exit status 4" ]; then
    echo "FAIL: the command's message: [$(cat err.txt)]"
    fail=1
fi

# A command that reads one byte and ends with status 0: the next printout,
# a second later, finds it gone, and what it left in the pipe is named.
{ printf 'F\n0\n3000\nP'; sleep 1; printf 'PM\nQ\n'; } |
    ORBWORKS_PRINTER='|head -c 1 >/dev/null' "$binary" >out.txt 2>err.txt
rc=$?
unread='^(orbworks: printer command did not read the whole printout: head -c 1 >/dev/null: [0-9]+ of 221 bytes printed not read)?$'
if [ $rc != 1 ] || [ "$(tail -n 1 out.txt)" != "$report_line" ] || ! [[ "$(cat err.txt)" =~ $unread ]]; then
    echo "FAIL: a command gone before the next printout: status $rc, last line [$(tail -n 1 out.txt)]"
    cat err.txt
    fail=1
fi

# Commands that lose the printout or do not end, each with what must be
# said on standard error (regular expressions, one a line) and status 1:
# the program ends when the printer timeout is over and leaves nothing of
# the command running.
whole='of 221 bytes printed not read'
stopped='did not end within the 1000 ms the program waits for it: stopped by'
while IFS='|' read -r command timeout expected; do
    rm -f group
    printf "$session" | ORBWORKS_PRINTER="|echo \$\$ >group; $command" ORBWORKS_PRINTER_TIMEOUT_MS=$timeout \
        "$binary" >out.txt 2>err.txt
    rc=$?
    expected=$(printf '%b' "$expected" | sed 's/WHOLE/'"$whole"'/; s/STOPPED/'"$stopped"'/')
    said=$(sed 's/^orbworks: printer command [a-z ]*: echo $$ >group; //' err.txt)
    if [ $rc != 1 ] || ! [[ "$said" =~ ^$expected$ ]]; then
        echo "FAIL: |$command: status $rc, standard error:"; cat err.txt; echo "expected:"; echo "$expected"; fail=1
    fi
    # (A process that has ended but is not yet reaped by init does not count.)
    left=$([ -s group ] && ps -e -o pgid=,pid=,stat=,args= | awk -v g="$(cat group)" '$1 == g && $3 !~ /^Z/')
    if [ -n "$left" ]; then
        echo "FAIL: |$command: left running: $left"; fail=1
        kill -KILL -- "-$(cat group)"
    fi
done <<'CASES'
sleep 100|1000|sleep 100: 221 WHOLE\nsleep 100: STOPPED SIGTERM
cat >/dev/null; sleep 100; exit 1|1000|cat >/dev/null; sleep 100; exit 1: STOPPED SIGTERM
trap "" TERM; cat >/dev/null; sleep 100|1000|trap "" TERM; cat >/dev/null; sleep 100: STOPPED SIGKILL
cat >/dev/null; exec sleep 100||cat >/dev/null; exec sleep 100: did not end within the 5000 ms the program waits for it: stopped by SIGTERM
CASES

# A command that takes nothing and ends at once (status 0): the ticket is
# lost either way, named after the program or as a fault while printing.
for run in 1 2 3 4 5; do
    printf "$session" | ORBWORKS_PRINTER='|exit 0' "$binary" >out.txt 2>err.txt
    rc=$?
    lost='^orbworks: printer command did not read the whole printout: exit 0: [0-9]+ of [0-9]+ bytes? printed not read$'
    if [ $rc != 1 ] || ! { [[ "$(cat err.txt)" =~ $lost ]] || grep -qx "$report_line" out.txt; }; then
        echo "FAIL: |exit 0 (run $run): status $rc, standard error [$(cat err.txt)], transcript ends [$(tail -n 1 out.txt)]"
        fail=1; break
    fi
done

# A Break (SIGINT) ends the wait at the end at once, however long the
# timeout; the command is stopped and named. (The command's input ends only
# when the program closes the pipe at its end: from then on it waits.)
set -m  # the program in the background still takes SIGINT
command='cat >/dev/null; touch at-end; sleep 100'
printf "$session" | ORBWORKS_PRINTER="|$command" ORBWORKS_PRINTER_TIMEOUT_MS=3600000 "$binary" >out.txt 2>err.txt &
pid=$!
for _ in $(seq 200); do [ -e at-end ] && break; sleep 0.05; done
kill -INT $pid
for _ in $(seq 200); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done
if kill -0 $pid 2>/dev/null; then
    echo "FAIL: a Break did not end the wait at the end"; kill -TERM $pid; fail=1
fi
wait $pid
rc=$?
set +m
check "a Break at the end: status" 1 "$rc"
check "a Break at the end: what is said" \
    "orbworks: printer command failed: $command: still running when a Break ended the wait for it: stopped by SIGTERM" \
    "$(cat err.txt)"

# A command that does its work: nothing said, status 0.
printf "$session" | ORBWORKS_PRINTER='|cat >ticket.prn' "$binary" >out.txt 2>err.txt
rc=$?
if [ $rc != 0 ] || [ -s err.txt ] || [ ! -s ticket.prn ]; then
    echo "FAIL: a good command: status $rc, stderr [$(cat err.txt)]"
    fail=1
fi
exit $fail
