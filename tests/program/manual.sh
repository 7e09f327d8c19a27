#!/usr/bin/env bash
# The manual page renders without a single warning, and it covers what a
# user looks for: the sections, every tool of the menu, the printer setting, the
# screen it needs, the terminal's stand-ins for the PC's watched keys, the
# exit statuses and the files, named below the install prefix.
set -euo pipefail
page="$(cd "$(dirname "$0")/../.." && pwd)/man/orbworks.1"
source "$(dirname "$0")/lib/menu.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"

errfile=$(mktemp); trap 'rm -f "$errfile"' EXIT
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 MAN_KEEP_FORMATTING= man --warnings -l "$page" 2>"$errfile" | col -b) \
    || fail "man -l failed"
errors=$(cat "$errfile")
# The same without line breaks inside paragraphs, to look for phrases.
paragraphs=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$page" 2>/dev/null | col -b)
[ -z "$errors" ] || fail "man -l warns: $errors"

for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS SCREEN PRINTER "STREAM MODE AND SCRIPTING" \
               "BATCH COMMANDS" "EXIT STATUS" ENVIRONMENT FILES EXAMPLES COPYRIGHT; do
    grep -qx "$section" <<<"$rendered" || fail "no section $section"
done
# Every tool of the menu, as its menu line names it ("F. FORECST").
while read -r tool; do
    grep -qx "       $tool" <<<"$rendered" || fail "tool $tool not described"
done < <(menu | sed -nE 's/^([A-Z]\. [A-Z]+)-.*/\1/p')
for text in "ORBWORKS_PRINTER=/dev/usb/lp0" "ORBWORKS_PRINTER='|lp -o raw'" "LPT1.PRN" \
            "printf 'F\\n0\\n3000\\nM\\nQ\\n' | orbworks" "printf 'x\\0Kq\\n' | orbworks" \
            'for orbit in $(seq 3000 3009); do orbworks forecst 0 "$orbit"; done' \
            "at least 80 columns and 24 lines" "A terminal of exactly 24 lines" "Ctrl+Break, Ctrl+ScrollLock (Ctrl+G)" "Pause, Ctrl+NumLock (Ctrl+^)" \
            "Ctrl+PrtSc (Ctrl+L)" "prefix/share/doc/orbworks/README.md" "MIT licence"; do
    grep -qF -- "$text" <<<"$paragraphs" || fail "manual lacks: $text"
done
for status in 0 1 2 129 130 131 141 143 128+n; do
    grep -qE "^       ${status//+/\\+} +[A-Z]" <<<"$rendered" || fail "exit status $status not described"
done
# Backspace at the start of an entry takes the character under the cursor.
grep -A1 -x '       Backspace' <<<"$paragraphs" | grep -q 'left of the cursor; at the start of the entry, the character under the cursor' \
    || fail "Backspace at the start of an entry is not described"
# Paths hold for every install, not only for the Debian package.
files=$(sed -n '/^FILES$/,/^[A-Z]/p' <<<"$rendered")
grep -q '/usr/share' <<<"$files" && fail "FILES names a path of one install: $files"

echo "manual page renders cleanly"
