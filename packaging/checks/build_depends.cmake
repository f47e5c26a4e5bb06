# Runs build_depends() (packaging/build-depends.cmake) on a file:
#   cmake -DFILE=<the file> -DPRESETS=<list> -P build_depends.cmake
# and prints "build depends: <the packages, a list>".
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../build-depends.cmake)
build_depends(packages "${FILE}" ${PRESETS})
message("build depends: ${packages}")
