#!/usr/bin/env bash
# What a scripter meets on the command line: GNU's option habits, entries
# that are nearly always a mistake refused with status 2 and nothing on
# standard output, every write error with its reason, a file at its size
# limit reported as the screen reports it, and a long series that streams.
set -u
source "$(dirname "$0")/lib/common.sh" "$1"

run() {  # run ARGS...: "status|stdout|stderr"
    "$binary" "$@" >out.txt 2>err.txt </dev/null
    echo "$?|$(cat out.txt)|$(cat err.txt)"
}

check "-h is --help" "$(run --help)" "$(run -h)"
check "--count=N is --count N" "$(run stepback --count 3 1 2 3)" "$(run stepback --count=3 1 2 3)"
case "$(run forecst --help)" in
"0|Usage: orbworks forecst [--json] [--] MA ORBIT"*"Example:"*"$ orbworks forecst 0 3000"*"DAY #:  1229"*"|") ;;
*) echo "FAIL: forecst --help: $(run forecst --help)"; fail=1 ;;
esac

# Hostile entries: the shell's unset variable, a lost argument, two numbers
# in one, a sign alone.
unset NOT_SET
check "an unset variable" "2||orbworks: unfold: decimal hours: an empty entry" "$(run unfold "${NOT_SET-}")"
check "a sign alone" "2||orbworks: forecst: MA: '-' has no digits" "$(run forecst - 3000)"
check "two numbers in one" "2||orbworks: revfind: Julian day: '14 31' has a blank inside the number" \
      "$(run revfind 1 2 3 "14 31" 128)"
check "a control character" "2||orbworks: unfold: decimal hours: Redo from start" "$(run unfold $'1\n')"

# Write errors give their reason, whatever writes.
if [ -w /dev/full ]; then
    for args in "forecst 0 3000" "--help" "--version" "forecst --help" "passlist --count 100000 0 1 2 3 3000"; do
        # shellcheck disable=SC2086
        "$binary" $args >/dev/full 2>err.txt
        check "$args >/dev/full" "1 orbworks: cannot write to standard output: No space left on device" \
              "$? $(cat err.txt)"
    done
fi

# A file at its size limit (ulimit -f, in 512-byte blocks) is "File too
# large" and status 1, as in the menu, not the end by SIGXFSZ (bash counts
# ulimit -f in blocks of 1024 bytes).
( ulimit -f 1; "$binary" stepback --count 100 1 2 3 >big.txt 2>err.txt; echo $? >status.txt )
check "ulimit -f" "1 orbworks: cannot write to standard output: File too large" "$(cat status.txt) $(cat err.txt)"
[ "$(stat -c %s big.txt)" = 1024 ] || { echo "FAIL: ulimit -f: $(stat -c %s big.txt) bytes written"; fail=1; }

# A long series streams: its memory is that of a short one. The longest
# is taken, and its first lines come out at once to a reader that then goes.
if [ -x /usr/bin/time ]; then
    rss() { /usr/bin/time -f %M "$binary" passlist --count "$1" 0 1 2 3 3000 2>&1 >/dev/null | tail -n 1; }
    short=$(rss 10) long=$(rss 1000000)
    [ "$long" -lt $((short + 2048)) ] || { echo "FAIL: --count 1000000 took $long KiB, --count 10 $short KiB"; fail=1; }
fi
check "the longest series" " 1.034167   DECIMAL HOURS" "$("$binary" stepback --count 8388608 1 2 3 | head -n 1)"
[ $fail = 0 ] && echo "batch habits hold"
exit $fail
