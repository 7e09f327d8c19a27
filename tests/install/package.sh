#!/usr/bin/env bash
# The Debian package: built by CPack from the build tree into a folder of its
# own, it holds the program, the gzipped manual page, the README, the
# changelog and the copyright file with the licence under /usr, depends on
# the package of every shared library the program needs, passes lintian
# without an error or a warning, and the program unpacked from it runs.
# Usage: package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
source "$(dirname "$0")/installed_binary.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out/packages" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; fail "cpack failed"; }
debs=("$out"/packages/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = orbworks ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
[ "$files" = "./usr/bin/orbworks
./usr/share/doc/orbworks/ORBWORKS.TXT
./usr/share/doc/orbworks/README.md
./usr/share/doc/orbworks/changelog.gz
./usr/share/doc/orbworks/copyright
./usr/share/man/man1/orbworks.1.gz" ] || fail "unexpected files in the package:
$files"
dpkg-deb -c "$deb" | awk '{print $2}' | grep -qvx 'root/root' && fail "files not owned by root"

root="$out/root"
dpkg-deb -x "$deb" "$root"
binary="$root/usr/bin/orbworks"

# Every shared library the program loads comes from a package it depends on.
depends=$(dpkg-deb -f "$deb" Depends)
for library in $(ldd "$binary" | awk '$3 ~ /^\// {print $3}'); do
    owner=$(dpkg -S "$(readlink -f "$library")" 2>/dev/null || dpkg -S "$library") || fail "no package owns $library"
    owner=${owner%%:*}
    found=no
    IFS=, read -ra items <<<"$depends"
    for item in "${items[@]}"; do
        read -r name _ <<<"$item"
        [ "$name" = "$owner" ] && found=yes
    done
    [ $found = yes ] || fail "Depends '$depends' lacks $owner (for $library)"
done

# The copyright file carries the licence of LICENSE word for word: its
# terms are the indented paragraph of "License: Expat", " ." an empty line.
copyright="$root/usr/share/doc/orbworks/copyright"
head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not in the machine-readable format"
terms=$(awk '/^License: Expat$/ {n++} n == 2 && /^ / {sub(/^ /, ""); print ($0 == "." ? "" : $0)}' "$copyright")
[ "$terms" = "$(sed '1,/^Copyright (c) /d' "$source_dir/LICENSE" | sed '1{/^$/d}')" ] \
    || fail "the licence in the copyright file differs from LICENSE:
$terms"

# Debian policy, as lintian checks it: no error, no warning.
command -v lintian >/dev/null || fail "lintian is missing (scripts/install-deps.sh installs it)"
lintian --fail-on none "$deb" >"$out/lintian.log" 2>&1 || { cat "$out/lintian.log"; fail "lintian did not run"; }
! grep -E '^[EW]: ' "$out/lintian.log" || fail "lintian reports errors or warnings"
# Nor its information tags on hardening and unneeded sections.
lintian --display-info --fail-on none "$deb" >"$out/lintian-info.log" 2>&1 || fail "lintian --display-info did not run"
! grep -E '^I: .*(hardening-|binary-has-unneeded-section)' "$out/lintian-info.log" \
    || fail "lintian finds the package unhardened"
check_hardened_binary "$binary"

check_installed_binary "$binary" "$version"
echo "package $(basename "$deb") unpacked and run"
