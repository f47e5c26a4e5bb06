# Cross-compiles for Linux on another processor with Debian's cross g++, for
# the architecture the preset names in DEBIAN_ARCH (Debian's name for it:
# arm64, armhf, i386, s390x). The tests run the programs under qemu-user.
set(triplet_arm64 aarch64-linux-gnu)
set(triplet_armhf arm-linux-gnueabihf)
set(triplet_i386 i686-linux-gnu)
set(triplet_s390x s390x-linux-gnu)
set(qemu_arm64 aarch64)
set(qemu_armhf arm)
set(qemu_i386 i386)
set(qemu_s390x s390x)
if(NOT DEFINED triplet_${DEBIAN_ARCH})
  message(FATAL_ERROR "DEBIAN_ARCH is \"${DEBIAN_ARCH}\": this toolchain file knows arm64, armhf, i386 and s390x")
endif()
set(triplet ${triplet_${DEBIAN_ARCH}})
# Projects that CMake makes to check the compiler read this file too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DEBIAN_ARCH)

set(CMAKE_SYSTEM_NAME Linux)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR ${triplet})
find_program(cross_compiler ${triplet}-g++)
if(NOT cross_compiler)
  message(FATAL_ERROR "${triplet}-g++ was not found: install it (on Debian: apt-get install g++-${triplet})")
endif()
set(CMAKE_CXX_COMPILER ${cross_compiler})
# -L: where a dynamically linked program finds its loader and libraries.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${qemu_${DEBIAN_ARCH}} -L /usr/${triplet})
set(EMULATOR_PACKAGE qemu-user)

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
