# Checks that a program was linked the way the build decided:
#   cmake -DPROGRAM=<exe> -DLINK_STATICALLY=ON|OFF -DFORMAT=elf|pe -DTOOL=<readelf or objdump>
#         -P linkage.cmake
#
# An ELF program is linked statically when it names no program interpreter
# (readelf -l): nothing is loaded before it runs. A Windows one is when it
# imports no DLL of the MinGW runtime (objdump -p), only the system's own.
# TEST_PROGRAM_DIR points this check at another copy, as it does the cases
# (program_under_test.cmake).
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/program_under_test.cmake)

if(FORMAT STREQUAL "elf")
  set(command "${TOOL}" --program-headers --wide "${PROGRAM}")
  set(dynamic_sign "Requesting program interpreter: [^]\n]*")
else()
  set(command "${TOOL}" --private-headers "${PROGRAM}")
  set(dynamic_sign "DLL Name: lib(stdc\\+\\+|gcc|winpthread)[^\n]*")
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE headers ERROR_VARIABLE error)
string(REGEX MATCH "${dynamic_sign}" found "${headers}")
if(NOT status STREQUAL "0")
  set(problem "${TOOL} could not read ${PROGRAM} (status ${status}):\n${error}")
elseif(LINK_STATICALLY AND found)
  set(problem "${PROGRAM} should be linked statically, but its headers say: ${found}")
elseif(NOT LINK_STATICALLY AND NOT found)
  string(CONCAT problem "${PROGRAM} should be linked dynamically, but its headers name no "
                        "loader or runtime DLL:\n${headers}")
endif()
if(DEFINED problem)
  stop("${problem}" "\n"
       "the program is not linked as the build expects")
endif()
if(LINK_STATICALLY)
  message("${PROGRAM} is linked statically: its headers name no loader or runtime DLL")
else()
  message("${PROGRAM} is linked dynamically: ${found}")
endif()
