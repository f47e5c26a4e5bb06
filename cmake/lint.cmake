# LINT (the lint preset) makes the lints part of the build: CMake runs the
# clang-tidy and the cppcheck that CMAKE_CXX_CLANG_TIDY and CMAKE_CXX_CPPCHECK
# name (the preset sets both, each finding an error) on every source it
# compiles, the stand-in's too; and the tests labelled lint (the end of
# tests/CMakeLists.txt) check the sources' format with clang-format, the
# shell scripts with shellcheck and the manual pages with groff. Every tool
# the lints use is looked for here, and a missing one stops configuring.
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
