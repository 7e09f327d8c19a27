# 64-bit IBM Z, big-endian. long double has a 113-bit significand here, so
# the formulas use the portable extended arithmetic; float and double
# expressions are evaluated in their own precision (FLT_EVAL_METHOD 0).
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(ORBWORKS_TRIPLET s390x-linux-gnu)
set(ORBWORKS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
