# Shared by the program tests: a scratch folder to run in, and the menu
# screen as the transcript shows it (lib/menu.sh).
# Usage: source "$(dirname "$0")/lib/common.sh" "$1"   (sets $binary, cds to a scratch folder)
source "$(dirname "${BASH_SOURCE[0]}")/menu.sh"
binary=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
unset ORBWORKS_PRINTER

