# Calls collect_packages (packaging/collect-packages.cmake) as release.cmake
# does, for its own cases, into a folder made anew, and prints the names of
# what it collected there:
#   cmake -DPROJECT=<name> -DINTO=<folder> -DBUILDS=<build trees> -P collect_packages.cmake
cmake_minimum_required(VERSION 3.20...3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../collect-packages.cmake)
file(REMOVE_RECURSE "${INTO}")
file(MAKE_DIRECTORY "${INTO}")
collect_packages(${PROJECT} "${INTO}" ${BUILDS})
file(GLOB collected RELATIVE "${INTO}" "${INTO}/*")
list(SORT collected)
list(JOIN collected " " collected)
message("collected: ${collected}")
