# A made-up check for the expected-failure wrapper's own cases: it prints
# what a file holds and passes or fails as told.
#   cmake -DSAYS=<file> -DFAILS=ON|OFF -P says.cmake
cmake_minimum_required(VERSION 3.20...3.25)

file(READ "${SAYS}" text)
message("${text}")
if(FAILS)
  message(FATAL_ERROR "this check fails")
endif()
