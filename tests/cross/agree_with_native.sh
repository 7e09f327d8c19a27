#!/usr/bin/env bash
# Every tool of a program built for another machine gives what the x86-64
# program gives: for each case of agree_cases.awk, the same standard output,
# standard error, exit status and printer file, byte for byte.
# Usage: agree_with_native.sh NATIVE-PROGRAM OTHER-PROGRAM [JOBS]
# Ends with "agree: N passed, N failed"; each case that differs is a FAIL
# line with its case and the first difference.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
native=$(realpath "$1")
other=$(realpath "$2")
jobs=${3:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v runs="${AGREE_RUNS:-24}" -f "$here/agree_cases.awk" >"$work/cases.txt"

# Runs case number N of cases.txt with PROGRAM in folder DIR: out, err,
# status and, if the program printed, LPT1.PRN there.
run_case() {  # PROGRAM DIR N
    local kind rest
    mkdir -p "$2" && cd "$2" || return
    read -r kind rest < <(sed -n "$3p" "$work/cases.txt")
    unset ORBWORKS_PRINTER
    if [ "$kind" = batch ]; then
        # shellcheck disable=SC2086 # the arguments are words of the case
        "$1" $rest </dev/null >out 2>err
    else
        printf "$rest" | "$1" >out 2>err
    fi
    echo $? >status
}
export -f run_case
export work native other

count=$(wc -l <"$work/cases.txt")
seq 1 "$count" | xargs -P "$jobs" -I{} bash -c \
    'run_case "$native" "$work/native/{}" {}; run_case "$other" "$work/other/{}" {}'

passed=0 failed=0
for ((n = 1; n <= count; n++)); do
    if diff -r "$work/native/$n" "$work/other/$n" >"$work/diff" 2>&1; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: agree case $n: $(sed -n "${n}p" "$work/cases.txt")"
        head -n 20 "$work/diff"
    fi
done
echo "agree: $passed passed, $failed failed"
((failed == 0))
