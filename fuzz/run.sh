#!/usr/bin/env bash
# Runs every fuzz target: first its saved corpus (each input once), then a
# fuzzing run from that corpus, of one of two kinds:
#   --runs N [--seed S]  N inputs from seed S (1 when not given), the same
#                        inputs on every machine and every run: what CI does,
#                        so that a finding shows in the session that looks
#                        for it, not at random in a later run (display_fuzz,
#                        which draws whole screens for each input, runs N/10);
#   SECONDS              as many inputs as SECONDS allow, from a seed of the
#                        moment: for exploring longer (make fuzz).
# New inputs go to a scratch folder, emptied first; the saved corpus is not
# changed. A crash, a failed check or an input that runs over 10 s fails the
# run; the input is kept under the build folder and named in the output.
# Usage: bash fuzz/run.sh BUILD_DIR (SECONDS | --runs N [--seed S]) [TARGET...]
set -uo pipefail
build=$1
shift
runs= seed=1 seconds=
if [ "${1:-}" = --runs ]; then
    runs=$2
    shift 2
    if [ "${1:-}" = --seed ]; then
        seed=$2
        shift 2
    fi
else
    seconds=$1
    shift
fi
declare -A slowness=([display_fuzz]=10)
# The same inputs need the same addresses too: libFuzzer learns from the
# values its targets compare, pointers among them. Without address
# randomisation where the system allows it.
fixed=()
if [ -n "$runs" ] && setarch "$(uname -m)" -R true 2>/dev/null; then
    fixed=(setarch "$(uname -m)" -R)
elif [ -n "$runs" ]; then
    echo "fuzz: addresses stay random here (setarch -R refused); runs may differ"
fi
here="$(cd "$(dirname "$0")" && pwd)"
targets=("$@")
if ((${#targets[@]} == 0)); then
    for source in "$here"/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

failed=()
for target in "${targets[@]}"; do
    bin="$build/fuzz/$target"
    corpus="$here/corpus/$target"
    work="$build/fuzz-work/$target"
    rm -rf "$work/new"
    mkdir -p "$work/new" "$work/found"
    echo "== $target: saved corpus"
    if ! "$bin" -timeout=10 -artifact_prefix="$work/found/" "$corpus"/* >"$work/corpus.log" 2>&1; then
        tail -n 30 "$work/corpus.log"
        failed+=("$target (saved corpus)")
        continue
    fi
    if [ -n "$runs" ]; then
        budget=(-runs=$((runs / ${slowness[$target]:-1})) -seed="$seed" -reload=0)
    else
        budget=(-max_total_time="$seconds")
    fi
    echo "== $target: ${budget[*]}"
    if ! "${fixed[@]}" "$bin" "${budget[@]}" -timeout=10 -max_len=4096 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$work/found/" "$work/new" "$corpus" >"$work/fuzz.log" 2>&1; then
        tail -n 40 "$work/fuzz.log"
        failed+=("$target (see $work/found)")
        continue
    fi
    grep -E '^stat::number_of_executed_units' "$work/fuzz.log" | sed 's/^/   /'
done

if ((${#failed[@]})); then
    printf 'FAILED: %s\n' "${failed[@]}"
    exit 1
fi
echo "fuzz: all targets ok"
