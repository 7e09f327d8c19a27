#!/usr/bin/env bash
# Soak: 100,000 menu selections through the real program on a pipe, every
# tool in turn with its entries and key presses (5,000 cycles of 20
# selections: the eleven tools, then nine entries that match nothing). The
# transcript must be the first menu, then one cycle's block repeated, then
# the end; the printer file one cycle's printout repeated; and the peak
# memory no more than 1 MiB above that of a run of 1,000 selections. (The
# peak of one and the same run varies by a few hundred KiB; one small
# allocation kept per selection would add more than 3 MiB.)
# Usage: bash soak.sh path/to/orbworks   (SOAK_CYCLES=n for another length)
set -euo pipefail
program="$(realpath "$1")"
source "$(dirname "$0")/lib/menu.sh"
cycles=${SOAK_CYCLES:-5000}
small=50
# Under AddressSanitizer the memory of a run says nothing about the program
# (shadow memory, quarantine) and everything is slower: a shorter session,
# transcript and printout checked, no memory comparison.
sanitized=0
if grep -q -a __asan_init "$program"; then
    sanitized=1
    cycles=${SOAK_CYCLES:-500}
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
unset ORBWORKS_PRINTER

cycle='A\n1\n30\n0\n2\n45\n30\nx'\
'b\n1\n0\n0\n2\n30\n0\nx'\
'C\n1.1\nx'\
'd\n1\n1\n1\nx'\
'E\n2\n256\nx'\
'f\n0\n3000\nPR128\n3000\nPM'\
'G\n20\n14\n30\n0\n1000\nRM'\
'h\n20\n1\n50\n0\n1234.5\nrm'\
'I\n2\n0\n0\nNNR1\n0\n0\nM'\
'j\n12\n0\n0\n40\n0\nR3\n27\n15\n45\n128\nM'\
'K\nM'\
'x\n\n'"$(not_a_tool)"'\n1\nAB\nQQ\nZ\nk k\n"Q "\n'

session() {  # cycles: the typed input
    local i
    for ((i = 0; i < $1; i++)); do printf "$cycle"; done
    printf 'Q\n'
}

# One cycle gives the pieces: the first menu, the cycle's block, the end.
session 1 | "$program" >one.txt
mv LPT1.PRN one.prn
end_text=$'ENTER SELECTION: Q\n\n'
menu_lines=23
head -n $menu_lines one.txt >start.txt
total=$(stat -c %s one.txt)
start=$(stat -c %s start.txt)
if [[ "$(tail -c ${#end_text} one.txt)" != "${end_text%$'\n\n'}" ]]; then
    echo "one cycle does not end with the Q selection"; exit 1
fi
tail -c +$((start + 1)) one.txt | head -c $((total - start - ${#end_text})) >block.txt
grep -q '29.99954 SECONDS' block.txt  # the cycle ran its tools
grep -q 'TRUE ORBIT#:' block.txt

repeat() {  # file count: the file's bytes count times
    local text i
    IFS= read -r -d '' text <"$1" || true
    for ((i = 0; i < $2; i++)); do printf '%s' "$text"; done
}
expected() {  # cycles
    cat start.txt
    repeat block.txt "$1"
    printf '%s' "$end_text"
}

peak() {  # cycles: runs the session, checks transcript and printout, prints the peak memory in KiB
    rm -f LPT1.PRN
    session "$1" >input.txt
    /usr/bin/time -f %M -o mem.txt "$program" <input.txt | cmp - <(expected "$1") >&2
    cmp LPT1.PRN <(repeat one.prn "$1") >&2
    tail -n 1 mem.txt
}

if ((sanitized)); then
    peak "$cycles" >/dev/null
    echo "ok ($((cycles * 20)) selections, sanitized build: memory not compared)"
    exit 0
fi
small_kib=$(peak $small)
big_kib=$(peak "$cycles")
echo "peak memory: $((small * 20)) selections ${small_kib} KiB, $((cycles * 20)) selections ${big_kib} KiB"
if ((big_kib > small_kib + 1024)); then
    echo "memory grows with the number of selections"
    exit 1
fi
echo "ok"
