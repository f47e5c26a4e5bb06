# Cross-compiles for Linux on another processor with Debian's cross g++, for
# the architecture the preset names in DEBIAN_ARCH (Debian's name for it, a
# line of cmake/architectures.cmake). The tests run the programs under
# qemu-user.
include(${CMAKE_CURRENT_LIST_DIR}/errors.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)
architecture("${DEBIAN_ARCH}")
# Projects that CMake makes to check the compiler read this file too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DEBIAN_ARCH)

set(CMAKE_SYSTEM_NAME Linux)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR ${arch_triplet})
find_program(cross_compiler ${arch_triplet}-g++)
if(NOT cross_compiler)
  stop("${arch_triplet}-g++ was not found: install it "
       "(on Debian: apt-get install g++-${arch_triplet})")
endif()
set(CMAKE_CXX_COMPILER ${cross_compiler})
# -L: where a dynamically linked program finds its loader and libraries.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${arch_qemu} -L /usr/${arch_triplet})
set(EMULATOR_PACKAGE qemu-user)

set(CMAKE_FIND_ROOT_PATH /usr/${arch_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
