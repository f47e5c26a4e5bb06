# Makes a release: `cmake -P packaging/release.cmake` from the project's root,
# on a clean committed tree. Each release target, a package preset in
# CMakePresets.json, is built from nothing, tested and packaged by its
# workflow preset; the source tarball holds the tracked files. All of it, and
# a SHA256SUMS of it, lands in dist/<version>/.
cmake_minimum_required(VERSION 3.25)
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}" DIRECTORY)
set(project revdigits-modsucc)

# run(<what> <command>...): runs the command in the project's root; any
# status but 0 stops the release.
function(run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${root}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed: ${status}")
  endif()
endfunction()

# A release is made of what is committed, and nothing else.
find_program(GIT git)
if(NOT GIT)
  message(FATAL_ERROR "A release is made from a git checkout: git was not found")
endif()
execute_process(COMMAND "${GIT}" rev-parse --show-toplevel WORKING_DIRECTORY "${root}"
                OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
file(REAL_PATH "${root}" real_root)
if(NOT status EQUAL 0 OR NOT top STREQUAL real_root)
  message(FATAL_ERROR "A release is made from a git checkout: ${root} is not the top of one")
endif()
execute_process(COMMAND "${GIT}" status --porcelain --untracked-files=all WORKING_DIRECTORY "${root}"
                OUTPUT_VARIABLE changes RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "git status failed: ${status}")
elseif(changes)
  string(REGEX REPLACE "\n$" "" changes "${changes}")
  string(REPLACE "\n" "\n  " changes "${changes}")
  message(FATAL_ERROR "A release is made from a clean committed tree; "
                      "commit these changes, or remove them, first:\n  ${changes}")
endif()

# The version and the date of the newest release, read from CHANGELOG.md as
# the build reads them (changelog.cmake).
run("reading CHANGELOG.md" "${CMAKE_COMMAND}" -DCHANGELOG=${root}/CHANGELOG.md
    -DFACTS=${root}/dist/release.cmake -P ${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)
include("${root}/dist/release.cmake")
file(REMOVE "${root}/dist/release.cmake")
set(version ${release_version})

# Everything in the release is dated SOURCE_DATE_EPOCH, passed on to the
# builds and to cpack.
include(${CMAKE_CURRENT_LIST_DIR}/source-date-epoch.cmake)
use_source_date_epoch(${release_epoch})
set(epoch $ENV{SOURCE_DATE_EPOCH})

# An earlier run's release goes first: what dist/<version>/ holds is this
# run's, and it holds nothing until every workflow has passed.
set(dist "${root}/dist/${version}")
file(REMOVE_RECURSE "${dist}")

# Each release target's workflow, in a build tree made anew (build-<preset>,
# the binaryDir of the presets' base).
file(READ "${root}/CMakePresets.json" presets)
string(JSON count LENGTH "${presets}" packagePresets)
math(EXPR last "${count} - 1")
set(builds "")
foreach(i RANGE ${last})
  string(JSON preset GET "${presets}" packagePresets ${i} name)
  file(REMOVE_RECURSE "${root}/build-${preset}")
  run("the ${preset} workflow" "${CMAKE_COMMAND}" --workflow --preset ${preset})
  list(APPEND builds "${root}/build-${preset}")
endforeach()

file(MAKE_DIRECTORY "${dist}")

# The source tarball: the tracked files, copied out of git's index, which on
# a clean tree is what is committed, under <project>-<version>/, with the
# same bytes from every build: names sorted, owned by 0, dated the epoch,
# 0755 for directories and executable files and 0644 for the rest.
set(source ${project}-${version})
set(staging "${root}/build-source")
file(REMOVE_RECURSE "${staging}")
run("copying the tracked files" "${GIT}" checkout-index --all "--prefix=${staging}/${source}/")
execute_process(COMMAND tar --create --file=- --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
                            --mtime=@${epoch} --mode=a=rX,u+w --directory=${staging} ${source}
                COMMAND gzip -9n
                OUTPUT_FILE "${dist}/${source}.tar.gz" RESULTS_VARIABLE statuses)
if(NOT statuses STREQUAL "0;0")
  message(FATAL_ERROR "making the source tarball failed: tar, gzip: ${statuses}")
endif()
file(REMOVE_RECURSE "${staging}")

# The packages a release holds. Every one must have been made, and every
# package made must be one of these: a new kind of package is a line here.
set(packages "")
foreach(arch amd64:x86_64 arm64:aarch64 armhf:armv7hl i386:i686) # Debian's name:RPM's
  string(REPLACE ":" ";" arch ${arch})
  list(GET arch 0 debian)
  list(GET arch 1 rpm)
  list(APPEND packages ${project}_${version}_${debian}.deb ${project}-${version}-Linux-${debian}.tar.gz
                       ${project}-${version}-1.${rpm}.rpm)
endforeach()
list(APPEND packages ${project}-${version}-win64.zip)

set(collected "")
set(unexpected "")
foreach(build IN LISTS builds)
  file(GLOB made LIST_DIRECTORIES false "${build}/${project}[-_]*")
  foreach(package IN LISTS made)
    get_filename_component(name "${package}" NAME)
    if(name IN_LIST packages AND NOT name IN_LIST collected)
      file(COPY "${package}" DESTINATION "${dist}")
      list(APPEND collected ${name})
    else()
      list(APPEND unexpected "${package}")
    endif()
  endforeach()
endforeach()
set(missing "")
foreach(name IN LISTS packages)
  if(NOT name IN_LIST collected)
    list(APPEND missing ${name})
  endif()
endforeach()
set(report "")
if(missing)
  list(JOIN missing "\n  " missing)
  string(APPEND report "\nNot made:\n  ${missing}")
endif()
if(unexpected)
  list(JOIN unexpected "\n  " unexpected)
  string(APPEND report "\nMade, but not in the list (or made twice):\n  ${unexpected}")
endif()
if(report)
  message(FATAL_ERROR "The packages made are not those a release holds.${report}")
endif()

# One SHA256SUMS, in sha256sum's format, of every other file in the release.
file(GLOB files RELATIVE "${dist}" "${dist}/*")
list(SORT files)
set(sums "")
foreach(name IN LISTS files)
  file(SHA256 "${dist}/${name}" sum)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE "${dist}/SHA256SUMS" "${sums}")

list(JOIN files "\n  " files)
message("Release ${version}, dated SOURCE_DATE_EPOCH=${epoch}, in ${dist}:\n  ${files}\n  SHA256SUMS")
