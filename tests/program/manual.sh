#!/usr/bin/env bash
# The manual page renders without a single warning, and it covers what a
# user looks for: the sections, the eleven tools, the printer setting and the
# exit statuses.
set -euo pipefail
page="$(cd "$(dirname "$0")/../.." && pwd)/man/orbworks.1"
fail() { echo "FAIL: $*" >&2; exit 1; }

warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"

errfile=$(mktemp); trap 'rm -f "$errfile"' EXIT
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 MAN_KEEP_FORMATTING= man --warnings -l "$page" 2>"$errfile" | col -b) \
    || fail "man -l failed"
errors=$(cat "$errfile")
[ -z "$errors" ] || fail "man -l warns: $errors"

for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS SCREEN PRINTER "STREAM MODE AND SCRIPTING" \
               "BATCH COMMANDS" "EXIT STATUS" ENVIRONMENT FILES EXAMPLES; do
    grep -qx "$section" <<<"$rendered" || fail "no section $section"
done
for tool in "A. SUMTIMES" "B. DIFTIMES" "C. UNFOLD" "D. FOLDUP" "E. PHUNIT" "F. FORECST" \
            "G. PASSLIST" "H. LOGFORM" "I. STEPBACK" "J. REVFIND" "K. ORBWORKS"; do
    grep -qx "       $tool" <<<"$rendered" || fail "tool $tool not described"
done
for text in "ORBWORKS_PRINTER=/dev/usb/lp0" "ORBWORKS_PRINTER='|lp -o raw'" "LPT1.PRN" \
            "printf 'F\\n0\\n3000\\nM\\nQ\\n' | orbworks" "printf 'x\\0Kq\\n' | orbworks" \
            'for orbit in $(seq 3000 3009); do orbworks forecst 0 "$orbit"; done'; do
    grep -qF -- "$text" <<<"$rendered" || fail "manual lacks: $text"
done
for status in 0 1 2 130; do
    grep -qE "^       $status +[A-Z]" <<<"$rendered" || fail "exit status $status not described"
done

echo "manual page renders cleanly"
