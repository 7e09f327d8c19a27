#!/usr/bin/env bash
# Settings from the environment: a value that breaks its rule is refused at
# start, naming the variable and the value, with status 2 and nothing else
# done (no screen, no printer file). A good value is taken.
set -u
source "$(dirname "$0")/lib/common.sh" "$1"

fail=0
for value in abc -5 0 300ms ' 300' 12345678901234567890; do
    printf 'F\n0\n3000\nPM\nQ\n' | ORBWORKS_PRINTER_TIMEOUT_MS="$value" "$binary" >out.txt 2>err.txt
    rc=$?
    expected="orbworks: ORBWORKS_PRINTER_TIMEOUT_MS='$value': not a whole number of milliseconds from 1 to 3600000"
    if [ $rc != 2 ] || [ "$(cat err.txt)" != "$expected" ] || [ -s out.txt ] || [ -e LPT1.PRN ]; then
        echo "FAIL: ORBWORKS_PRINTER_TIMEOUT_MS='$value': status $rc, stderr [$(cat err.txt)], $(wc -c <out.txt) bytes out"
        fail=1
    fi
done

printf 'F\n0\n3000\nPM\nQ\n' | ORBWORKS_PRINTER_TIMEOUT_MS=300 "$binary" >out.txt 2>err.txt
rc=$?
if [ $rc != 0 ] || [ -s err.txt ] || [ ! -s LPT1.PRN ]; then
    echo "FAIL: a good timeout: status $rc, stderr [$(cat err.txt)]"
    fail=1
fi
exit $fail
