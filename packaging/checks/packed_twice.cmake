# Packs a tree's packages twice, each time into a folder of its own, with
# the SOURCE_DATE_EPOCH of the environment, and checks that the two are the
# same bytes:
#   cmake -DCPACK=<cpack> -DCONFIG=<tree>/CPackConfig.cmake -DINTO=<folder>
#         -DPACKAGES=<the packages' names, as packages.txt lists them> -P packed_twice.cmake
#
# The packages land in <folder>/1 and <folder>/2, each made anew; the tree's
# own are left as they are. A package not made, or made with other bytes the
# second time, is named, with diffoscope's report where it is installed.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/errors.cmake)
script_needs(CPACK CONFIG INTO PACKAGES)
if(PACKAGES STREQUAL "")
  stop("no package was named (PACKAGES) to pack twice")
endif()

foreach(run 1 2)
  file(REMOVE_RECURSE "${INTO}/${run}")
  execute_process(COMMAND "${CPACK}" --config "${CONFIG}" -B "${INTO}/${run}" RESULT_VARIABLE status
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    stop("${output}" "\n" "cpack failed (${status}), packing into ${INTO}/${run}")
  endif()
endforeach()

set(problems "")
find_program(DIFFOSCOPE diffoscope)
foreach(name IN LISTS PACKAGES)
  set(first "${INTO}/1/${name}")
  set(second "${INTO}/2/${name}")
  if(NOT EXISTS "${first}" OR NOT EXISTS "${second}")
    string(APPEND problems "${name} was not made by both runs of cpack\n")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${first}" "${second}" RESULT_VARIABLE differs)
  if(differs)
    string(APPEND problems "${name}: packed twice with SOURCE_DATE_EPOCH=$ENV{SOURCE_DATE_EPOCH}, "
                           "not the same bytes\n")
    if(DIFFOSCOPE)
      execute_process(COMMAND "${DIFFOSCOPE}" "${first}" "${second}" OUTPUT_VARIABLE report ERROR_VARIABLE report)
      string(APPEND problems "${report}")
    endif()
  endif()
endforeach()
if(problems)
  stop("${problems}" "\n"
       "the packages are not reproducible")
endif()
string(REPLACE ";" " " names "${PACKAGES}")
message("packed twice with SOURCE_DATE_EPOCH=$ENV{SOURCE_DATE_EPOCH}, the same bytes: ${names}")
