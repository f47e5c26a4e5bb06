# Runs one case: cmake -DPROGRAM=<exe> -DCASE=<dir> -DARGS=<list> -DSTATUS=<n>
#   -DREDIRECT=<sh redirection or empty> -DUNREAD=<ON or OFF>
#   -DLAUNCHER=<list or empty> -P run.cmake
#
# <dir> holds the case's stdin, its expected stdout and stderr, and, with
# UNREAD ON, unread, what the program must leave unread of stdin. The status
# and each stream must match byte for byte; a mismatch shows every stream
# with line ends, tabs, NULs and other bytes that do not print spelled out.
# TEST_PROGRAM_DIR runs another copy of the program (program_under_test.cmake).
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)

# What an earlier run of the case wrote goes first, so that the case's
# directory never holds output that this run did not write, whatever it stops
# on.
file(REMOVE "${CASE}/got-stdout" "${CASE}/got-stderr" "${CASE}/got-unread")

# Each argument cmake was given before -P is one of the runner's -D values.
# A list in the case that reached cmake split, its semicolons not escaped,
# would leave the rest of it here, and the case would run without it.
set(i 1)
while(i LESS CMAKE_ARGC AND NOT CMAKE_ARGV${i} STREQUAL "-P")
  if(NOT CMAKE_ARGV${i} MATCHES "^-D")
    stop("cmake was given \"${CMAKE_ARGV${i}}\", which is not a -D<variable>=<value> of the runner's: "
         "a list in the case reached it split" "\n"
         "the case did not reach the runner whole")
  endif()
  math(EXPR i "${i} + 1")
endwhile()

include(${CMAKE_CURRENT_LIST_DIR}/program_under_test.cmake)

# Quote the bytes given in hex and spell out those that do not print.
function(visible out hex)
  set(text "")
  string(LENGTH "${hex}" length)
  set(i 0)
  while(i LESS length)
    string(SUBSTRING "${hex}" ${i} 2 byte)
    math(EXPR i "${i} + 2")
    math(EXPR code "0x${byte}")
    if(byte STREQUAL "0a")
      string(APPEND text "\\n")
    elseif(byte STREQUAL "0d")
      string(APPEND text "\\r")
    elseif(byte STREQUAL "09")
      string(APPEND text "\\t")
    elseif(byte STREQUAL "00")
      string(APPEND text "\\0")
    elseif(byte STREQUAL "22" OR byte STREQUAL "5c")
      string(ASCII ${code} char)
      string(APPEND text "\\${char}")
    elseif(code GREATER_EQUAL 32 AND code LESS 127)
      string(ASCII ${code} char)
      string(APPEND text "${char}")
    else()
      string(APPEND text "\\x${byte}")
    endif()
  endwhile()
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# The output goes to files and is read back in hex: read into a variable,
# CMake would drop NULs and the CR of each CR LF.
set(streams stdout stderr)
if(UNREAD)
  list(APPEND streams unread)
endif()
foreach(stream stdin ${streams})
  file(READ "${CASE}/${stream}" want_${stream} HEX)
endforeach()

set(command ${LAUNCHER} "${PROGRAM}" ${ARGS})
if(REDIRECT)
  # A standard stream that is full or closed is set up by the shell, the one
  # tool that can hand a program a closed descriptor.
  set(command sh -c "exec \"$@\" ${REDIRECT}" sh ${command})
endif()
if(UNREAD)
  # What the program left unread is what cat, run on the same open file as
  # the shell exits after the program, reads: the two share its offset.
  set(command sh -c "left=$1 && shift && trap 'cat >\"$left\"' EXIT && \"$@\""
      sh "${CASE}/got-unread" ${command})
endif()

execute_process(COMMAND ${command}
  INPUT_FILE "${CASE}/stdin"
  OUTPUT_FILE "${CASE}/got-stdout"
  ERROR_FILE "${CASE}/got-stderr"
  RESULT_VARIABLE got_status)

set(report "")
if(NOT got_status STREQUAL STATUS)
  string(APPEND report "exit status: expected ${STATUS}, got ${got_status}\n")
endif()
foreach(stream ${streams})
  file(READ "${CASE}/got-${stream}" got_${stream} HEX)
  if(NOT got_${stream} STREQUAL want_${stream})
    visible(want "${want_${stream}}")
    visible(got "${got_${stream}}")
    string(APPEND report "${stream}:\n  expected ${want}\n  got      ${got}\n")
  endif()
endforeach()

if(report)
  string(REPLACE ";" " " shown "${command}")
  visible(input "${want_stdin}")
  stop("command: ${shown}\nstdin:   ${input}\n${report}"
       "what it wrote is kept in ${CASE}/got-stdout and got-stderr\n" "\n"
       "the program did not behave as the case expects")
endif()
