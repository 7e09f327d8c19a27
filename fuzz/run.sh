#!/usr/bin/env bash
# Runs every fuzz target: first its saved corpus (each input once), then a
# fuzzing run of the given seconds from that corpus. New inputs go to a
# scratch folder; the saved corpus is not changed. A crash, a failed check
# or an input that runs over 10 s fails the run; the input is kept under
# the build folder and named in the output.
# Usage: bash fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
set -uo pipefail
build=$1
seconds=$2
shift 2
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
    mkdir -p "$work/new" "$work/found"
    echo "== $target: saved corpus"
    if ! "$bin" -timeout=10 -artifact_prefix="$work/found/" "$corpus"/* >"$work/corpus.log" 2>&1; then
        tail -n 30 "$work/corpus.log"
        failed+=("$target (saved corpus)")
        continue
    fi
    echo "== $target: ${seconds}s"
    if ! "$bin" -max_total_time="$seconds" -timeout=10 -max_len=4096 -rss_limit_mb=2048 -print_final_stats=1 \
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
