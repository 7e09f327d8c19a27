#!/usr/bin/env bash
# Installs the Debian packages that orbworks needs, where they are missing.
#   install-deps.sh program   what building the program alone needs (make run)
#   install-deps.sh           that and what the tests, the package and the fuzzers need
#   install-deps.sh cross     the program's packages and what make cross-test needs:
#                             the cross compilers, qemu-user, GoogleTest's source,
#                             and the three architectures added to dpkg, whose ncurses
#                             packages scripts/cross/target-libraries.sh downloads
set -euo pipefail
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
packages=(cmake ninja-build g++ make python3 libncurses-dev nlohmann-json3-dev)
foreign=()
if [[ "${1:-all}" == cross ]]; then
    foreign=(arm64 i386 s390x)
    packages+=(googletest qemu-user
               g++-aarch64-linux-gnu g++-i686-linux-gnu g++-s390x-linux-gnu libubsan1-i386-cross)
elif [[ "${1:-all}" != program ]]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev tmux groff-base man-db dpkg-dev file lintian valgrind
               clang libclang-rt-dev clang-format
               emscripten chromium chromium-driver python3-selenium fonts-pc)
    command -v npm > /dev/null || packages+=(npm)
fi
# A target's own libraries come from its architecture's packages (multiarch).
added=0
for a in "${foreign[@]}"; do
    dpkg --print-foreign-architectures | grep -qx "$a" || { $SUDO dpkg --add-architecture "$a"; added=1; }
done
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]} || added)); then
    # Another install on the machine may hold dpkg's lock for a while: wait for it.
    lock=(-o DPkg::Lock::Timeout=900)
    $SUDO apt-get "${lock[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${lock[@]}" install -y -qq "${missing[@]}"
fi
# The page tests' accessibility checker (axe-core), from the npm registry at
# the version that tests/web/axe/package-lock.json names.
if [[ "${1:-all}" != program ]]; then
    axe=$(cd "$(dirname "$0")/../tests/web/axe" && pwd)
    [ -f "$axe/node_modules/axe-core/axe.min.js" ] || npm ci --prefix "$axe" --no-audit --no-fund --loglevel=error
fi
