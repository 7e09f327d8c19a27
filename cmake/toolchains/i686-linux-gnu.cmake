# 32-bit x86. long double is the x87 extended type, so the formulas use it.
# But with x87 arithmetic for float and double too (FLT_EVAL_METHOD 2), GCC
# keeps a float or double expression in an x87 register, and in C++ (GCC 12)
# does not round it when it is assigned: a value would be rounded once to
# 64 bits and again, later and at the compiler's choice, to its type. With
# SSE2 for float and double (FLT_EVAL_METHOD 0) every such expression is
# rounded once, to its own type, as on x86-64, while long double stays x87.
# -ffloat-store would round at assignments only, not in the middle of an
# expression, so it is not enough. The programs need an SSE2 processor
# (Pentium 4, Atom and later).
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ORBWORKS_TRIPLET i686-linux-gnu)
set(ORBWORKS_QEMU qemu-i386)
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
