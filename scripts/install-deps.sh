#!/usr/bin/env bash
# Installs the Debian packages that orbworks needs, where they are missing.
#   install-deps.sh program   what building the program alone needs (make run)
#   install-deps.sh           that and what the tests, the package and the fuzzers need
set -euo pipefail
packages=(cmake ninja-build g++ make python3 libncurses-dev nlohmann-json3-dev)
if [[ "${1:-all}" != program ]]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev tmux groff-base man-db dpkg-dev file lintian valgrind
               clang libclang-rt-dev clang-format
               emscripten chromium chromium-driver python3-selenium fonts-pc)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO=sudo
    # Another install on the machine may hold dpkg's lock for a while: wait for it.
    lock=(-o DPkg::Lock::Timeout=900)
    $SUDO apt-get "${lock[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${lock[@]}" install -y -qq "${missing[@]}"
fi
