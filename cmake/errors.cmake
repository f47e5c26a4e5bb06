# How the project's CMake code stops on an error: stop() on a reason,
# script_needs() on a setting not given, need() on a tool not installed, run()
# on a command that fails. Included by every file that stops, in a build, a
# script (cmake -P) or cpack.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
# The project's root, where run() runs its commands and whence
# cpack-options.cmake.in includes.
get_filename_component(source_root "${CMAKE_CURRENT_LIST_DIR}" DIRECTORY)

# stop(<reason>...): prints the reason, its arguments joined as message()
# joins them, as it stands (a FATAL_ERROR message would be rewrapped and
# indented), then stops with an error. A script that must undo something
# on any stop (normalise.cmake removes a package half made) names a function
# of no arguments in stop_cleanup, which is called before the error.
function(stop)
  set(reason "")
  if(ARGC GREATER 0)
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE ${last})
      string(APPEND reason "${ARGV${i}}")
    endforeach()
  endif()
  message("${reason}")
  if(stop_cleanup)
    cmake_language(CALL ${stop_cleanup})
  endif()
  message(FATAL_ERROR "stopped: the reason is above")
endfunction()

# script_needs(<variable>...): a script run by cmake -P stops, naming itself
# and the first -D<variable>= it was not given.
function(script_needs)
  foreach(var IN LISTS ARGN)
    if(NOT DEFINED ${var})
      get_filename_component(script "${CMAKE_SCRIPT_MODE_FILE}" NAME)
      stop("${script} needs -D${var}=")
    endif()
  endforeach()
endfunction()

# need(<tool> <Debian package> <what for> [SETTING <setting>]): finds the
# tool, as <TOOL>_PROGRAM (the name made a C identifier: dpkg_deb_PROGRAM),
# or stops naming the package to install and, with SETTING, the setting
# that wants it.
function(need tool package why)
  parse_known_arguments("need(${tool})" 3 given "" SETTING "")
  string(MAKE_C_IDENTIFIER "${tool}" var)
  find_program(${var}_PROGRAM ${tool} DOC "${tool}, ${why}")
  if(NOT ${var}_PROGRAM)
    set(or "")
    if(DEFINED given_SETTING)
      set(or ", or configure without ${given_SETTING}")
    endif()
    stop("${tool} was not found, and is needed ${why}: install it "
         "(on Debian: apt-get install ${package})${or}")
  endif()
endfunction()

# run(<what> <command>...): runs the command in the project's root, its
# output passed on as it comes; any status but 0 stops, naming <what>.
function(run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${source_root}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    stop("${what} failed (${status}): ${command}")
  endif()
endfunction()
