#!/usr/bin/env bash
# The README shows what the program really does: its menu screen is the
# program's own, and every scripting example in it runs to a normal end.
set -euo pipefail
orbworks=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
readme="$(cd "$(dirname "$0")/../.." && pwd)/README.md"
fail() { echo "FAIL: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The screenshot: the code block under "## Using it in a terminal".
awk '/^## Using it in a terminal/ {on = 1} on && /^```/ {n++; next} on && n == 1' "$readme" >"$tmp/shown"
printf 'Q\n' | "$orbworks" | head -n 24 >"$tmp/menu"
sed -i '24s/Q$//' "$tmp/menu"
diff "$tmp/menu" "$tmp/shown" >"$tmp/diff" || fail "the README's menu differs from the program's:
$(cat "$tmp/diff")"

# The pipe examples, run as a user would with orbworks on the PATH.
mkdir "$tmp/bin" "$tmp/work"
ln -s "$orbworks" "$tmp/bin/orbworks"
count=0
while IFS= read -r example; do
    count=$((count + 1))
    (cd "$tmp/work" && PATH="$tmp/bin:$PATH" bash -o pipefail -c "$example" >/dev/null) \
        || fail "README example failed: $example"
done < <(sed -n 's/^    \(printf .* | .*orbworks\)$/\1/p' "$readme")
[ $count -ge 2 ] || fail "no scripting examples found in the README"

# Examples shown with their output ("    $ command" and the indented lines
# below it) give that output, trailing blanks aside.
awk -v dir="$tmp/shown_runs" '
    /^    \$ / { n++; sub(/^    \$ /, ""); print > (dir "." n ".cmd"); out = dir "." n ".out"; printf "" > out; next }
    out && /^    / { sub(/^    /, ""); print > out; next }
    out && /^$/ { print > out; next }
    { out = "" }' "$readme"
shown=0
for cmd in "$tmp"/shown_runs.*.cmd; do
    [ -e "$cmd" ] || break
    shown=$((shown + 1))
    expected=$(sed 's/ *$//' "${cmd%.cmd}.out")
    got=$(cd "$tmp/work" && PATH="$tmp/bin:$PATH" bash -o pipefail -c "$(cat "$cmd")" | sed 's/ *$//') \
        || fail "README example failed: $(cat "$cmd")"
    [ "$got" = "$expected" ] || fail "README example $(cat "$cmd") gives:
$got"
done
[ $shown -ge 1 ] || fail "no example with its output found in the README"
echo "README menu and $count + $shown examples agree with the program"
