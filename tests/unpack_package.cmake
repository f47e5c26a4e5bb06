# Unpacks a package that cpack made, for the tests of the programs in it (the
# fixture <kind>.unpack):
#   cmake -DPACKAGE=<file> -DINTO=<folder> -DPROGRAMS=<folder under it>
#         -DNAMES=<the programs' file names> -P unpack_package.cmake
#
# <folder> is made anew. A package that is missing, that no tool here
# unpacks, or that does not hold every program in <folder under it> fails.
cmake_minimum_required(VERSION 3.20...3.25)

# The reason is printed as it is; a FATAL_ERROR message would be rewrapped.
function(refuse)
  string(JOIN "" what ${ARGV})
  message("${what}")
  message(FATAL_ERROR "the package cannot be tested")
endfunction()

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
foreach(name IN LISTS NAMES)
  if(NOT EXISTS "${PROGRAMS}/${name}")
    refuse("${PACKAGE} holds no ${PROGRAMS}/${name}")
  endif()
endforeach()
message("${PACKAGE} unpacked into ${INTO}")
