#!/usr/bin/env bash
# Whole-process figures of the real binary, each side by side with a
# yardstick in the same run:
#   start-up: the menu and Q through a pipe, against /bin/true on the same pipe;
#   session: 100,000 menu selections (every tool in turn, as in the soak
#   test), against cat of that session's own transcript, both into a pipe.
# Uses hyperfine when it is installed, else a plain timing loop.
# Usage: bash bench/process.sh [path/to/orbworks]
set -euo pipefail
program="$(realpath "${1:-build/orbworks}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
export ORBWORKS_PRINTER=/dev/null

cycle='A\n1\n30\n0\n2\n45\n30\nxb\n1\n0\n0\n2\n30\n0\nxC\n1.1\nxd\n1\n1\n1\nxE\n2\n256\nx'\
'f\n0\n3000\nPR128\n3000\nPMG\n20\n14\n30\n0\n1000\nRMh\n20\n1\n50\n0\n1234.5\nrm'\
'I\n2\n0\n0\nNNR1\n0\n0\nMj\n12\n0\n0\n40\n0\nR3\n27\n15\n45\n128\nMK\nM'\
'x\n\nL\n1\nAB\nQQ\nZ\nk k\n"Q "\n'
# The same 20 selections without printing: G and H give way to C and D, F prints no ticket.
screen_cycle='A\n1\n30\n0\n2\n45\n30\nxb\n1\n0\n0\n2\n30\n0\nxC\n1.1\nxd\n1\n1\n1\nxE\n2\n256\nx'\
'f\n0\n3000\nR128\n3000\nMC\n2.5\nxD\n2\n0\n0.5\nx'\
'I\n2\n0\n0\nNNR1\n0\n0\nMj\n12\n0\n0\n40\n0\nR3\n27\n15\n45\n128\nMK\nM'\
'x\n\nL\n1\nAB\nQQ\nZ\nk k\n"Q "\n'
for ((i = 0; i < 5000; i++)); do printf "$cycle"; done >session.txt
for ((i = 0; i < 5000; i++)); do printf "$screen_cycle"; done >screen_session.txt
printf 'Q\n' | tee -a session.txt >>screen_session.txt
"$program" <session.txt >transcript.txt
"$program" <screen_session.txt >screen_transcript.txt
echo "session: $(stat -c %s session.txt) bytes typed, transcript $(stat -c %s transcript.txt) bytes"
echo "screen-only session: transcript $(stat -c %s screen_transcript.txt) bytes"

if command -v hyperfine >/dev/null; then
    hyperfine --warmup 20 --runs 300 "printf 'Q\\n' | $program" "printf 'Q\\n' | /bin/true"
    hyperfine --warmup 1 --runs 10 "$program <session.txt | cat >/dev/null" "cat transcript.txt | cat >/dev/null"
    hyperfine --warmup 1 --runs 10 "$program <screen_session.txt | cat >/dev/null" "cat screen_transcript.txt | cat >/dev/null"
else
    timed() {  # runs command
        local start end
        start=$(date +%s%N)
        for ((i = 0; i < $1; i++)); do bash -c "$2"; done
        end=$(date +%s%N)
        echo "$2: $(((end - start) / $1 / 1000)) us per run"
    }
    timed 300 "printf 'Q\\n' | $program >/dev/null"
    timed 300 "printf 'Q\\n' | /bin/true"
    timed 10 "$program <session.txt | cat >/dev/null"
    timed 10 "cat transcript.txt | cat >/dev/null"
    timed 10 "$program <screen_session.txt | cat >/dev/null"
    timed 10 "cat screen_transcript.txt | cat >/dev/null"
fi
