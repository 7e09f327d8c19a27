#!/usr/bin/env bash
# Builds orbworks and its unit tests for other machines with Debian's cross
# compilers and runs them under qemu-user: the unit tests, the program tests
# that run through pipes, and a comparison with the x86-64 program.
#   cross-test.sh NATIVE-PROGRAM [TARGET...]   (targets: aarch64 i686 s390x)
# Each target's program stays at build-cross/<target>/orbworks, with
# build-cross/<target>/run-orbworks beside it to run it under qemu.
# Ends with one line per target ("s390x: 534 passed, 0 failed") and a
# non-zero status when any target failed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=$(realpath "$1")
shift
targets=("$@")
((${#targets[@]})) || targets=(aarch64 i686 s390x)
out=${CROSS_BUILD:-$root/build-cross}
mkdir -p "$out"
out=$(realpath "$out")
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# Emulated runs are slow; a few at a time keep every core busy.
runs=${CROSS_RUNS:-$(( $(nproc) > 2 ? $(nproc) : 2 ))}
source "$root/scripts/cross/targets.sh"

# Builds one target, prints nothing but its failures.
build_target() {
    local arch=$1 triplet qemu dir
    triplet=$(target_triplet "$arch")
    qemu=$(target_qemu "$arch")
    dir=$out/$arch
    mkdir -p "$dir"
    bash "$root/scripts/cross/target-libraries.sh" "$arch" "$dir" || return 1
    # The optimisation of the x86-64 program (-O2), without its debug
    # information and link-time optimisation: neither changes a result, and
    # both would only make the build slower.
    local cmake_flags=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$triplet.cmake"
                       -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
                       -DORBWORKS_LTO=OFF -DORBWORKS_TESTS=ON
                       -DCMAKE_PREFIX_PATH="$dir/googletest"
                       -DTINFO_LIBRARY="$dir/ncurses/usr/lib/$(target_multiarch "$arch")/libtinfo.a")
    # The sanitizer through the environment, which CMake adds to the
    # toolchain's own flags (the i686 SSE2 options) instead of replacing them.
    local cxxflags=${CXXFLAGS:-} ldflags=${LDFLAGS:-}
    if [ "$(target_sanitize "$arch")" = yes ]; then
        # GCC 12 warns of array bounds on paths that the sanitizer's checks
        # keep from being folded away (the word copies of a short text).
        cxxflags+=" -fsanitize=undefined -fno-sanitize-recover=all -Wno-array-bounds"
        ldflags+=" -fsanitize=undefined"
    fi
    # Debian's hardening flags of the target's architecture, not this machine's.
    if [ ! -f "$dir/build.ninja" ]; then
        CXXFLAGS=$cxxflags LDFLAGS=$ldflags DEB_HOST_ARCH=$(target_debian_arch "$arch") \
            cmake -S "$root" -B "$dir" -G Ninja "${cmake_flags[@]}" \
            >"$dir/configure.log" 2>&1 || { cat "$dir/configure.log"; return 1; }
    fi
    cmake --build "$dir" --parallel "$jobs" --target orbworks orbworks_tests >"$dir/build.log" 2>&1 \
        || { tail -n 60 "$dir/build.log"; return 1; }
    printf '#!/bin/sh\n# orbworks for %s, run under qemu-user.\nexec %s -L /usr/%s "%s" "$@"\n' \
        "$arch" "$qemu" "$triplet" "$dir/orbworks" >"$dir/run-orbworks"
    chmod +x "$dir/run-orbworks"
}

status=0
declare -A built
for arch in "${targets[@]}"; do
    echo "cross-test: building for $arch"
    start=$SECONDS
    if build_target "$arch"; then
        built[$arch]=1
        echo "cross-test: $arch built in $((SECONDS - start)) s"
    else
        echo "cross-test: $arch did not build"
        status=1
    fi
done

# The runs of every target at once, each into its own log and tally.
for arch in "${targets[@]}"; do
    [ -n "${built[$arch]:-}" ] || continue
    bash "$root/scripts/cross/run-target.sh" "$arch" "$out/$arch" "$native" "$runs" >"$out/$arch/tests.log" 2>&1 &
done
start=$SECONDS
wait
echo "cross-test: the tests ran in $((SECONDS - start)) s"

for arch in "${targets[@]}"; do
    if [ -z "${built[$arch]:-}" ]; then
        echo "$arch: 0 passed, 1 failed"
        continue
    fi
    grep '^FAIL' "$out/$arch/tests.log" | sed "s/^/$arch: /"
    read -r passed failed skipped <"$out/$arch/tally" 2>/dev/null || { passed=0; failed=1; skipped=0; }
    ((failed == 0)) || { status=1; echo "$arch: see $out/$arch/tests.log"; }
    echo "$arch: $passed passed, $failed failed$( ((skipped == 0)) || echo ", $skipped skipped")"
done
exit "$status"
