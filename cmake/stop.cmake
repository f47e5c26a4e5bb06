# How the project's CMake code stops. Included by every file that stops, in a
# build, a script (cmake -P) or cpack; including it twice does no harm.
include_guard(GLOBAL)

# stop(<reason>...): prints the reason, its arguments joined as message()
# joins them, as it stands (a FATAL_ERROR message would be rewrapped and
# indented), then stops with an error.
function(stop)
  set(reason "")
  if(ARGC GREATER 0)
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE ${last})
      string(APPEND reason "${ARGV${i}}")
    endforeach()
  endif()
  message("${reason}")
  message(FATAL_ERROR "stopped: the reason is above")
endfunction()
