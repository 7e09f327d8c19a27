# Shared by the install tests: runs an installed binary as a user would,
# from a folder of its own, through a pipe. Source it; it defines
# check_installed_binary BINARY VERSION.

fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../program/lib/menu.sh"
expected_menu_run() {
    menu
    printf 'ENTER SELECTION: Q\n\n'
}

check_installed_binary() {
    local binary=$1 version=$2 folder got status expected
    [ -x "$binary" ] || fail "$binary is not installed"
    folder=$(mktemp -d)
    # Anywhere, with nothing of the build around it.
    got=$(cd "$folder" && printf 'Q\n' | env -i PATH=/usr/bin:/bin "$binary"; echo "status $?")
    status=${got##*status }
    got=${got%status *}
    [ "$status" = 0 ] || fail "Q at the menu ended with status $status"
    expected=$(expected_menu_run; echo .)
    [ "$got" = "${expected%.}" ] || fail "unexpected transcript:
$got"
    got=$(cd "$folder" && "$binary" --version) || fail "--version failed"
    [ "$got" = "orbworks $version" ] || fail "--version says '$got'"
    [ -z "$(ls -A "$folder")" ] || fail "the run left files in its folder: $(ls -A "$folder")"
    rm -rf "$folder"
}

# Debian's hardening, in the binary itself: relocations read-only and
# resolved at start (relro, bindnow), fortified C library calls, a stack
# protector, and no compiler notes left (.comment, .note).
check_hardened_binary() {
    local binary=$1 sections symbols
    grep -q GNU_RELRO <<<"$(readelf -l -W "$binary")" || fail "no relro segment"
    grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$(readelf -d -W "$binary")" || fail "not linked with bindnow"
    symbols=$(readelf --dyn-syms -W "$binary")
    grep -qE ' __[a-z_]+_chk(@|$)' <<<"$symbols" || fail "no fortified C library calls"
    grep -q ' __stack_chk_fail' <<<"$symbols" || fail "no stack protector"
    sections=$(readelf -S -W "$binary")
    grep -qE '\.(comment|note) ' <<<"$sections" && fail "unneeded sections left: $(grep -E '\.(comment|note) ' <<<"$sections")"
    return 0
}
