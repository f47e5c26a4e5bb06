# Checks manual pages with groff, every warning on:
#   cmake -DGROFF=<groff> -DPAGES=<page>[;<page>...] -P manual_pages.cmake
#
# groff -z exits 0 whatever it warns of, so this passes only when groff says
# nothing at all.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)

script_needs(GROFF PAGES)
execute_process(COMMAND ${GROFF} -man -ww -z ${PAGES} RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
  stop("groff -man -ww -z ${PAGES} exited ${status}, saying:\n${output}")
endif()
