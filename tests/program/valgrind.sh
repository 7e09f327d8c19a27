#!/usr/bin/env bash
# Memcheck over the real program: one session that visits every tool, and
# one session for each fault (each fault ends its run). Any memory error or
# leak fails the test (valgrind's own status 99; the program's fatal report
# gives 1). A build under AddressSanitizer cannot run under valgrind and is
# left out.
set -uo pipefail
program="$(realpath "$1")"
if grep -q -a __asan_init "$program"; then
    echo "skipped: sanitized build"
    exit 0
fi
command -v valgrind >/dev/null || { echo "valgrind is missing (scripts/install-deps.sh installs it)"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

every_tool='A\n1\n30\n0\n2\n45\n30\nxb\n1\n0\n0\n2\n30\n0\nxC\n1.1\nxd\n1\n1\n1\nxE\n2\n256\nx'\
'f\n0\n3000\nPR128\n3000\nPMG\n20\n14\n30\n0\n1000\nRMh\n20\n1\n50\n0\n1234.5\nrm'\
'I\n2\n0\n0\nNNR1\n0\n0\nMj\n12\n0\n0\n40\n0\nR3\n27\n15\n45\n128\nMK\nMx\n1,2\nQ\n'
many="G\n20\n14\n30\n0\n1000\n$(printf 'R%.0s' {1..500})MQ\n"

pids=()
names=()
check() {  # name input [VAR=VALUE...]
    local name=$1 input=$2
    shift 2
    (
        printf "$input" | env "$@" valgrind -q --error-exitcode=99 --leak-check=full \
            --errors-for-leak-kinds=definite,indirect --log-file="$name.log" "$program" >/dev/null 2>&1
        [[ $? -ne 99 && ! -s "$name.log" ]]
    ) &
    pids+=($!)
    names+=("$name")
}

check every-tool "$every_tool"
check division 'E\n0\n'
check overflow-A 'A\n1E38\n0\n0\n'
check overflow-B 'B\n1E38\n0\n0\n'
check overflow-D 'D\n1E38\n0\n0\n'
check overflow-E 'E\n1E-37\n1E10\n'
check overflow-G 'G\n20\n1E38\n0\n0\n1000\n' ORBWORKS_PRINTER=/dev/null
check overflow-H 'H\n20\n1E38\n0\n0\n1000\n' ORBWORKS_PRINTER=/dev/null
check overflow-I 'I\n1E35\n0\n0\n'
check overflow-J 'J\n0\n0\n0\n3E38\n0\n'
check unavailable "$many" ORBWORKS_PRINTER="$work/no/such/folder"
check out-of-paper "$many" ORBWORKS_PRINTER=/dev/full
check device-fault "$many" "ORBWORKS_PRINTER=|true"
check timeout "$many" "ORBWORKS_PRINTER=|exec sleep 3" ORBWORKS_PRINTER_TIMEOUT_MS=200
check io-error "$many" ORBWORKS_PRINTER=/proc/self/clear_refs
check input-lost 'A\n1\n'

failures=0
for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}"; then
        echo "FAIL: ${names[$i]}"
        cat "${names[$i]}.log"
        failures=$((failures + 1))
    fi
done
[[ $failures -eq 0 ]] && echo "ok: ${#names[@]} sessions clean"
