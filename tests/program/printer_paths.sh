#!/usr/bin/env bash
# Hostile printer paths. Nothing is ever created in /dev, however the path
# is written (the folder is judged as it resolves, not as it is spelt), and
# nothing is created through a link that points at nothing. The default
# file LPT1.PRN is never written through a link: a link planted under that
# name is refused and named, the file it points at untouched. A path the
# user names may be a link to a file that is there, as to a device.
set -u
source "$(dirname "$0")/lib/common.sh" "$1"

session='F\n0\n3000\nPM\nQ\n'
report='Device unavailable in line 60 of module ORBWORKS at address 0000:003C'
probe="orbworks_probe_lp_$$"
dots=$(printf '../%.0s' {1..40})  # more than the depth of any folder: up to the root

# Runs the session with ORBWORKS_PRINTER=$1 (unset when "-"); $status, out.txt, err.txt.
run_with() {
    if [ "$1" = - ]; then
        printf "$session" | "$binary" >out.txt 2>err.txt
    else
        printf "$session" | ORBWORKS_PRINTER="$1" "$binary" >out.txt 2>err.txt
    fi
    status=$?
}

ln -s "/dev/$probe" dangling-into-dev
ln -s /dev dev-folder
ln -s "$work/no-such-file" dangling
for place in "//dev/$probe" "/./dev/$probe" "/dev/../dev/$probe" "$dots/dev/$probe" "${dots}dev/$probe" \
             dangling-into-dev "dev-folder/$probe" "/dev//$probe" dangling; do
    run_with "$place"
    if [ $status != 1 ] || [ "$(tail -n 1 out.txt)" != "$report" ] || [ -s err.txt ]; then
        echo "FAIL: ORBWORKS_PRINTER=$place: status $status, last line [$(tail -n 1 out.txt)], [$(cat err.txt)]"
        fail=1
    fi
    if [ -e "/dev/$probe" ] || [ -e no-such-file ]; then
        echo "FAIL: ORBWORKS_PRINTER=$place created $(ls -l "/dev/$probe" no-such-file 2>/dev/null)"
        rm -f "/dev/$probe" no-such-file
        fail=1
    fi
done

# A device that is there is printed to, however its path is written.
run_with "/./dev/../dev/null"
check "/./dev/../dev/null: status" 0 "$status"

# The default file as a link: refused, named on standard error, status 1.
printf 'keep me\n' > target.txt
ln -s target.txt LPT1.PRN
run_with -
check "LPT1.PRN a link: status" 1 "$status"
check "LPT1.PRN a link: last line" "$report" "$(tail -n 1 out.txt)"
check "LPT1.PRN a link: message" \
    "orbworks: LPT1.PRN is a symbolic link, which the default printer file may not be (ORBWORKS_PRINTER can name the place it points to)" \
    "$(cat err.txt)"
check "LPT1.PRN a link: the file it points at" "keep me" "$(cat target.txt)"
# Also a link to nothing, and a link to a device.
for to in "$work/nothing-here" /dev/null; do
    rm LPT1.PRN
    ln -s "$to" LPT1.PRN
    run_with -
    check "LPT1.PRN a link to $to: status" 1 "$status"
done
[ -e nothing-here ] && { echo "FAIL: created through the default file's link"; fail=1; }

# Named by the user, a link is followed to the file that is there.
run_with "$work/LPT1.PRN"  # now a link to /dev/null
check "a named link to /dev/null: status" 0 "$status"
ln -s target.txt named-link
run_with named-link
check "a named link: status" 0 "$status"
[ "$(head -n 1 target.txt)" = "keep me" ] && [ "$(wc -c < target.txt)" -gt 8 ] ||
    { echo "FAIL: a named link: the ticket did not reach the file it points at"; fail=1; }

# A plain default file is still made and appended to.
rm LPT1.PRN
run_with -
run_with -
check "LPT1.PRN: status" 0 "$status"
[ -f LPT1.PRN ] && [ ! -L LPT1.PRN ] && [ "$(grep -c 'ORBIT' LPT1.PRN)" = 2 ] ||
    { echo "FAIL: LPT1.PRN not made and appended to"; fail=1; }
exit $fail
