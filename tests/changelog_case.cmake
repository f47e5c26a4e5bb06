# Runs one case of the changelog converter:
#   cmake -DCONVERTER=<packaging/changelog.cmake> -DCASE=<dir> -P changelog_case.cmake
#
# <dir> holds CHANGELOG.md, the maintainer, and what the converter must give:
# the Debian changelog (expected) and, where the case gives them, the RPM
# %changelog (expected-rpm) and the facts the build takes (expected-facts);
# or, for a file it must refuse, the first line of its standard error
# (error), with a failed exit status and nothing written.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/stop.cmake)

file(READ "${CASE}/maintainer" maintainer)
file(REMOVE "${CASE}/got" "${CASE}/got-rpm" "${CASE}/got-facts")
execute_process(COMMAND "${CMAKE_COMMAND}" -DCHANGELOG=${CASE}/CHANGELOG.md -DDEBIAN=${CASE}/got
                        -DRPM=${CASE}/got-rpm -DRELEASE=1 -DFACTS=${CASE}/got-facts -DPACKAGE=pkg
                        "-DMAINTAINER=${maintainer}" -P "${CONVERTER}"
                RESULT_VARIABLE status ERROR_VARIABLE stderr)

set(report "")
if(EXISTS "${CASE}/error")
  file(READ "${CASE}/error" want)
  string(FIND "${stderr}" "\n" end)
  string(SUBSTRING "${stderr}" 0 ${end} got)
  if(status EQUAL 0 OR EXISTS "${CASE}/got" OR EXISTS "${CASE}/got-rpm" OR EXISTS "${CASE}/got-facts"
     OR NOT got STREQUAL want)
    set(report "expected the converter to fail with\n  ${want}\ngot status ${status}, and on standard error:\n${stderr}")
  endif()
elseif(NOT status EQUAL 0)
  set(report "the converter failed (${status}):\n${stderr}")
else()
  foreach(format "" -rpm -facts)
    if(EXISTS "${CASE}/expected${format}")
      file(READ "${CASE}/expected${format}" want)
      file(READ "${CASE}/got${format}" got)
      if(NOT got STREQUAL want)
        string(APPEND report "got${format}: expected:\n${want}\ngot:\n${got}")
      endif()
    endif()
  endforeach()
endif()
if(report)
  stop("${report}" "\n"
       "the converter did not do what the case expects")
endif()
