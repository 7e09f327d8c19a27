#!/usr/bin/env bash
# The README and the manual page tell the same story: both list the same
# editing and watched keys, the same environment variables and the same
# exit statuses. The batch commands of docs/batch.md and of the manual are
# the program's own (its --help, made from the tool list, and the menu's
# letters), and the JSON keys of docs/batch.md are those the tests of each
# command expect (tests/tools/<command>/json_keys). The lists are read from the two documents themselves, so
# whatever is added to one must be added to the other. Each document also
# lists every variable and status that it mentions elsewhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
readme="$root/README.md"
page="$root/man/orbworks.1"
batch_doc="$root/docs/batch.md"
binary=$1
source "$root/tests/program/lib/menu.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Column COLUMN of the rows of the first table below the heading HEADING
# (the heading line exactly, "## Keys"); "\|" in a cell is a bar.
readme_column() {
    awk -v heading="$1" -v column="$2" '
        $0 == heading { on = 1; next }
        on && /^#/ { exit }
        on && /^\|/ { rows++
                      if (rows > 2) { gsub(/\\\|/, "\001"); split($0, cell, "|"); c = cell[column + 1]
                                      gsub("\001", "|", c); print c } next }
        on && rows { exit }' "$readme"
}


# The text of the tags (the line after each .TP) of the manual's part that
# starts with the request line START (".SH ENVIRONMENT"), up to the next
# .SH or .SS. Font requests are undone: .B and .I join their arguments with
# blanks, the alternating ones (.BR, .IB, ...) without.
manual_tags() {
    awk -v start="$1" '
        function arguments(line, joiner,    out, word, n, i, c, quoted) {
            out = ""; word = ""; n = 0; quoted = 0
            for (i = 1; i <= length(line); i++) {
                c = substr(line, i, 1)
                if (c == "\"") { quoted = !quoted; continue }
                if (c == " " && !quoted) { if (word != "") { out = out (n++ ? joiner : "") word; word = "" } continue }
                word = word c
            }
            if (word != "") out = out (n++ ? joiner : "") word
            return out
        }
        $0 == start { on = 1; next }
        on && /^\.S[HS] / { exit }
        on && tag { tag = 0
                    line = $0
                    if (match(line, /^\.[BI] /)) line = arguments(substr(line, 4), " ")
                    else if (match(line, /^\.[BIR][BIR] /)) line = arguments(substr(line, 5), "")
                    gsub(/\\f[BIRP]/, "", line); gsub(/\\e/, "\\", line); gsub(/\\-/, "-", line)
                    gsub(/\\\(co/, "(c)", line)
                    print line }
        on && /^\.TP/ { tag = 1 }' "$page"
}

# Key names out of a list such as "Left, Right (also Ctrl+], Ctrl+\)" or
# "F1 to F12": one name a line; pieces of prose are not names.
key_names() {
    sed -e 's/\\\\/\\/g; s/\\\*/*/g; s/\*\*//g; s/`//g; s/(also /(/g' -e 's/ to /,/g' | tr ',()' '\n\n\n' |
        sed -e 's/^ *//; s/ *$//; s/  */ /g' | grep -E '^([^ ]+|a character key|any other key)$' || true
}

same() {  # same WHAT README_LIST MANUAL_LIST
    local what=$1 in_readme in_manual
    in_readme=$(sort -u <<<"$2" | sed '/^$/d')
    in_manual=$(sort -u <<<"$3" | sed '/^$/d')
    [ -n "$in_readme" ] || fail "no $what found in the README"
    [ -n "$in_manual" ] || fail "no $what found in the manual"
    [ "$in_readme" = "$in_manual" ] || fail "the README and the manual list different $what
(< README only, > manual only):
$(diff <(echo "$in_readme") <(echo "$in_manual") | grep '^[<>]')"
}

# The keys: the editing keys, then the watched PC keys with their stand-ins
# on a terminal (in bold in the README's second column).
readme_keys=$( { readme_column "## Keys" 1
                 readme_column "### Break, Pause and printer echo" 1
                 readme_column "### Break, Pause and printer echo" 2 | grep -o '\*\*[^*]*\*\*'; } | key_names)
manual_keys=$( { manual_tags ".SS Editing an entry"; manual_tags ".SS Break, pause and printer echo"; } | key_names)
same keys "$readme_keys" "$manual_keys"

# The environment variables, and every ORBWORKS_ name that either document
# uses as one (the build's -D settings and the developers' section aside).
readme_variables=$(readme_column "## Environment" 1 | tr -d '` ')
manual_variables=$(manual_tags ".SH ENVIRONMENT")
same "environment variables" "$readme_variables" "$manual_variables"
readme_mentions=$(awk '/^## / {skip = ($0 == "## Building and testing")} !skip' "$readme" |
                  sed -E 's/-D[A-Z0-9_]+//g' | grep -oE 'ORBWORKS_[A-Z0-9_]*[A-Z0-9]' || true)
for variable in $(sort -u <<<"$readme_mentions"); do
    grep -qx "$variable" <<<"$readme_variables" || fail "the README mentions $variable but its Environment table lacks it"
done
for variable in $(grep -oE 'ORBWORKS_[A-Z0-9_]*[A-Z0-9]' "$page" | sort -u); do
    grep -qx "$variable" <<<"$manual_variables" || fail "the manual mentions $variable but its ENVIRONMENT lacks it"
done

# The exit statuses, and every status that either document names elsewhere
# (the README's table of stops, "status 2", "exit status 130").
readme_statuses=$(readme_column "## Exit statuses" 1 | tr -d '* ')
manual_statuses=$(manual_tags ".SH EXIT STATUS" | tr -d ' ')
same "exit statuses" "$readme_statuses" "$manual_statuses"
named_statuses() { grep -oiE 'status( is)? [0-9]+' | grep -oE '[0-9]+$' || true; }
stop_statuses=$(readme_column "### Stops" 2 | sed -E 's/[0-9]+ *\+//g' | grep -oE '\b[0-9]+\b' || true)
for status in $stop_statuses $(named_statuses <"$readme"); do
    grep -qx "$status" <<<"$readme_statuses" || fail "the README names exit status $status but its Exit statuses table lacks it"
done
for status in $(sed 's/^\.[A-Z]* //' "$page" | named_statuses); do
    grep -qx "$status" <<<"$manual_statuses" || fail "the manual names exit status $status but its EXIT STATUS lacks it"
done

# The batch commands: the program's --help lists one "  name  ENTRIES  X: ..."
# line for each.
commands=$("$binary" --help | awk '/^Batch commands/ { on = 1; next } on && /^  [a-z]+  .*  [A-Z]: / { print $1 } on && /^$/ { exit }')
[ -n "$commands" ] || fail "no batch commands in the program's --help"
# Column COLUMN of the rows of the first table after the line MARKER in docs/batch.md.
batch_column() {
    awk -v marker="$1" -v column="$2" '
        $0 == marker { on = 1; next }
        on && /^\|/ { rows++; if (rows > 2) { split($0, cell, "|"); c = cell[column + 1]; gsub(/^ +| +$/, "", c); print c } next }
        on && rows { exit }' "$batch_doc"
}
documented=$(batch_column "# Batch commands" 1 | tr -d '`')
[ "$documented" = "$commands" ] || fail "docs/batch.md lists other commands than the program:
$(diff <(echo "$documented") <(echo "$commands"))"
paste -d ' ' <(echo "$documented") <(batch_column "# Batch commands" 2) | while read -r command letter; do
    [ "$(tool_letter "$command")" = "$letter" ] || fail "docs/batch.md gives $command the menu letter $letter"
done
in_manual=$(awk '$0 == ".SH BATCH COMMANDS" { on = 1; next } on && /^\.SH / { exit }
                 on && tag { tag = 0; if (($1 == ".BI" || $1 == ".B") && $2 ~ /^[a-z]+$/) print $2 } on && /^\.TP/ { tag = 1 }' "$page")
[ "$in_manual" = "$commands" ] || fail "the manual's BATCH COMMANDS list other commands than the program:
$(diff <(echo "$in_manual") <(echo "$commands"))"
# The JSON keys of each command, one row each; "the same without K" takes
# the row above less K; "(a double)" is a note, not a key.
previous=""
paste -d '|' <(batch_column "The keys of each command:" 1 | tr -d '`') \
             <(batch_column "The keys of each command:" 2) | while IFS='|' read -r command row; do
    keys=$(sed -E 's/\([^)]*\)//g' <<<"$row" | grep -oE '`[a-z_]+`' | tr -d '`')
    if [[ $row == "the same without "* ]]; then keys=$(grep -vxF -f <(echo "$keys") <<<"$previous"); fi
    expected=$(cat "$tools/$command/json_keys" 2>/dev/null) || fail "no tests/tools/$command/json_keys"
    [ "$keys" = "$expected" ] || fail "docs/batch.md gives $command the JSON keys $(echo $keys), its tests $(echo $expected)"
    previous=$keys
done
[ "$(batch_column "The keys of each command:" 1 | tr -d '`')" = "$commands" ] ||
    fail "docs/batch.md's table of JSON keys lists other commands than the program"

echo "README and manual agree: $(wc -l <<<"$readme_keys") keys," \
     "$(wc -l <<<"$readme_variables") variables, $(wc -l <<<"$readme_statuses") exit statuses;" \
     "docs/batch.md and the manual: $(wc -l <<<"$commands") commands"
