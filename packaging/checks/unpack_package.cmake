# Unpacks a package that cpack made, for the tests of the programs in it (the
# fixture <kind>.unpack):
#   cmake -DPACKAGE=<file> -DINTO=<folder> -DPROGRAMS=<folder under it>
#         -DNAMES=<the programs' file names> -P unpack_package.cmake
#
# <folder> is made anew: nothing an earlier unpack left stays. A package that
# is missing, that no tool here unpacks, that its tool fails on or yields no
# file from, or that does not hold every program in <folder under it> fails,
# as does an empty list of names.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/errors.cmake)

function(refuse)
  string(JOIN "" what ${ARGV})
  stop("${what}" "\n"
       "the package cannot be tested")
endfunction()

if(NAMES STREQUAL "")
  refuse("no program's name was given (NAMES) to look for in ${PACKAGE}")
endif()
if(NOT EXISTS "${PACKAGE}")
  refuse("${PACKAGE} was not made: cpack makes it (cpack --preset <target>, "
         "or cmake --build <build> --target package)")
endif()
file(REMOVE_RECURSE "${INTO}")
file(MAKE_DIRECTORY "${INTO}")
if(PACKAGE MATCHES "\\.deb$")
  set(command dpkg-deb --extract "${PACKAGE}" "${INTO}")
elseif(PACKAGE MATCHES "\\.(tar\\.gz|zip|rpm)$")
  # CMake's archive library reads an .rpm's payload as it reads a tarball.
  set(command "${CMAKE_COMMAND}" -E tar xf "${PACKAGE}")
else()
  refuse("${PACKAGE}: a kind of package this script does not know")
endif()
execute_process(COMMAND ${command} WORKING_DIRECTORY "${INTO}" RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  refuse("unpacking ${PACKAGE} failed (${status}):\n${output}")
endif()
# Status 0 is not enough: an archive with no file in it, or a tool that
# passes over what it cannot write, leaves the folder empty.
file(GLOB_RECURSE unpacked LIST_DIRECTORIES false "${INTO}/*")
if(unpacked STREQUAL "")
  refuse("unpacking ${PACKAGE} gave status 0 and no file:\n${output}")
endif()
foreach(name IN LISTS NAMES)
  if(NOT EXISTS "${PROGRAMS}/${name}")
    refuse("${PACKAGE} holds no ${PROGRAMS}/${name}")
  endif()
endforeach()
message("${PACKAGE} unpacked into ${INTO}")
