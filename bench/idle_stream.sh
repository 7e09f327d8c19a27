#!/usr/bin/env bash
# Idle CPU in stream mode: the program waits 10 s on a quiet pipe, once at
# the menu's selection prompt and once at tool F's key loop; the CPU time of
# each wait is read from /proc/PID/schedstat (nanoseconds).
# Usage: bash bench/idle_stream.sh [path/to/orbworks] [seconds]
set -euo pipefail
binary=$(realpath "${1:-build/orbworks}")
seconds=${2:-10}
fifo=$(mktemp -u); mkfifo "$fifo"; trap 'rm -f "$fifo"' EXIT
cd "$(mktemp -d)"

"$binary" <"$fifo" >/dev/null &
pid=$!
exec 3>"$fifo"
cpu_ns() { awk '{print $1}' "/proc/$pid/schedstat"; }
wait_quiet() {  # label
    sleep 0.5
    local before after
    before=$(cpu_ns); sleep "$seconds"; after=$(cpu_ns)
    awk -v l="$1" -v s="$seconds" -v ns=$((after - before)) 'BEGIN { printf "%-32s %8.3f ms CPU in %s s\n", l, ns / 1e6, s }'
    [ $((after - before)) -lt 10000000 ]
}
status=0
wait_quiet "selection prompt" || status=1
printf 'F\n0\n3000\n' >&3
wait_quiet "key loop of tool F" || status=1
printf 'MQ\n' >&3
exec 3>&-
wait "$pid"
exit $status
