# Runs the tree's program cases against a package's programs, the test
# <kind>.program_cases:
#   cmake -DCTEST=<ctest> -DTREE=<the tests' build folder> -DPROGRAMS=<the
#         unpacked programs' folder> -DDIR=<this test's folder> -DJOBS=<n>
#         -P package_cases.cmake
# It runs every test of the tree labelled program with TEST_PROGRAM_DIR
# naming PROGRAMS, each case noting the program it ran
# (program_under_test.cmake, TEST_PROGRAM_RECORD), and fails unless the cases
# that ran are the tree's own list of them, every one passed, and every
# program they ran is one in PROGRAMS: a run of the build's own programs, or
# of some of the cases alone, is no test of the package.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/errors.cmake)
script_needs(CTEST TREE PROGRAMS DIR JOBS)

# The tree's own list: the names `ctest -N` gives for the label.
execute_process(COMMAND ${CTEST} --test-dir ${TREE} -N -L ^program$ OUTPUT_VARIABLE listing
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" listed "${listing}")
list(TRANSFORM listed REPLACE "^Test +#[0-9]+: " "")
list(SORT listed)
if(listed STREQUAL "")
  stop("${TREE} lists no test labelled program")
endif()

set(record ${DIR}/ran)
file(REMOVE_RECURSE ${record} ${DIR}/junit.xml)
file(MAKE_DIRECTORY ${record})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TEST_PROGRAM_DIR=${PROGRAMS} TEST_PROGRAM_RECORD=${record}
                        ${CTEST} --test-dir ${TREE} -L ^program$ --no-tests=error --parallel ${JOBS}
                        --output-on-failure --output-junit ${DIR}/junit.xml
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  stop("the program cases failed on ${PROGRAMS}: the failures are above")
endif()

# What ran, as ctest's report gives it: each case and its status.
file(READ ${DIR}/junit.xml junit)
string(REGEX MATCHALL "<testcase name=\"[^\"]*\"[^>]*status=\"[a-z]+\"" cases "${junit}")
set(passed "")
foreach(case IN LISTS cases)
  string(REGEX MATCH "name=\"([^\"]*)\".*status=\"([a-z]+)\"" _ "${case}")
  if(NOT CMAKE_MATCH_2 STREQUAL "run")
    stop("${CMAKE_MATCH_1} did not pass on ${PROGRAMS}: ctest reports it ${CMAKE_MATCH_2}")
  endif()
  list(APPEND passed "${CMAKE_MATCH_1}")
endforeach()
list(SORT passed)
if(NOT passed STREQUAL listed)
  set(missing ${listed})
  list(REMOVE_ITEM missing ${passed})
  set(more ${passed})
  list(REMOVE_ITEM more ${listed})
  stop("the run on ${PROGRAMS} is not the tree's list of program cases: "
       "not run: ${missing}; not in the list: ${more}")
endif()

# What each case ran.
file(GLOB notes ${record}/*)
if(notes STREQUAL "")
  stop("no case noted the program it ran (TEST_PROGRAM_RECORD)")
endif()
foreach(note IN LISTS notes)
  file(READ ${note} program)
  string(STRIP "${program}" program)
  get_filename_component(folder "${program}" DIRECTORY)
  if(NOT folder STREQUAL PROGRAMS)
    stop("a case ran ${program}, which is not the package's: those are in ${PROGRAMS}")
  endif()
endforeach()
message("the program cases ran the programs of ${PROGRAMS}")
