# The runner's own check that a run starts afresh:
#   cmake -DRUNNER=<run.cmake> -DCASE=<dir> -P runner_starts_afresh.cmake
#
# Makes in <dir> a case whose program does not exist, with the output an
# earlier run of it left (got-stdout, got-stderr, and got-unread, which only
# a case with UNREAD writes), and has the runner run it. The runner must fail
# for that reason, and must have removed the earlier output, which would
# otherwise pass for this run's.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)

foreach(stream stdin stdout stderr)
  file(WRITE "${CASE}/${stream}" "")
endforeach()
foreach(stream stdout stderr unread)
  file(WRITE "${CASE}/got-${stream}" "written by an earlier run")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -DPROGRAM=${CASE}/no-such-program -DCASE=${CASE}
                        -DSTATUS=0 -P ${RUNNER}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(FIND "${output}" "no program to test:" at)
if(status STREQUAL "0" OR at EQUAL -1)
  stop("the runner did not refuse a case whose program does not exist "
       "(status ${status}):\n${output}")
endif()
foreach(stream stdout stderr unread)
  if(EXISTS "${CASE}/got-${stream}")
    stop("the runner left the got-${stream} of an earlier run in ${CASE}")
  endif()
endforeach()
message("the runner refused the case and left no earlier output")
