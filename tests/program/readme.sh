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
echo "README menu and $count examples agree with the program"
