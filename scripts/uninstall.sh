#!/usr/bin/env bash
# Removes what `make install` put under DESTDIR and PREFIX: the same install
# is staged in a scratch folder first, so the list of files is exactly the
# install's own. Folders of orbworks's own (share/doc/orbworks) go too when
# they are left empty; shared ones (bin, share/man/man1) stay.
# Usage: [DESTDIR=...] uninstall.sh BUILD_DIR PREFIX
set -euo pipefail
build=$1 prefix=$2
target="${DESTDIR:-}$prefix"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /prefix >/dev/null

cd "$stage/prefix"
while IFS= read -r file; do
    if [ -e "$target/$file" ] || [ -L "$target/$file" ]; then
        rm -f -- "$target/$file"
        echo "-- Removed: $target/$file"
    fi
done < <(find . \( -type f -o -type l \) -printf '%P\n' | sort)
while IFS= read -r folder; do
    if [ -d "$target/$folder" ]; then rmdir --ignore-fail-on-non-empty -- "$target/$folder"; fi
done < <(find . -type d -name orbworks -printf '%P\n' | sort -r)
