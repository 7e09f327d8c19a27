# The cross targets: Debian's triplet and architecture name, the qemu-user
# program that runs them, and whether the build carries UBSan (i686: the one
# 32-bit target, where the word copies and the 64-bit arithmetic of the
# number text take other paths than on the 64-bit machines).
target_triplet() {
    case $1 in aarch64) echo aarch64-linux-gnu ;; i686) echo i686-linux-gnu ;; s390x) echo s390x-linux-gnu ;;
               *) echo "unknown target $1" >&2; return 1 ;; esac
}
target_debian_arch() {
    case $1 in aarch64) echo arm64 ;; i686) echo i386 ;; s390x) echo s390x ;; esac
}
# Where Debian's packages of that architecture keep their libraries.
target_multiarch() {
    case $1 in i686) echo i386-linux-gnu ;; *) target_triplet "$1" ;; esac
}
target_qemu() {
    case $1 in aarch64) echo qemu-aarch64 ;; i686) echo qemu-i386 ;; s390x) echo qemu-s390x ;; esac
}
# The type that carries the formulas there: x87's extended type on i686
# (with SSE2 for float and double), the portable arithmetic on the others.
target_arithmetic() {
    case $1 in i686) echo x87 ;; *) echo portable ;; esac
}
# Unit tests that the target's emulator cannot run: qemu-i386 (7.2) hangs
# in the creation of a second thread, which one test of the printer device
# makes (its reader); the program itself has one thread only.
target_left_out() {
    case $1 in i686) echo PrinterDevice.SlowDeviceGetsTheWholeRunInOrder ;; esac
}
target_sanitize() {
    case $1 in i686) echo yes ;; *) echo no ;; esac
}
