#!/usr/bin/env bash
# Runs one built target's tests under qemu-user and writes its tally
# ("PASSED FAILED SKIPPED") to DIR/tally; every failure is a line that starts with FAIL.
#   the unit tests, in RUNS shards at once;
#   the program tests that drive the program through pipes and files, with
#   DIR/run-orbworks as the program;
#   the comparison of every tool's results with the x86-64 program.
# Usage: run-target.sh TARGET DIR NATIVE-PROGRAM RUNS
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
arch=$1 dir=$2 native=$3 runs=$4
program=$dir/run-orbworks
source "$root/scripts/cross/targets.sh"
qemu=("$(target_qemu "$arch")" -L "/usr/$(target_triplet "$arch")")
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The comparison of the x87 type with the portable arithmetic, a twentieth
# of its cases: the emulated x87 is some twenty times slower than the real one.
export ORBWORKS_DIFFERENTIAL_ROUNDS=0.05
passed=0 failed=0 skipped=0

# The build carries the formulas in the type meant for the machine (the
# comparison of the two types exists only where the x87 type is used).
if "${qemu[@]}" "$dir/tests/orbworks_tests" --gtest_list_tests --gtest_filter='ExtendedDifferential.*' |
    grep -q OperationsAndStoresAgree; then
    arithmetic=x87
else
    arithmetic=portable
fi
if [ "$arithmetic" = "$(target_arithmetic "$arch")" ]; then
    passed=$((passed + 1))
else
    echo "FAIL: the formulas use the $arithmetic arithmetic, not the $(target_arithmetic "$arch") one"
    failed=$((failed + 1))
fi

# The terminal tests (tests/program/terminal_*.sh, printer_break.sh) are left
# out: they drive a pseudo-terminal and tmux with waits made for a native
# program, and what they check (key decoding, terminfo strings, screen
# drawing) runs here in process through the unit tests. So are the soak,
# valgrind and slow-printer runs and the checks of the documents, which do
# not depend on the machine.
program_tests=(tool_cases stream_mode stream_stand_ins stream_waiting batch batch_habits command_line
               time_tools anomaly_tools printed_tools faults settings standard_streams
               printer_faults printer_commands printer_paths)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

phase=$SECONDS
left_out=$(target_left_out "$arch")
for ((i = 0; i < runs; i++)); do
    mkdir -p "$scratch/shard$i"
    (cd "$scratch/shard$i" && GTEST_TOTAL_SHARDS=$runs GTEST_SHARD_INDEX=$i timeout 1200 \
        "${qemu[@]}" "$dir/tests/orbworks_tests" --gtest_brief=1 ${left_out:+--gtest_filter=-$left_out} \
        >"$scratch/shard$i.log" 2>&1
     echo $? >"$scratch/shard$i.rc") &
done
wait
# The brief output names each failed test on a line of its own and ends with
# the counts of those passed and skipped; a shard without that end crashed.
for ((i = 0; i < runs; i++)); do
    log=$scratch/shard$i.log
    cat "$log"
    n=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\.$/\1/p' "$log")
    s=$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\{0,1\}\.$/\1/p' "$log")
    f=$(grep '^\[  FAILED  \] [A-Za-z]' "$log" | sed 's/ (.*//' | sort -u | wc -l)
    grep '^\[  FAILED  \] [A-Za-z]' "$log" | sed 's/^\[  FAILED  \] /FAIL: unit test /; s/ (.*//' | sort -u
    passed=$((passed + ${n:-0}))
    skipped=$((skipped + ${s:-0}))
    failed=$((failed + f))
    if ! grep -q '^\[==========\] .* ran\.' "$log"; then
        echo "FAIL: unit test shard $i ended with status $(cat "$scratch/shard$i.rc") before its summary"
        failed=$((failed + 1))
    fi
done

echo "== unit tests: $((SECONDS - phase)) s"
phase=$SECONDS

run_program_test() {  # NAME: one program test, its output in a log of its own
    local status=0
    timeout 900 bash "$root/tests/program/$1.sh" "$program" >"$scratch/$1.log" 2>&1 || status=$?
    echo "$status" >"$scratch/$1.rc"
}
export -f run_program_test
export root program scratch
printf '%s\n' "${program_tests[@]}" | xargs -P "$runs" -I{} bash -c 'run_program_test {}'
for name in "${program_tests[@]}"; do
    echo "== program.$name"
    cat "$scratch/$name.log"
    if [ "$(cat "$scratch/$name.rc" 2>/dev/null)" = 0 ]; then
        passed=$((passed + 1))
    else
        echo "FAIL: program.$name"
        failed=$((failed + 1))
    fi
done

echo "== program tests: $((SECONDS - phase)) s"
phase=$SECONDS
echo "== the same results as the x86-64 program"
bash "$root/tests/cross/agree_with_native.sh" "$native" "$program" "$runs" >"$scratch/agree.log" 2>&1
cat "$scratch/agree.log"
read -r p f < <(sed -n 's/^agree: \([0-9]*\) passed, \([0-9]*\) failed$/\1 \2/p' "$scratch/agree.log")
passed=$((passed + ${p:-0}))
failed=$((failed + ${f:-1}))

echo "== comparison: $((SECONDS - phase)) s"
echo "$passed $failed $skipped" >"$dir/tally"
