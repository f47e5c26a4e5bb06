# Checks a source tarball made in a git checkout against git itself:
#   cmake -DTARBALL=<file> -DTOP=<project>-<version> -DROOT=<the checkout>
#         -DGIT=<git> -DUNPACKED=<a folder to unpack it into> -P source_tarball.cmake
#
# Under <top>/ it must hold each file of HEAD's tree (`git ls-tree -r HEAD`;
# not the index, which may hold changes not committed), 0644, or 0755 where
# git's mode is 100755, each the bytes of the blob git lists, and each
# folder above one 0755; and COMMIT, 0644, the commit HEAD names and a line
# end; and nothing else. Each entry missing, of another mode or bytes, or
# more, is named.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/errors.cmake)
script_needs(TARBALL TOP ROOT GIT UNPACKED)
get_filename_component(TARBALL "${TARBALL}" ABSOLUTE)
get_filename_component(UNPACKED "${UNPACKED}" ABSOLUTE)

# read(<out> <command>...): what the command writes; a failure, or anything
# on standard error, stops.
function(read out)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${ROOT}" OUTPUT_VARIABLE output ERROR_VARIABLE error
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT error STREQUAL "")
    stop("${ARGN} failed (${status}):\n${error}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

set(problems "")
read(head "${GIT}" rev-parse --verify HEAD^{commit})
read(named tar -xzOf "${TARBALL}" "${TOP}/COMMIT")
if(NOT named STREQUAL head)
  string(STRIP "${named}" named)
  string(STRIP "${head}" head)
  string(APPEND problems "${TARBALL}'s COMMIT names \"${named}\", not HEAD (${head})\n")
endif()

# What git tracks, as tar lists it: "<mode> <path>", with the folders.
read(tracked "${GIT}" -c core.quotePath=true ls-tree -r --full-tree HEAD)
string(REGEX MATCHALL "[^\n]+" tracked "${tracked}")
set(expected "drwxr-xr-x ${TOP}/" "-rw-r--r-- ${TOP}/COMMIT")
set(paths "")
foreach(line IN LISTS tracked)
  if(NOT line MATCHES "^([0-7]+) blob ([0-9a-f]+)\t(.+)$")
    stop("git ls-tree wrote \"${line}\", not a file's mode, blob and path")
  endif()
  set(path "${CMAKE_MATCH_3}")
  if(CMAKE_MATCH_1 STREQUAL "100644")
    list(APPEND expected "-rw-r--r-- ${TOP}/${path}")
  elseif(CMAKE_MATCH_1 STREQUAL "100755")
    list(APPEND expected "-rwxr-xr-x ${TOP}/${path}")
  else()
    string(APPEND problems "${path} is tracked with mode ${CMAKE_MATCH_1}, which the tarball does not keep\n")
  endif()
  list(APPEND paths "${path}")
  set("blob_${path}" ${CMAKE_MATCH_2})
  set(folder "${TOP}")
  string(REPLACE "/" ";" parts "${path}")
  list(REMOVE_AT parts -1)
  foreach(part IN LISTS parts)
    string(APPEND folder "/${part}")
    list(APPEND expected "drwxr-xr-x ${folder}/")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES expected)

# What the tarball holds, each entry as GNU tar's listing gives it.
read(listing tar --list --verbose --gzip --file "${TARBALL}")
string(REGEX MATCHALL "[^\n]+" listing "${listing}")
set(held "")
foreach(line IN LISTS listing)
  if(NOT line MATCHES "^([^ ]+) [^ ]+ +[0-9]+ [^ ]+ [^ ]+ (.+)$")
    stop("tar wrote \"${line}\", not an entry of its listing")
  endif()
  list(APPEND held "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
endforeach()
foreach(entry IN LISTS held)
  if(NOT entry IN_LIST expected)
    string(APPEND problems "in the tarball, but not tracked: ${entry}\n")
  endif()
endforeach()
foreach(entry IN LISTS expected)
  if(NOT entry IN_LIST held)
    string(APPEND problems "tracked, but not in the tarball: ${entry}\n")
  endif()
endforeach()

# Each tracked file the tarball holds is its blob, hashed as git stores it.
file(REMOVE_RECURSE "${UNPACKED}")
file(MAKE_DIRECTORY "${UNPACKED}")
execute_process(COMMAND tar -xzf "${TARBALL}" -C "${UNPACKED}" COMMAND_ERROR_IS_FATAL ANY)
set(present "")
foreach(path IN LISTS paths)
  if(EXISTS "${UNPACKED}/${TOP}/${path}")
    list(APPEND present "${path}")
  endif()
endforeach()
if(present)
  execute_process(COMMAND "${GIT}" hash-object --no-filters -- ${present} WORKING_DIRECTORY "${UNPACKED}/${TOP}"
                  OUTPUT_VARIABLE hashes COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" hashes "${hashes}")
  foreach(path hash IN ZIP_LISTS present hashes)
    if(NOT hash STREQUAL blob_${path})
      string(APPEND problems "${TOP}/${path} in the tarball is not the blob git tracks (${blob_${path}})\n")
    endif()
  endforeach()
endif()

if(problems)
  stop("${problems}" "\n"
       "${TARBALL} is not the tracked files of HEAD")
endif()
list(LENGTH paths count)
string(STRIP "${head}" head)
message("${TARBALL}: the ${count} files git tracks, their folders, and COMMIT, ${head}")
