#!/usr/bin/env bash
# Every fault of the fatal report, really caused through the real program on
# a pipe: arithmetic faults in each tool that can have one (C, F and K
# cannot), and the printer faults that tests/program/printer_faults.sh does
# not already cause. Each run ends with its report as the last line, the
# right line number, status 1 and nothing on standard error but what a
# printing command leaves to report (ERRORS, a regex, when set); a printer
# that fails part way keeps exactly the characters sent before the fault.
set -uo pipefail
program="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

# run NAME PATTERN INPUT [VAR=VALUE...]: the last transcript line must match PATTERN (a regex).
run() {
    local name=$1 pattern=$2 input=$3
    shift 3
    local status=0 last
    last="$(printf "$input" | env "$@" "$program" 2>errors.txt | tail -n 1; exit "${PIPESTATUS[1]}")" || status=$?
    local errors_ok=1
    if [[ -n ${ERRORS:-} ]]; then
        [[ "$(cat errors.txt)" =~ ^$ERRORS$ ]] || errors_ok=0
    elif [[ -s errors.txt ]]; then
        errors_ok=0
    fi
    if [[ $status -ne 1 || ! "$last" =~ ^$pattern$ || $errors_ok -ne 1 ]]; then
        echo "FAIL: $name: status $status, last line [$last], expected [$pattern]"
        cat errors.txt
        failures=$((failures + 1))
    fi
}
report() { echo "$1 in line $2 of module ORBWORKS at address 0000:$3"; }

# Arithmetic: a time so large that hours x 3600 overflows, zero orbits per
# day, a mode period too long, a Julian day beyond range.
run "A overflow" "$(report Overflow 20 0014)" 'A\n1E38\n0\n0\n'
run "B overflow" "$(report Overflow 40 0028)" 'B\n1E38\n0\n0\n'
run "D overflow" "$(report Overflow 100 0064)" 'D\n1E38\n0\n0\n'
run "E division" "$(report 'Division by zero' 100 0064)" 'E\n0\n'
run "E overflow" "$(report Overflow 100 0064)" 'E\n1E-37\n1E10\n'
run "G overflow" "$(report Overflow 300 012C)" 'G\n20\n1E38\n0\n0\n1000\n' ORBWORKS_PRINTER=/dev/null
run "H overflow" "$(report Overflow 400 0190)" 'H\n20\n1E38\n0\n0\n1000\n' ORBWORKS_PRINTER=/dev/null
run "I overflow" "$(report Overflow 600 0258)" 'I\n1E35\n0\n0\n'
run "J overflow" "$(report Overflow 700 02BC)" 'J\n0\n0\n0\n3E38\n0\n'

# An event list long enough to fill a pipe: 500 further events of G.
many="G\n20\n14\n30\n0\n1000\n$(printf 'R%.0s' {1..500})MQ\n"

# A printing command that has ended: the pipe is gone ("Device fault"),
# during the heading or an event block, whichever the command's end meets.
# What went into the pipe before the command had gone was not read.
ERRORS="(orbworks: printer command did not read the whole printout: true: [0-9]+ of [0-9]+ bytes? printed not read)?" \
run "printer command ended" "Device fault in line (70 of module ORBWORKS at address 0000:0046|300 of module ORBWORKS at address 0000:012C)" \
    "$many" "ORBWORKS_PRINTER=|true"
# A printing command that does not read: the pipe fills and the printer
# does not answer in time; at the end the command is stopped.
ERRORS="orbworks: printer command did not read the whole printout: exec sleep 3: [0-9]+ of [0-9]+ bytes? printed not read
orbworks: printer command failed: exec sleep 3: still running after it took nothing for 200 ms: stopped by SIGTERM" \
run "printer not answering" "$(report 'Device timeout' 300 012C)" \
    "$many" "ORBWORKS_PRINTER=|exec sleep 3" ORBWORKS_PRINTER_TIMEOUT_MS=200
# A device that refuses the characters for no other reason.
run "printer I/O error" "$(report 'Device I/O error' 70 0046)" "$many" ORBWORKS_PRINTER=/proc/self/clear_refs

# A printer file at the size limit is out of paper, not a killed program;
# the 1024 bytes sent before the fault are on the paper.
printf "$many" | ORBWORKS_PRINTER=full.prn "$program" >/dev/null
(
    ulimit -f 1
    run "printer file at the size limit" "$(report 'Out of paper' 300 012C)" "$many" ORBWORKS_PRINTER=part.prn
    exit $failures
) || failures=$((failures + 1))
if ! cmp -s part.prn <(head -c 1024 full.prn); then
    echo "FAIL: the characters printed before the fault are not kept ($(stat -c %s part.prn 2>/dev/null) bytes)"
    failures=$((failures + 1))
fi

[[ $failures -eq 0 ]] && echo "ok"
