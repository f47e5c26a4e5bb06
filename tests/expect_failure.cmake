# Runs a check that must fail, such as the runner on a case the program does
# not meet:
#   cmake -DEXPECT=<file> -P expect_failure.cmake -- <command> [<arg>...]
#
# Passes only when the command exits with a status other than 0 and what it
# prints (standard output and standard error together) holds the text in
# <file> as it stands. A check that reports the difference and still passes,
# or fails without reporting it, fails here.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/stop.cmake)

set(command "")
set(separator_seen FALSE)
set(i 0)
while(i LESS CMAKE_ARGC)
  if(separator_seen)
    # An argument may hold a list (-DARGS=a;b): escaped, it stays one.
    string(REPLACE ";" "\\;" arg "${CMAKE_ARGV${i}}")
    list(APPEND command "${arg}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(separator_seen TRUE)
  endif()
  math(EXPR i "${i} + 1")
endwhile()

file(READ "${EXPECT}" expected)
execute_process(COMMAND ${command} RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(FIND "${output}" "${expected}" at)
if(status STREQUAL "0" OR at EQUAL -1)
  stop("expected a failure that says:\n${expected}\n"
       "got status ${status} and this output:\n${output}" "\n"
       "the check did not fail as expected")
endif()
message("the check failed as expected, saying:\n${expected}")
