# Checks what `cmake --install <tree> --prefix <folder>` put in place, or
# what a package unpacked into <folder> holds:
#   cmake -DPREFIX=<folder> [-DMANIFEST=<the install's install_manifest.txt>]
#         -DFILES=<each file the README says is installed, under the prefix>
#         -P installed_files.cmake
#
# The files under <folder> must be FILES, no more and no fewer, and the
# manifest, which the README's removal reads, must list each of them by its
# full path and nothing else. Each file missing or more is named.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)
script_needs(PREFIX FILES)
if(FILES STREQUAL "")
  stop("no file was given (FILES) that the install must put in place")
endif()

set(problems "")
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
foreach(file IN LISTS found)
  if(NOT file IN_LIST FILES)
    string(APPEND problems "installed where the README does not say: ${PREFIX}/${file}\n")
  endif()
endforeach()
set(says "")
foreach(file IN LISTS FILES)
  if(NOT file IN_LIST found)
    string(APPEND problems "the README says it is installed, but it is not: ${PREFIX}/${file}\n")
  endif()
  list(APPEND says "${PREFIX}/${file}")
endforeach()
if(DEFINED MANIFEST)
  file(STRINGS "${MANIFEST}" listed)
else()
  set(listed ${says})
endif()
foreach(file IN LISTS listed)
  if(NOT file IN_LIST says)
    string(APPEND problems "${MANIFEST} lists what the README does not say is installed: ${file}\n")
  endif()
endforeach()
foreach(file IN LISTS says)
  if(NOT file IN_LIST listed)
    string(APPEND problems "${MANIFEST} does not list ${file}: the README's removal would leave it\n")
  endif()
endforeach()

if(problems)
  stop("${problems}" "\n"
       "the install is not what the README says")
endif()
list(LENGTH FILES count)
if(DEFINED MANIFEST)
  message("${PREFIX}: the ${count} files the README says, each listed in ${MANIFEST}")
else()
  message("${PREFIX}: the ${count} files the README says")
endif()
