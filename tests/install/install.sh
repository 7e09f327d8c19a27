#!/usr/bin/env bash
# cmake --install puts the program, its manual page and the README under a
# prefix; the installed program runs from any folder and `man` finds its page.
# Usage: install.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
source "$(dirname "$0")/installed_binary.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/orbworks share/man/man1/orbworks.1 share/doc/orbworks/README.md; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
check_installed_binary "$prefix/bin/orbworks" "$version"

page=$(MANPATH="$prefix/share/man" man -w orbworks) || fail "man does not find orbworks(1)"
[ "$page" = "$prefix/share/man/man1/orbworks.1" ] || fail "man finds $page"
MANPATH="$prefix/share/man" MANWIDTH=80 man orbworks 2>&1 | grep -q "ORBWORKS_PRINTER" \
    || fail "the installed manual page does not render"

# DESTDIR stages the same tree below another root.
stage=$(mktemp -d)
trap 'rm -rf "$prefix" "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /opt/orbworks >/dev/null
[ -x "$stage/opt/orbworks/bin/orbworks" ] || fail "DESTDIR is not honoured"
echo "installed under a prefix and run from another folder"
