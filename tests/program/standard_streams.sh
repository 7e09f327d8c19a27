#!/usr/bin/env bash
# The standard descriptors as a hostile caller leaves them: closed at start
# (the program's own pipes and files must not take their numbers), a full
# device, a reader that goes away, an input that cannot be read. A closed
# input is the end of input, an input that fails is named with status 1; a
# closed pipe ends quietly with status 141, as a filter does; any other
# write error is named on standard error with status 1.
set -u
source "$(dirname "$0")/lib/common.sh" "$1"

# Each case has 10 s; a program that waits on its own pipe is cut off (124).
limit() { timeout -k 2 10 "$@"; }

out=$(limit "$binary" <&- 2>err.txt; echo "rc=$?")
check "closed input is the end of input at the menu" "${menu}ENTER SELECTION: 
rc=0" "$out"
check "closed input: nothing on standard error" "" "$(cat err.txt)"

limit "$binary" <&- >&- 2>err.txt; rc=$?
check "closed input and output: status" 0 "$rc"
check "closed input and output: nothing on standard error" "" "$(cat err.txt)"

out=$(printf 'Q\n' | limit "$binary" 2>&-; echo "rc=$?")
check "closed standard error" "${menu}ENTER SELECTION: Q

rc=0" "$out"

# With standard error closed, a printer command gets no descriptor 2 of the
# program's: its messages cannot land in the transcript.
printf 'F\n0\n3000\nPM\nQ\n' | ORBWORKS_PRINTER='|cat >ticket.prn; echo oops >&2' limit "$binary" >out.txt 2>&-
grep -q oops out.txt && { echo "FAIL: the printer command wrote into the transcript"; fail=1; }

# An input that cannot be read is not the end of input: the reason, and
# status 1, after the screen as far as it got (a directory; a descriptor
# open for writing only, which fails every read).
for case in "/tmp:Is a directory" "write-only:Bad file descriptor"; do
    if [ "${case%%:*}" = /tmp ]; then
        out=$(limit "$binary" </tmp 2>err.txt; echo "rc=$?")
    else
        out=$(limit "$binary" 0>>input.txt 2>err.txt; echo "rc=$?")
    fi
    check "unreadable input (${case%%:*}): transcript and status" "${menu}ENTER SELECTION: rc=1" "$out"
    check "unreadable input (${case%%:*}): message" "orbworks: cannot read standard input: ${case#*:}" "$(cat err.txt)"
done

# A device that is full: the reason, and status 1.
printf 'Q\n' | limit "$binary" >/dev/full 2>err.txt; rc=$?
check "full output: status" 1 "$rc"
check "full output: message" "orbworks: cannot write to standard output: No space left on device" "$(cat err.txt)"
# The same while keys are typed ahead: the transcript goes out in pieces of
# 64 KiB as lines end, and the first piece fails.
yes $'K\nM' | head -n 20000 | limit "$binary" >/dev/full 2>err.txt; rc=${PIPESTATUS[2]}
check "full output, typed ahead: status" 1 "$rc"
check "full output, typed ahead: message" "orbworks: cannot write to standard output: No space left on device" "$(cat err.txt)"

# A reader that stops reading: quiet, status 141, in the menu loop and
# between the information screen and the menu alike.
for input in M $'K\nM'; do
    yes "$input" | limit "$binary" 2>err.txt | head -c100 >/dev/null
    rc=${PIPESTATUS[1]}
    check "closed pipe after '$input': status" 141 "$rc"
    check "closed pipe after '$input': nothing on standard error" "" "$(cat err.txt)"
done
exit $fail
