#!/usr/bin/env bash
# `make install` puts the stripped program, its gzipped manual page and the
# documents under PREFIX (below DESTDIR when that is set); the installed
# program runs from any folder and `man` finds its page; `make uninstall`
# with the same settings takes away exactly those files and nothing else.
# Usage: install.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1") version=$2
source "$(dirname "$0")/installed_binary.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The make that runs this test must not lend its job server to this one.
project_make() { env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -s -C "$source_dir" BUILD="$build" "$@" >/dev/null; }

installed_files="bin/orbworks
share/doc/orbworks/ORBWORKS.TXT
share/doc/orbworks/README.md
share/doc/orbworks/changelog.gz
share/doc/orbworks/copyright
share/man/man1/orbworks.1.gz"
files_under() { (cd "$1" && find . -type f -printf '%P\n' | sort); }

prefix="$scratch/prefix"
project_make install PREFIX="$prefix"
[ "$(files_under "$prefix")" = "$installed_files" ] || fail "make install put in:
$(files_under "$prefix")"
check_installed_binary "$prefix/bin/orbworks" "$version"
# make install gives the package's program, hardened the same way.
check_hardened_binary "$prefix/bin/orbworks"

# Optimised and stripped: no symbol table, no debug information.
file -b "$prefix/bin/orbworks" | grep -q ', stripped' || fail "not stripped: $(file -b "$prefix/bin/orbworks")"
sections=$(readelf -S -W "$prefix/bin/orbworks")
grep -qE '\.(symtab|debug_[a-z]+) ' <<<"$sections" && fail "the installed program keeps symbols or debug information"
grep '"command":.*/src/shell/main\.cpp"' "$build/compile_commands.json" | grep -qE ' -O[23s] ' \
    || fail "the program is not built optimised"

page=$(MANPATH="$prefix/share/man" man -w orbworks) || fail "man does not find orbworks(1)"
[ "$page" = "$prefix/share/man/man1/orbworks.1.gz" ] || fail "man finds $page"
MANPATH="$prefix/share/man" MANWIDTH=80 man orbworks 2>&1 | grep -q "ORBWORKS_PRINTER" \
    || fail "the installed manual page does not render"
cmp -s <(gzip -dc "$page") "$source_dir/man/orbworks.1" || fail "the installed page is not man/orbworks.1"
cmp -s <(gzip -dc "$prefix/share/doc/orbworks/changelog.gz") "$source_dir/packaging/changelog" \
    || fail "changelog.gz is not packaging/changelog"
grep -qxF "Copyright: $(sed -n "s/^Copyright (c) //p" "$source_dir/LICENSE")" "$prefix/share/doc/orbworks/copyright" \
    || fail "the copyright file lacks the copyright line of LICENSE"

# Uninstalling takes the program's files and its own folder, and leaves what
# others keep in the same folders.
touch "$prefix/bin/other-program" "$prefix/share/man/man1/other.1.gz"
project_make uninstall PREFIX="$prefix"
[ "$(files_under "$prefix")" = "bin/other-program
share/man/man1/other.1.gz" ] || fail "make uninstall left:
$(files_under "$prefix")"
[ ! -e "$prefix/share/doc/orbworks" ] || fail "make uninstall left share/doc/orbworks"
project_make uninstall PREFIX="$prefix" || fail "make uninstall fails where nothing is installed"

# DESTDIR stages the same tree below another root, and uninstalling there
# leaves only the empty shared folders.
stage="$scratch/stage"
project_make install DESTDIR="$stage" PREFIX=/opt/orbworks
[ "$(files_under "$stage/opt/orbworks")" = "$installed_files" ] || fail "DESTDIR is not honoured:
$(cd "$stage" && find . -type f)"
project_make uninstall DESTDIR="$stage" PREFIX=/opt/orbworks
[ -z "$(find "$stage" -type f)" ] || fail "make uninstall with DESTDIR left: $(find "$stage" -type f)"
echo "make install and make uninstall, with PREFIX and with DESTDIR"
