#!/usr/bin/env bash
# The C++ files of the tree (src, tests, bench, fuzz) against .clang-format:
# lists each file that the formatter would change and how many of its lines,
# and fails when there is one. With --fix it lays them all out instead.
#   check-format.sh          the check (make format-check, CI)
#   check-format.sh --fix    the layout (make format)
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=${CLANG_FORMAT:-clang-format}
command -v "$formatter" >/dev/null ||
    { echo "check-format: $formatter is missing (bash scripts/install-deps.sh installs it)" >&2; exit 2; }
mapfile -t files < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.hpp' \) | sort)

if [ "${1:-}" = --fix ]; then
    "$formatter" -i --style=file "${files[@]}"
    echo "check-format: ${#files[@]} files laid out"
    exit 0
fi

changed_files=0 changed_lines=0
for f in "${files[@]}"; do
    lines=$("$formatter" --style=file "$f" | diff "$f" - | grep -c '^<' || true)
    [ "$lines" -gt 0 ] || continue
    echo "$f: $lines lines"
    changed_files=$((changed_files + 1))
    changed_lines=$((changed_lines + lines))
done
if [ "$changed_files" -gt 0 ]; then
    echo "check-format: $changed_files of ${#files[@]} files ($changed_lines lines) differ from .clang-format; make format lays them out" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files as .clang-format lays them out"
