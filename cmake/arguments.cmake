# parse_known_arguments(<call> <first> <prefix> <options> <one-value keywords>
#                       <multi-value keywords>):
# cmake_parse_arguments(PARSE_ARGV <first> <prefix> ...) in the function that
# calls it, which stops with a word it does not know: a keyword misspelt, or
# an argument more than a function of fixed arguments takes, which
# cmake_parse_arguments alone would drop. The message names the word and
# <call>, the function and what tells that call from others, as
# "test_case(modsucc x)". A macro, so that it reads the caller's arguments and
# sets the caller's <prefix>_<keyword>.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/errors.cmake)

macro(parse_known_arguments call first prefix options one_value multi_value)
  cmake_parse_arguments(PARSE_ARGV ${first} ${prefix} "${options}" "${one_value}" "${multi_value}")
  # Defined, even when all that is left is one empty argument.
  if(DEFINED ${prefix}_UNPARSED_ARGUMENTS)
    set(unknown "")
    list(LENGTH ${prefix}_UNPARSED_ARGUMENTS count)
    if(count GREATER 0)
      list(GET ${prefix}_UNPARSED_ARGUMENTS 0 unknown)
    endif()
    set(keywords ${options} ${one_value} ${multi_value})
    if(keywords)
      list(SORT keywords)
      list(JOIN keywords ", " keywords)
      set(why "is not one of its keywords (${keywords})")
    else()
      set(why "is one argument more than the ${first} it takes")
    endif()
    stop("${call}: \"${unknown}\" ${why}")
  endif()
endmacro()
