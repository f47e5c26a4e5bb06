# Runs build_depends() (packaging/build-depends.cmake) on a file of the
# lines given:
#   cmake -DLINES=<the file's lines, a list> -DPRESETS=<list> -DFILE=<where>
#         -P build_depends.cmake
# and prints "build depends: <the packages, a list>".
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/build-depends.cmake)
list(JOIN LINES "\n" text)
file(WRITE "${FILE}" "${text}\n")
build_depends(packages "${FILE}" ${PRESETS})
message("build depends: ${packages}")
