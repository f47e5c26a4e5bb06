# Cross-compiles for the 64-bit Windows console with MinGW-w64 (Debian package
# g++-mingw-w64-x86-64). The tests run the programs under wine.
include(${CMAKE_CURRENT_LIST_DIR}/errors.cmake)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

find_program(cross_compiler x86_64-w64-mingw32-g++)
if(NOT cross_compiler)
  stop("x86_64-w64-mingw32-g++ was not found: install it "
       "(on Debian: apt-get install g++-mingw-w64-x86-64)")
endif()
set(CMAKE_CXX_COMPILER ${cross_compiler})
set(CMAKE_CROSSCOMPILING_EMULATOR wine64)
set(EMULATOR_PACKAGE wine64)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The linker would stamp each program with the time it was linked; without
# the stamp, the same sources give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT -Wl,--no-insert-timestamp)
