#!/usr/bin/env bash
# The command line of the real program: --help and --version on standard
# output with status 0, anything else refused on standard error with status 2,
# and no arguments the interactive program through a pipe.
set -uo pipefail
orbworks=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

run() {  # run ARGS...: sets status, out, err
    "$orbworks" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null
    status=$?
    out=$(cat "$tmp/out"; echo .); out=${out%.}
    err=$(cat "$tmp/err"; echo .); err=${err%.}
}

run --help
[ $status = 0 ] && [ -z "$err" ] || fail "--help: status $status, stderr '$err'"
[[ $out == "Usage: orbworks"$'\n'* ]] || fail "--help does not start with the usage"
for text in ORBWORKS_PRINTER "130  after a break"; do
    [[ $out == *"$text"* ]] || fail "--help lacks '$text'"
done

run --version
[ $status = 0 ] && [ -z "$err" ] || fail "--version: status $status, stderr '$err'"
[[ $out =~ ^orbworks\ [0-9]+\.[0-9]+\.[0-9]+$'\n'$ ]] || fail "--version says '$out'"

for args in "-h x" "--bogus" "F" "--version --help" "-"; do
    # shellcheck disable=SC2086
    run $args
    [ $status = 2 ] || fail "'$args': status $status"
    [ -z "$out" ] || fail "'$args' wrote on standard output: $out"
    [[ $err == orbworks:*$'\n' && $err != *$'\n'*$'\n'* ]] || fail "'$args': not one line on stderr: '$err'"
done

# Output that cannot be written is a fault, not a silent success.
if [ -w /dev/full ]; then
    "$orbworks" --help >/dev/full 2>/dev/null
    [ $? = 1 ] || fail "--help into a full device did not fail"
fi

# No arguments: the program at its menu; a key without a character (NUL and
# the scan code of Left) moves back so that q overwrites the x.
got=$(printf 'x\0Kq\n' | "$orbworks" 2>"$tmp/err" | tail -n 2; echo "status ${PIPESTATUS[1]}")
[ "$got" = $'ENTER SELECTION: q\n\nstatus 0' ] || fail "the menu through a pipe gave: $got"
[ -z "$(cat "$tmp/err")" ] || fail "stderr: $(cat "$tmp/err")"
echo "command line served"
