# Shared by the cross toolchains: Debian's cross compiler for ORBWORKS_TRIPLET,
# its libraries under /usr/<triplet>, and qemu-user to run what is built
# (test discovery included). Each target's file sets ORBWORKS_TRIPLET,
# ORBWORKS_QEMU and CMAKE_SYSTEM_PROCESSOR, then includes this one.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${ORBWORKS_TRIPLET}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORBWORKS_QEMU} -L /usr/${ORBWORKS_TRIPLET})
# The target's own libraries only; programs (and header-only packages such
# as nlohmann-json, which are the same for every architecture) from anywhere.
set(CMAKE_FIND_ROOT_PATH /usr/${ORBWORKS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
