# Checks that the .deb's copyright file (Debian's machine-readable format)
# holds LICENSE's licence and copyright line:
#   cmake -DLICENSE=<LICENSE> -DCOPYRIGHT=<packaging/copyright> -P copyright.cmake
#
# In the copyright file a licence's text is indented one space and its blank
# lines are " ."; undone, it must be LICENSE below its copyright line.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/errors.cmake)

file(READ "${LICENSE}" licence)
file(READ "${COPYRIGHT}" copyright)
if(NOT licence MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.*)$")
  stop("${LICENSE} does not begin \"MIT License\", a blank line and \"Copyright (c) \"")
endif()
set(holders "${CMAKE_MATCH_1}")
set(text "${CMAKE_MATCH_2}")
if(NOT copyright MATCHES "\nCopyright: ([^\n]+)\nLicense: Expat\n(( [^\n]*\n)+)")
  stop("${COPYRIGHT} has no \"Copyright:\" line followed by \"License: Expat\" and its text")
endif()
set(stated_holders "${CMAKE_MATCH_1}")
string(REGEX REPLACE "(^|\n) \\.\n" "\\1\n" stated "${CMAKE_MATCH_2}")
string(REGEX REPLACE "(^|\n) " "\\1" stated "${stated}")
if(NOT stated_holders STREQUAL holders)
  stop("copyright holders: LICENSE says \"${holders}\", the copyright file \"${stated_holders}\"")
endif()
if(NOT stated STREQUAL text)
  stop("the copyright file's licence is not LICENSE's:\n--- LICENSE\n${text}--- copyright\n${stated}")
endif()
