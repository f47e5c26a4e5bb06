# readme_files(<out> <README> <line> [STRICT]): the files that the README's
# text block holding <line> lists, what a package or an install puts in
# place, each without its leading /. The README is the one place they are
# written. Where not one block holds <line>, STRICT stops, naming each
# block's first line; without it, a warning names them and the first is
# read, so that an edit of the README never stops a user's build.
# Run as a script, `cmake -DREADME=<file> -DPROJECT=<name> -P
# readme_files.cmake` reads strictly each list the packages are checked
# against, the .rpm's by its LICENSE and the .deb's by its copyright: the
# release's check of the README, and the release trees' test of it.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.20...3.25)
endif()
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)
function(readme_files out readme line)
  file(READ ${readme} text)
  get_filename_component(name ${readme} NAME)
  set(found "")
  set(starts "")
  # Each ```text block, and the number of the line it starts on: <rest>
  # begins at line <line_of_rest>.
  set(rest "${text}")
  set(line_of_rest 1)
  while(TRUE)
    string(REGEX MATCH "\n```text\n[^`]*\n```\n" block "${rest}")
    if(block STREQUAL "")
      break()
    endif()
    string(FIND "${rest}" "${block}" at)
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(REGEX MATCHALL "\n" ends "${before}")
    list(LENGTH ends before_lines)
    string(REGEX MATCHALL "\n" ends "${block}")
    list(LENGTH ends block_lines)
    math(EXPR start "${line_of_rest} + ${before_lines} + 1")
    math(EXPR line_of_rest "${line_of_rest} + ${before_lines} + ${block_lines}")
    string(LENGTH "${block}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
    string(REGEX MATCHALL "[^\n]+" lines "${block}")
    if(line IN_LIST lines)
      list(APPEND found "${block}")
      list(APPEND starts "${name}:${start}")
    endif()
  endwhile()
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    list(JOIN starts ", " where)
    set(report "${name} has ${count} text blocks that list ${line}, not one: ${where}")
    if("STRICT" IN_LIST ARGN)
      stop("${report}")
    endif()
    message(WARNING "${report}; the first is read (a release tree's test refuses this)")
    list(SUBLIST found 0 1 found)
  endif()
  string(REGEX MATCHALL "\n/[^\n]+" files "${found}")
  list(TRANSFORM files REPLACE "^\n/" "")
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  script_needs(README PROJECT)
  foreach(line IN ITEMS /usr/share/doc/${PROJECT}/LICENSE /usr/share/doc/${PROJECT}/copyright)
    readme_files(files ${README} ${line} STRICT)
  endforeach()
  message("${README} lists each install in one text block")
endif()
