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

expect() {  # expect STATUS: standard output must equal standard input
    [ "$status" -eq "$1" ] || fail "status $status, not $1: $(cat err.txt)"
    diff -u - out.txt || fail "standard output differs"
}

# The lines are those of the tools' cases (tests/tools/).
batch forecst 0 3000
expect 0 < <(case_file forecst ticket batch.out)
[ ! -s err.txt ] || fail "forecst wrote on standard error"

batch sumtimes 1 30 0 2 45 30
expect 0 < <(case_file sumtimes worked batch.out)

# The printed tools: their printer lines, with LF alone.
batch passlist --count 2 20 14 30 0 1000
expect 0 < <(case_file passlist blocks batch.out | head -n 4)
! grep -q $'\r' out.txt || fail "a carriage return in the batch output"

batch stepback 2 0 0 --count 2 --json
expect 0 < <(case_file stepback steps batch.json | head -n 2)

batch revfind 3 27 15 45 128
expect 0 <<'OUT'
TRUE ORBIT#:   513.0513916015625 (FEB 89 NASA ORBIT # - 2)
NASA ORBIT#:   515.0514 
OUT

# Negative entries are entries; "--" ends the options.
batch unfold -0.25
expect 0 < <(case_file unfold negative batch.out)
batch unfold -- -0.25
expect 0 < <(case_file unfold negative batch.out)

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
