#!/usr/bin/env bash
# A signal that the caller ignored stays ignored: a run under nohup outlives
# the terminal's hangup, and one under trap '' outlives INT, QUIT, TERM and
# TSTP. The program goes on, and Q ends it with status 0.
set -u
source "$(dirname "$0")/lib/common.sh" "$1"

for sig in HUP INT QUIT TERM TSTP; do
    rm -f keys seen.txt
    mkfifo keys
    (trap '' "$sig"; exec "$binary" <keys >seen.txt) &
    pid=$!
    exec 3>keys
    for ((tries = 0; tries < 200; tries++)); do  # up to 10 s on a busy machine
        grep -q "ENTER SELECTION:" seen.txt 2>/dev/null && break
        sleep 0.05
    done
    kill "-$sig" "$pid"
    printf 'Q\n' >&3
    exec 3>&-
    for ((tries = 0; tries < 200; tries++)); do  # a stopped program would never end
        kill -0 "$pid" 2>/dev/null && [ "$(ps -o stat= -p "$pid")" != T ] || break
        sleep 0.05
    done
    kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
    wait "$pid"
    check "SIG$sig ignored at start: the program goes on to Q" 0 "$?"
done
exit $fail
