# Saves the tests of a build tree as ctest lists them, for
# package_tests.cmake:
#   cmake -DTREE=<build tree> -DLIST=<file> [-DEXCLUDE=<regex>]
#         [-DTEST=<name> -DFROM=<text> -DTO=<text>] -P test_list.cmake
#
# <file> gets what `ctest --show-only=json-v1` prints in <tree>. The rest
# doctors the list, for that check's own cases: the tests whose names match
# <regex> are left out (ctest -E), and in the entry of the test <name> the
# text <text> is replaced. A test that is not there, or an entry without the
# text, stops it.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/stop.cmake)

script_needs(TREE LIST)

# ctest writes its log in the tree it reads: in <tree> itself, it would
# overwrite that of the ctest running this. It reads <tree> through a folder
# of its own beside <file>.
get_filename_component(dir "${LIST}" DIRECTORY)
set(reader "${dir}/tree")
file(REMOVE_RECURSE "${reader}")
file(WRITE "${reader}/CTestTestfile.cmake" "subdirs([==[${TREE}]==])\n")
set(filter "")
if(DEFINED EXCLUDE)
  set(filter -E "${EXCLUDE}")
endif()
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --show-only=json-v1 ${filter}
                WORKING_DIRECTORY "${reader}" RESULT_VARIABLE status
                OUTPUT_VARIABLE list ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  stop("ctest could not list the tests of ${TREE} (${status}):\n${error}")
endif()

if(DEFINED TEST)
  string(JSON tests GET "${list}" tests)
  string(JSON count LENGTH "${tests}")
  set(i 0)
  while(i LESS count)
    string(JSON name GET "${tests}" ${i} name)
    if(name STREQUAL TEST)
      break()
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  if(i EQUAL count)
    stop("${TREE} has no test ${TEST} to change")
  endif()
  string(JSON entry GET "${tests}" ${i})
  string(REPLACE "${FROM}" "${TO}" changed "${entry}")
  if(changed STREQUAL entry)
    stop("the entry of ${TEST} holds no \"${FROM}\" to change:\n${entry}")
  endif()
  string(JSON list SET "${list}" tests ${i} "${changed}")
endif()
file(WRITE "${LIST}" "${list}")
