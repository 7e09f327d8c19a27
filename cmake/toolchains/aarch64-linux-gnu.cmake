# 64-bit ARM. long double has a 113-bit significand here, so the formulas
# use the portable extended arithmetic; float and double expressions are
# evaluated in their own precision (FLT_EVAL_METHOD 0).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ORBWORKS_TRIPLET aarch64-linux-gnu)
set(ORBWORKS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
