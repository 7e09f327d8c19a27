#!/usr/bin/env bash
# Batch commands through the real program: result lines and JSON on standard
# output, a refused entry (status 2), a fault (status 1, nothing on standard
# output), negative entries and "--", and the menu without arguments.
set -euo pipefail

source "$(dirname "$0")/lib/common.sh" "$1"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the binary; sets $status, leaves standard output in out.txt and
# standard error in err.txt.
batch() {
    status=0
    "$binary" "$@" >out.txt 2>err.txt </dev/null || status=$?
}

expect() {  # expect STATUS: standard output must equal the here-document
    [ "$status" -eq "$1" ] || fail "status $status, not $1: $(cat err.txt)"
    diff -u - out.txt || fail "standard output differs"
}

batch forecst 0 3000
expect 0 <<'OUT'
ORBIT #:  3000              MA:  0 
DAY #:  1229   21 HOURS      51 MINUTES        40 SECONDS 
OUT
[ ! -s err.txt ] || fail "forecst wrote on standard error"

batch sumtimes 1 30 0 2 45 30
expect 0 <<'OUT'
 1.5   DECIMAL HOURS
 2.758333   SECOND ENTRY ----- DECIMAL HOURS
 4.258333      GRAND TOTAL HOURS
decimal hours:  .2583332 
                             4 HOURS,   15 MINUTES,   29.99954 SECONDS
OUT

# The printed tools: their printer lines, with LF alone.
batch passlist --count 2 20 14 30 0 1000
expect 0 <<'OUT'
       MA EVENT:  20      ORBIT #: 1002 
               13 HOURS,   23 MINUTES,   23.69911 SECONDS
       MA EVENT:  20      ORBIT #: 1004 
               12 HOURS,   16 MINUTES,   47.39822 SECONDS
OUT
! grep -q $'\r' out.txt || fail "a carriage return in the batch output"

batch stepback 2 0 0 --count 2 --json
expect 0 <<'OUT'
{"decimal_hours":{"text":"2","value":"2"},"grand_total":{"text":".8899167","value":"0.8899166584014892578125"},"whole_hours":{"text":"24","value":"24"},"whole_minutes":{"text":"53","value":"53"},"seconds":{"text":"23.70255","value":"23.702545166015625"}}
{"decimal_hours":{"text":"24.88992","value":"24.8899173736572265625"},"grand_total":{"text":"23.77983","value":"23.779834747314453125"},"whole_hours":{"text":"23","value":"23"},"whole_minutes":{"text":"46","value":"46"},"seconds":{"text":"47.40509","value":"47.40509033203125"}}
OUT

batch revfind 3 27 15 45 128
expect 0 <<'OUT'
TRUE ORBIT#:   513.0513916015625 (FEB 89 NASA ORBIT # - 2)
NASA ORBIT#:   515.0514 
OUT

# Negative entries are entries; "--" ends the options.
batch unfold -0.25
expect 0 <<'OUT'
                            -1 HOURS,   45 MINUTES,   0 SECONDS
OUT
batch unfold -- -0.25
expect 0 <<'OUT'
                            -1 HOURS,   45 MINUTES,   0 SECONDS
OUT

# A refused entry: the prompt's word, status 2, nothing on standard output.
batch forecst 2.5% 3000
expect 2 </dev/null
[ "$(cat err.txt)" = "orbworks: forecst: MA: Type mismatch" ] || fail "refusal: $(cat err.txt)"
batch forecst 0
expect 2 </dev/null

# A fault: its message, status 1, nothing on standard output.
batch phunit 0 256
expect 1 </dev/null
[ "$(cat err.txt)" = "orbworks: phunit: Division by zero" ] || fail "fault: $(cat err.txt)"

# The usage lists the batch commands; output that cannot be written is a fault.
batch --help
grep -q '^  forecst   MA ORBIT ' out.txt || fail "--help does not list forecst"
if [ -w /dev/full ]; then
    status=0
    "$binary" forecst 0 3000 >/dev/full 2>/dev/null || status=$?
    [ "$status" -eq 1 ] || fail "forecst into a full device: status $status"
fi

# A schedule: the next F events on a range of orbits.
for orbit in $(seq 3000 3009); do "$binary" forecst 0 "$orbit"; done | grep -c '^DAY #: ' >count.txt
[ "$(cat count.txt)" = 10 ] || fail "the loop gave $(cat count.txt) events"

# Without arguments the program is the menu, as before.
printf 'Q\n' | "$binary" >menu.txt
{ menu; printf 'ENTER SELECTION: Q\n\n'; } | diff -u - menu.txt || fail "the menu without arguments"
echo "batch commands: ok"
