# A made-up check for the expected-failure wrapper's own cases: it prints
# what a file holds, then LIST as it reached it, and passes or fails as told.
#   cmake -DSAYS=<file> -DLIST=<list> -DFAILS=ON|OFF -P says.cmake
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/stop.cmake)

file(READ "${SAYS}" text)
message("${text}${LIST}")
if(FAILS)
  stop("this check fails")
endif()
