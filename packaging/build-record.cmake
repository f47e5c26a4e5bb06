# debian_packages(<out> <file>...): the Debian packages, each as
# "<name> (= <version>)", that hold the files, the links on the way to each
# and, for a program, the shared libraries it loads: what a rebuilder must
# install to make the same bytes. A file that dpkg does not know is given as
# "unknown: <file>", for the release to refuse (release.cmake). Included by
# package.cmake, which writes each build tree's into tools.txt when
# configuring (record_build_tools, below), and by release.cmake, for the
# tools it runs itself; the release's .buildinfo names them all.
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

# on_path(<out> <program>): the program's path as PATH finds it, or its name
# alone, which debian_packages() then gives as unknown.
function(on_path out program)
  unset(found)
  find_program(found ${program} NO_CACHE)
  if(found)
    set(${out} ${found} PARENT_SCOPE)
  else()
    set(${out} ${program} PARENT_SCOPE)
  endif()
endfunction()

# record_build_tools(<file>): writes to <file>, one a line, the Debian
# packages that made this build tree's programs and packages: the compiler
# and the programs it runs, the files a program links (from the linker's own
# trace), and the tools that strip, pack and normalise. Called by
# package.cmake in a release target's tree.
function(record_build_tools file)
  set(tools ${CMAKE_CXX_COMPILER} ${CMAKE_STRIP} ${CMAKE_COMMAND} ${CMAKE_CPACK_COMMAND}
            ${CMAKE_ROOT}/Modules/CPack.cmake)
  foreach(program cc1plus collect2 lto-wrapper as ld)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-prog-name=${program}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
      # Run from PATH, as the compiler does.
      on_path(path ${path})
    endif()
    list(APPEND tools "${path}")
  endforeach()
  set(record ${CMAKE_BINARY_DIR}/link-trace)
  file(WRITE ${record}/main.cpp "#include <iostream>\nint main() { std::cout << 1; }\n")
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE}")
  separate_arguments(link_flags UNIX_COMMAND "${CMAKE_EXE_LINKER_FLAGS}")
  if(link_statically)
    list(APPEND link_flags -static)
  endif()
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -c main.cpp -o main.o
                  COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${record})
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} ${link_flags} main.o -o main -Wl,--trace
                  OUTPUT_VARIABLE trace COMMAND_ERROR_IS_FATAL ANY WORKING_DIRECTORY ${record})
  string(REPLACE "\n" ";" trace "${trace}")
  foreach(line IN LISTS trace)
    string(REGEX REPLACE "\\(.*\\)$" "" line "${line}")
    if(IS_ABSOLUTE "${line}" AND NOT line MATCHES ": " AND NOT line MATCHES "/main\\.o$")
      list(APPEND tools "${line}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES tools)
  set(packers touch)
  if(WIN32)
    list(APPEND packers strip-nondeterminism perl)
  else()
    list(APPEND packers gzip tar dpkg-deb)
    if(RPMBUILD AND arch_rpm)
      list(APPEND packers rpmbuild)
    endif()
  endif()
  foreach(program IN LISTS packers)
    on_path(path ${program})
    list(APPEND tools ${path})
  endforeach()
  if(WIN32)
    # The modules strip-nondeterminism loads for a zip.
    execute_process(COMMAND perl -MFile::StripNondeterminism -MFile::StripNondeterminism::handlers::zip
                            -e "print join(qq(\\n), values %INC)"
                    OUTPUT_VARIABLE modules RESULT_VARIABLE status)
    if(status EQUAL 0)
      string(REPLACE "\n" ";" modules "${modules}")
      list(APPEND tools ${modules})
    endif()
  elseif(RPMBUILD AND arch_rpm)
    execute_process(COMMAND ${RPMBUILD} --eval "%{_rpmconfigdir}/macros"
                    OUTPUT_VARIABLE macros OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND tools "${macros}")
  endif()
  debian_packages(packages ${tools})
  list(JOIN packages "\n" packages)
  file(WRITE ${file} "${packages}\n")
endfunction()
