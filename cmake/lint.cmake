# LINT (the lint preset) makes the lints part of the build: CMake runs
# clang-tidy and cppcheck (CMAKE_CXX_CLANG_TIDY, CMAKE_CXX_CPPCHECK, which
# the preset sets, each finding an error) on every source it compiles, and
# tests/lint.cmake's tests run the other lints. Every tool the lints use is
# looked for here, and a missing one stops configuring.
include(${CMAKE_CURRENT_LIST_DIR}/errors.cmake)
option(LINT "Run clang-tidy and cppcheck on every source built, and the lints as tests labelled lint" OFF)
if(LINT)
  foreach(variable IN ITEMS CMAKE_CXX_CLANG_TIDY CMAKE_CXX_CPPCHECK)
    if(NOT ${variable})
      stop("LINT is on, but ${variable} is not set: the lint preset sets it")
    endif()
  endforeach()
  list(GET CMAKE_CXX_CLANG_TIDY 0 program)
  need(${program} clang-tidy "to check every source built (CMAKE_CXX_CLANG_TIDY)" SETTING LINT)
  list(GET CMAKE_CXX_CPPCHECK 0 program)
  need(${program} cppcheck "to check every source built (CMAKE_CXX_CPPCHECK)" SETTING LINT)
  need(clang-format clang-format "to check the sources' format (the test lint.clang_format)" SETTING LINT)
  need(shellcheck shellcheck "to check the shell scripts (the test lint.shellcheck)" SETTING LINT)
  need(groff groff-base "to check the manual pages (the test lint.manual_pages)" SETTING LINT)
endif()
