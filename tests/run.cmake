# Runs one case: cmake -DPROGRAM=<exe> -DCASE=<dir> -DARGS=<list> -DSTATUS=<n>
#   -DREDIRECT=<sh redirection or empty> -DLAUNCHER=<list or empty> -P run.cmake
#
# <dir> holds the case's bytes: stdin, stdout and stderr (the last two as
# expected). The program's exit status, standard output and standard error
# must all match exactly; on a mismatch every stream is shown with line ends,
# tabs and blanks made visible.

# Quote a byte string and spell out the characters that do not show.
function(visible out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

file(READ "${CASE}/stdin" stdin)
file(READ "${CASE}/stdout" want_stdout)
file(READ "${CASE}/stderr" want_stderr)

set(command ${LAUNCHER} "${PROGRAM}" ${ARGS})
if(REDIRECT)
  # A standard stream that is full or closed is set up by the shell, the one
  # tool that can hand a program a closed descriptor.
  set(command sh -c "exec \"$@\" ${REDIRECT}" sh ${command})
endif()

execute_process(COMMAND ${command}
  INPUT_FILE "${CASE}/stdin"
  OUTPUT_VARIABLE got_stdout
  ERROR_VARIABLE got_stderr
  RESULT_VARIABLE got_status)

set(report "")
if(NOT got_status STREQUAL STATUS)
  string(APPEND report "exit status: expected ${STATUS}, got ${got_status}\n")
endif()
foreach(stream stdout stderr)
  if(NOT got_${stream} STREQUAL want_${stream})
    visible(want "${want_${stream}}")
    visible(got "${got_${stream}}")
    string(APPEND report "${stream}:\n  expected ${want}\n  got      ${got}\n")
  endif()
endforeach()

if(report)
  string(REPLACE ";" " " shown "${command}")
  visible(input "${stdin}")
  message("command: ${shown}\nstdin:   ${input}\n${report}")
  message(FATAL_ERROR "the program did not behave as the case expects")
endif()
