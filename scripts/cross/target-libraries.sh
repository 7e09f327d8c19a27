#!/usr/bin/env bash
# The libraries a target's build links, made once in its build folder:
#   googletest/  GoogleTest from Debian's source (/usr/src/googletest), built
#                with the target's cross compiler and installed there;
#   ncurses/     the target's libtinfo.a, unpacked from Debian's
#                libncurses-dev package of that architecture (apt-get
#                download: unpacked, not installed, so it never has to match
#                the versions of the machine's own libraries). The headers
#                are the machine's own: they are the same for every
#                architecture.
# Usage: target-libraries.sh TARGET DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/cross/targets.sh"
arch=$1 dir=$2
triplet=$(target_triplet "$arch")
debian_arch=$(target_debian_arch "$arch")
multiarch=$(target_multiarch "$arch")

if [ ! -f "$dir/ncurses/usr/lib/$multiarch/libtinfo.a" ]; then
    rm -rf "$dir/debs" "$dir/ncurses"
    mkdir -p "$dir/debs"
    (cd "$dir/debs" && apt-get download -q "libncurses-dev:$debian_arch" >download.log 2>&1) \
        || { cat "$dir/debs/download.log"; exit 1; }
    dpkg-deb -x "$dir"/debs/libncurses-dev_*_"$debian_arch".deb "$dir/ncurses"
fi

if [ ! -f "$dir/googletest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$dir/googletest-build" -G Ninja \
          -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$triplet.cmake" -DCMAKE_BUILD_TYPE=Release \
          -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -DCMAKE_INSTALL_PREFIX="$dir/googletest" \
          -DCMAKE_INSTALL_LIBDIR=lib >"$dir/googletest.log" 2>&1 \
        && cmake --build "$dir/googletest-build" >>"$dir/googletest.log" 2>&1 \
        && cmake --install "$dir/googletest-build" >>"$dir/googletest.log" 2>&1 \
        || { tail -n 40 "$dir/googletest.log"; exit 1; }
fi
