#!/usr/bin/env bash
# Whole-process figures of the real binary, each a ratio against a yardstick
# measured side by side in the same run (A B A B, medians; see side_by_side.cpp):
#   screen session: 90,000 selections (A B C D E F I J K in turn, 10,000
#     times), against cat of that session's own transcript, both into a pipe;
#   soak session: the soak test's cycle of 20 selections, printer to
#     /dev/null, against writing its printer bytes one per write call;
#   write calls on standard output per selection of the screen session;
#   passlist --count 10000 against --count 1, time and peak memory;
#   start-up to Q through a pipe, against a C++ hello world linked the same
#     way, with the C++ runtime shared and linked in statically.
# Usage: bash bench/process.sh [build-bench [OTHER_ORBWORKS]]   (a build with ORBWORKS_BENCH=ON)
#   OTHER_ORBWORKS, another binary (an earlier version): the two sessions are
#   also timed side by side against it.
#   ROUNDS=n (5) rounds of each pair, SOAK_CYCLES=n (1000) cycles of the soak session.
set -euo pipefail
bench=$(dirname "$(realpath "$0")")
build="$(realpath "${1:-build-bench}")"
program="$build/orbworks"
timer="$build/bench/side_by_side"
other="${2:+$(realpath "$2")}"
rounds=${ROUNDS:-5}
soak_cycles=${SOAK_CYCLES:-1000}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

source "$bench/sessions.sh"
repeat "$screen_cycle" 10000 >screen.in
repeat "$screen_cycle" 1000 >screen_small.in
repeat "$soak_cycle" "$soak_cycles" >soak.in
printf 'Q\n' >q.in

export ORBWORKS_PRINTER=/dev/null
"$program" <screen.in >screen.out
ORBWORKS_PRINTER="$work/soak.prn" "$program" <soak.in >/dev/null

echo "== screen session: 90,000 selections against cat of its transcript ($(stat -c %s screen.out) bytes)"
"$timer" "$rounds" orbworks screen.in "$program" -- cat - cat screen.out

echo "== soak session: $((soak_cycles * 20)) selections, printer to /dev/null, against 1-byte writes of its $(stat -c %s soak.prn) printer bytes"
"$timer" "$rounds" orbworks soak.in "$program" -- write_singly - "$build/bench/write_singly" soak.prn /dev/null

if [[ -n "$other" ]]; then
    echo "== screen session: this orbworks against $other"
    "$timer" "$rounds" orbworks screen.in "$program" -- other screen.in "$other"
    echo "== soak session: this orbworks against $other"
    "$timer" "$rounds" orbworks soak.in "$program" -- other soak.in "$other"
fi

echo "== write calls on standard output per selection (9,000 selections of the screen session, into a pipe)"
strace -f -qq -e trace=write -o writes.log "$program" <screen_small.in | cat >/dev/null
awk '/^[0-9]+ +write\(1,|^write\(1,/ { n++ } END { printf "  %d writes, %.3f per selection\n", n, n / 9000 }' writes.log

echo "== passlist --count 10000 against --count 1"
"$timer" "$rounds" "passlist --count 10000" - "$program" passlist --count 10000 20 14 30 0 1000 -- \
    "passlist --count 1" - "$program" passlist --count 1 20 14 30 0 1000

echo "== start-up to Q through a pipe, C++ runtime shared: against hello world linked the same way (C++ runtime, terminfo)"
"$timer" $((rounds * 40)) orbworks q.in "$program" -- hello - "$build/bench/hello"
echo "== the same with the C++ runtime linked in statically"
"$timer" $((rounds * 40)) orbworks_static_runtime q.in "$build/bench/orbworks_static_runtime" -- \
    hello_static_runtime - "$build/bench/hello_static_runtime"
echo "== start-up, shared against static C++ runtime"
"$timer" $((rounds * 40)) orbworks q.in "$program" -- orbworks_static_runtime q.in "$build/bench/orbworks_static_runtime"
