# Shared by the program tests: a scratch folder to run in, the menu screen
# as the transcript shows it (lib/menu.sh, also as $menu with its line ends),
# and check, which compares and counts a failure in $fail.
# Usage: source "$(dirname "$0")/lib/common.sh" "$1"   (sets $binary, cds to a scratch folder)
source "$(dirname "${BASH_SOURCE[0]}")/menu.sh"
binary=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
unset ORBWORKS_PRINTER

menu=$(menu; echo x); menu=${menu%x}
fail=0
check() {  # name expected actual
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1"; diff <(printf '%s\n' "$2") <(printf '%s\n' "$3"); fail=1
    fi
}
