#!/usr/bin/env bash
# LPT1 through the real program: a printer that cannot be opened and a full
# device stop the program with the fatal report and status 1; a printing
# command gets exactly the bytes that the default file gets.
set -euo pipefail
program="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# Menu item G prints its heading as soon as the entries are made.
session='G\n20\n14\n30\n0\n1000\nRMQ\n'
failures=0

check_fault() {  # setting, expected last transcript line
    local status=0
    printf "$session" | ORBWORKS_PRINTER="$1" "$program" >screen.txt 2>errors.txt || status=$?
    local last
    last="$(tail -n 1 screen.txt)"
    if [[ $status -ne 1 || "$last" != "$2" || -s errors.txt ]]; then
        echo "ORBWORKS_PRINTER=$1: status $status, last line:"
        echo "  [$last]"
        echo "expected status 1 and:"
        echo "  [$2]"
        cat errors.txt
        failures=$((failures + 1))
    fi
}

check_fault "$work/no-such-folder/LPT1.PRN" "Device unavailable in line 70 of module ORBWORKS at address 0000:0046"
check_fault /dev/full "Out of paper in line 70 of module ORBWORKS at address 0000:0046"
check_fault "|" "Device unavailable in line 70 of module ORBWORKS at address 0000:0046"

# The default file and a command that writes what it reads get the same bytes.
unset ORBWORKS_PRINTER
printf "$session" | "$program" >screen.txt
printf "$session" | ORBWORKS_PRINTER="|cat > 'piped out.prn'" "$program" >screen.txt
if [[ ! -s LPT1.PRN ]] || ! cmp -s LPT1.PRN "piped out.prn"; then
    echo "the printing command did not get the bytes of LPT1.PRN"
    failures=$((failures + 1))
fi

[[ $failures -eq 0 ]] && echo "ok"
