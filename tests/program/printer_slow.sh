#!/usr/bin/env bash
# LPT1 on a slow printer (a FIFO read a kilobyte at a time through a pipe of
# one page): the printout arrives whole and in order, the same bytes as the
# default file gets. A printer that stops taking characters part way stops
# the program with "Device timeout" and status 1, having got exactly the
# bytes of the printout up to there.
set -u
reader="$(realpath "$(dirname "$0")/lib/fifo_reader.py")"
source "$(dirname "$0")/lib/common.sh" "$1"

cycle='f\n0\n3000\nPR128\n3000\nPMG\n20\n14\n30\n0\n1000\nRMh\n20\n1\n50\n0\n1234.5\nrm'
session="$cycle$cycle$cycle${cycle}Q\n"
printf "$session" >session.in
"$binary" <session.in >/dev/null
[ -s LPT1.PRN ] || { echo "FAIL: the session printed nothing"; exit 1; }

# fifo_reader.py's output, the program's status and its transcript, for a
# reader started with the given arguments.
run_on_fifo() {
    rm -f printer.fifo ready got.prn
    mkfifo printer.fifo
    /usr/bin/python3 "$reader" printer.fifo ready got.prn "$@" &
    local reader_pid=$!
    for _ in $(seq 200); do
        [ -e ready ] || ! kill -0 "$reader_pid" 2>/dev/null && break
        sleep 0.05
    done
    ORBWORKS_PRINTER="$work/printer.fifo" "$binary" <session.in >screen.txt 2>errors.txt
    status=$?
    wait "$reader_pid"
}

ORBWORKS_PRINTER_TIMEOUT_MS=10000 run_on_fifo
check "slow printer: status" 0 "$status"
cmp -s got.prn LPT1.PRN || { echo "FAIL: slow printer got $(stat -c %s got.prn) bytes, not the printout"; fail=1; }

ORBWORKS_PRINTER_TIMEOUT_MS=300 run_on_fifo 3000
check "stopped printer: status" 1 "$status"
last=$(tail -n 1 screen.txt)
if ! [[ "$last" =~ ^"Device timeout in line "[0-9]+" of module ORBWORKS at address 0000:"[0-9A-F]{4}$ ]]; then
    echo "FAIL: stopped printer: last line [$last]"; fail=1
fi
got=$(stat -c %s got.prn)
if [ "$got" -le 3000 ] || [ "$got" -ge "$(stat -c %s LPT1.PRN)" ] || ! cmp -s got.prn <(head -c "$got" LPT1.PRN); then
    echo "FAIL: stopped printer got $got bytes, not the printout's start"; fail=1
fi
[ -s errors.txt ] && { echo "FAIL: messages: $(cat errors.txt)"; fail=1; }
exit $fail
