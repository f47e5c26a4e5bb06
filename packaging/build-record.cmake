# debian_packages(<out> <file>...): the Debian packages, each as
# "<name> (= <version>)", that hold the files, the links on the way to each
# and, for a program, the shared libraries it loads: what a rebuilder must
# install to make the same bytes. A file that dpkg does not know is given as
# "unknown: <file>", for the release to refuse (release.cmake). Included by
# package.cmake, which writes each build tree's into tools.txt when
# configuring, and by release.cmake, for the tools it runs itself; the
# release's .buildinfo names them all.
function(debian_packages out)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE native
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  set(files "")
  set(unknown "")
  foreach(file IN LISTS ARGN)
    if(NOT IS_ABSOLUTE "${file}")
      # Not found where it was looked for.
      list(APPEND unknown "unknown: ${file}")
      continue()
    endif()
    list(APPEND files "${file}")
    # A program's libraries, as the loader finds them (ldd says nothing of
    # a script).
    execute_process(COMMAND ldd "${file}" OUTPUT_VARIABLE loaded RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0)
      string(REGEX MATCHALL "(^|[ \t])/[^ \t\n]+" libraries "${loaded}")
      foreach(library IN LISTS libraries)
        string(STRIP "${library}" library)
        list(APPEND files "${library}")
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)

  # Each file as named, each link on the way to it, and where it ends: dpkg
  # knows a file by the path its package gives, which may be any of them.
  set(all_paths "")
  foreach(file IN LISTS files)
    set(paths "")
    set(path "${file}")
    foreach(hop RANGE 40)
      cmake_path(NORMAL_PATH path)
      list(APPEND paths "${path}")
      if(NOT IS_SYMLINK "${path}")
        break()
      endif()
      file(READ_SYMLINK "${path}" target)
      cmake_path(GET path PARENT_PATH folder)
      cmake_path(ABSOLUTE_PATH target BASE_DIRECTORY "${folder}" OUTPUT_VARIABLE path)
    endforeach()
    file(REAL_PATH "${file}" real)
    list(APPEND paths "${real}")
    # On a merged /usr, /bin/touch is /usr/bin/touch, and dpkg may know it
    # by either.
    foreach(path IN LISTS paths)
      if(path MATCHES "^/usr(/.+)$" AND EXISTS "${CMAKE_MATCH_1}")
        list(APPEND paths "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES paths)
    set("paths_of_${file}" "${paths}")
    list(APPEND all_paths ${paths})
  endforeach()
  list(REMOVE_DUPLICATES all_paths)

  # One question to dpkg for them all (it fails for those it does not know):
  # lines "<package>[, <package>]...: <path>", and a diversion's, which say so.
  set(owners "")
  if(all_paths)
    execute_process(COMMAND dpkg-query --search ${all_paths} OUTPUT_VARIABLE owners ERROR_QUIET)
  endif()
  string(REPLACE "\n" ";" owners "${owners}")
  foreach(line IN LISTS owners)
    string(FIND "${line}" ": " colon)
    if(colon GREATER 0 AND NOT line MATCHES "^diversion ")
      string(SUBSTRING "${line}" 0 ${colon} packages)
      math(EXPR colon "${colon} + 2")
      string(SUBSTRING "${line}" ${colon} -1 path)
      string(REPLACE ", " ";" packages "${packages}")
      list(APPEND "owners_of_${path}" ${packages})
    endif()
  endforeach()

  set(names "")
  foreach(file IN LISTS files)
    set(owned OFF)
    foreach(path IN LISTS "paths_of_${file}")
      if(DEFINED "owners_of_${path}")
        list(APPEND names ${owners_of_${path}})
        set(owned ON)
      endif()
    endforeach()
    if(NOT owned)
      list(APPEND unknown "unknown: ${file}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)

  set(packages "")
  if(names)
    execute_process(COMMAND dpkg-query --show "--showformat=\${Package} \${Architecture} \${Version}\\n" ${names}
                    OUTPUT_VARIABLE shown RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-query does not show the versions of: ${names}")
    endif()
    string(REGEX REPLACE "\n$" "" shown "${shown}")
    string(REPLACE "\n" ";" shown "${shown}")
    foreach(line IN LISTS shown)
      if(NOT line MATCHES "^([^ ]+) ([^ ]+) ([^ ]+)$")
        message(FATAL_ERROR "dpkg-query wrote \"${line}\", not a package, its architecture and version")
      endif()
      # Named with its architecture where it is another's than the host's.
      set(name ${CMAKE_MATCH_1})
      if(NOT CMAKE_MATCH_2 STREQUAL "all" AND NOT CMAKE_MATCH_2 STREQUAL native)
        string(APPEND name ":${CMAKE_MATCH_2}")
      endif()
      list(APPEND packages "${name} (= ${CMAKE_MATCH_3})")
    endforeach()
  endif()
  list(APPEND packages ${unknown})
  list(REMOVE_DUPLICATES packages)
  list(SORT packages)
  set(${out} "${packages}" PARENT_SCOPE)
endfunction()
