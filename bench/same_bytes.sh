#!/usr/bin/env bash
# A differential run of two orbworks binaries over the benchmark sessions:
# the screen session and the soak session of process.sh (transcript,
# printer bytes and exit status), and batch lines of every command, as text
# and as JSON (standard output, standard error and exit status). Prints the
# first difference and exits 1, or says that every byte is the same.
# Usage: bash bench/same_bytes.sh OLD_ORBWORKS NEW_ORBWORKS
set -euo pipefail
bench=$(dirname "$(realpath "$0")")
old=$(realpath "$1") new=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

source "$bench/sessions.sh"
repeat "$screen_cycle" 10000 > screen.in
repeat "$soak_cycle" 1000 > soak.in
printf 'F\n0\n1E39\n' > fault.in   # a session that ends in a fault report

runs=0
same() {  # NAME COMMAND...: the two binaries ($program) give the same bytes and status
    local name=$1 side status
    shift
    for side in old new; do
        rm -f LPT1.PRN
        status=0
        program=${!side} ORBWORKS_PRINTER=LPT1.PRN bash -c "$*" > "$side.out" 2> "$side.err" || status=$?
        echo "$status" > "$side.status"
        touch LPT1.PRN && mv LPT1.PRN "$side.prn"
    done
    for part in out err status prn; do
        cmp -s "old.$part" "new.$part" || { echo "$name: the $part differs"; cmp "old.$part" "new.$part" || true; exit 1; }
    done
    runs=$((runs + 1))
}
same "screen session" '"$program" < screen.in'
same "soak session" '"$program" < soak.in'
same "a fault" '"$program" < fault.in'
for json in "" --json; do
    same "sumtimes $json" '"$program" sumtimes '"$json"' 1 30 0 2 45 30'
    same "diftimes $json" '"$program" diftimes '"$json"' 1 0 0 2 30 0'
    same "unfold $json" '"$program" unfold '"$json"' -- -0.25'
    same "foldup $json" '"$program" foldup '"$json"' 1 1 1'
    same "phunit $json" '"$program" phunit '"$json"' 2 256'
    same "forecst $json" '"$program" forecst '"$json"' 0 3000'
    same "passlist $json" '"$program" passlist '"$json"' --count 10000 20 14 30 0 1000'
    same "logform $json" '"$program" logform '"$json"' --count 100 20 1 50 0 1234.5'
    same "stepback $json" '"$program" stepback '"$json"' --count 1000 2 0 0'
    same "revfind $json" '"$program" revfind '"$json"' 3 27 15 45 128'
done
same "a refused entry" '"$program" forecst 2.5% 3000'
same "a batch fault" '"$program" phunit 0 256'
same "help" '"$program" --help'
echo "the same bytes and statuses in all $runs runs"
