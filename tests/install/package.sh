#!/usr/bin/env bash
# The Debian package: built by CPack from the build tree into a folder of its
# own, it holds the program, the manual page and the README under /usr,
# depends on the package of every shared library the program needs, and the
# program unpacked from it runs.
# Usage: package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
source "$(dirname "$0")/installed_binary.sh"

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
./usr/share/doc/orbworks/README.md
./usr/share/man/man1/orbworks.1" ] || fail "unexpected files in the package:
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

check_installed_binary "$binary" "$version"
echo "package $(basename "$deb") unpacked and run"
