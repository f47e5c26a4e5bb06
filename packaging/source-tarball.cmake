# The source tarball: what is committed, and nothing else, under
# <project>-<version>/, with COMMIT, the commit the files are, a line of its
# own. release.cmake includes this file and makes the release's with it; run
# as a script it makes one of a checkout's HEAD, which the suite checks
# against git (packaging/checks/source_tarball.cmake):
#   cmake -DROOT=<the project's root> -DTARBALL=<file> -DTOP=<project>-<version>
#         -DRELEASE_EPOCH=<the newest release's epoch> -P source-tarball.cmake
cmake_policy(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)

# list_sources(<root>): the sources, from a git checkout (the commit HEAD
# names) or from a release's source tarball, unpacked, whose COMMIT names the
# commit its files are. It sets from_git, commit, and source_files, each
# file's path under <root>, and for each its mode in git's words, 100644 or
# 100755 (source_mode_<path>), and in a checkout its blob
# (source_blob_<path>) and GIT, the git that reads them. A name of other
# characters than A-Z a-z 0-9 . _ + - / is refused, as a tracked COMMIT is.
function(list_sources root)
  set(files "")
  if(EXISTS "${root}/.git")
    set(from_git ON PARENT_SCOPE)
    find_program(GIT git)
    if(NOT GIT)
      stop("${root} is a git checkout, and git was not found")
    endif()
    execute_process(COMMAND "${GIT}" rev-parse --verify HEAD^{commit} WORKING_DIRECTORY "${root}"
                    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    # The commit's tree as git stores it, which no attribute or filter
    # changes: a line "<mode> <type> <blob>\t<path>" a file, a path that git
    # would quote written in quotes (refused below).
    execute_process(COMMAND "${GIT}" -c core.quotePath=true ls-tree -r --full-tree ${commit}
                    WORKING_DIRECTORY "${root}" OUTPUT_VARIABLE tree COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "\n$" "" tree "${tree}")
    string(REPLACE "\n" ";" tree "${tree}")
    foreach(line IN LISTS tree)
      if(NOT line MATCHES "^(100644|100755) blob ([0-9a-f]+)\t([A-Za-z0-9._/+-]+)$")
        stop("The source tarball holds regular files of plain names; git's tree "
             "of ${commit} has: ${line}")
      endif()
      list(APPEND files "${CMAKE_MATCH_3}")
      set("source_mode_${CMAKE_MATCH_3}" ${CMAKE_MATCH_1} PARENT_SCOPE)
      set("source_blob_${CMAKE_MATCH_3}" ${CMAKE_MATCH_2} PARENT_SCOPE)
    endforeach()
    if("COMMIT" IN_LIST files)
      stop("COMMIT is tracked, but the release writes it: remove it from git")
    endif()
    set(GIT "${GIT}" PARENT_SCOPE)
  elseif(EXISTS "${root}/COMMIT")
    set(from_git OFF PARENT_SCOPE)
    # A source tarball, unpacked: its files are those of the tree but what a
    # build or a release puts there (.gitignore's build*/ and dist/), COMMIT
    # among them; a file's mode is whether it may be run.
    file(STRINGS "${root}/COMMIT" commit)
    string(LENGTH "${commit}" length)
    if(NOT commit MATCHES "^[0-9a-f]+$" OR NOT length EQUAL 40)
      stop("${root}/COMMIT does not name a commit: ${commit}")
    endif()
    file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
    list(FILTER found EXCLUDE REGEX "^(build[^/]*|dist)/")
    list(SORT found)
    foreach(path IN LISTS found)
      if(NOT path MATCHES "^[A-Za-z0-9._/+-]+$" OR IS_SYMLINK "${root}/${path}")
        stop("The source tarball holds regular files of plain names; ${root} has: ${path}")
      endif()
      execute_process(COMMAND test -x "${root}/${path}" RESULT_VARIABLE runnable)
      if(runnable EQUAL 0)
        set("source_mode_${path}" 100755 PARENT_SCOPE)
      else()
        set("source_mode_${path}" 100644 PARENT_SCOPE)
      endif()
      list(APPEND files "${path}")
    endforeach()
  else()
    stop("A release is made from a git checkout, or from a release's source tarball "
         "unpacked: ${root} has neither .git nor COMMIT")
  endif()
  set(commit ${commit} PARENT_SCOPE)
  set(source_files "${files}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/reproducible.cmake)

# source_tarball(<tarball> <root> <top> <staging>): the sources that
# list_sources(<root>) listed, as <tarball>, put together in <staging>, made
# anew and removed after. From a checkout each file is its committed blob, as
# git stores it, and COMMIT is written; from a source tarball each is the
# tree's file, COMMIT among them: the same bytes.
function(source_tarball tarball root top staging)
  file(REMOVE_RECURSE "${staging}")
  foreach(path IN LISTS source_files)
    set(copy "${staging}/${top}/${path}")
    get_filename_component(folder "${copy}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    if(from_git)
      execute_process(COMMAND "${GIT}" cat-file blob ${source_blob_${path}} WORKING_DIRECTORY "${root}"
                      OUTPUT_FILE "${copy}" COMMAND_ERROR_IS_FATAL ANY)
    else()
      file(COPY_FILE "${root}/${path}" "${copy}")
    endif()
    set(permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    if(source_mode_${path} STREQUAL "100755")
      list(APPEND permissions OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
    endif()
    file(CHMOD "${copy}" PERMISSIONS ${permissions})
  endforeach()
  if(from_git)
    file(WRITE "${staging}/${top}/COMMIT" "${commit}\n")
  endif()
  reproducible_tar_gz("${tarball}" "${staging}" ${top})
  file(REMOVE_RECURSE "${staging}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  script_needs(ROOT TARBALL TOP RELEASE_EPOCH)
  use_source_date_epoch(${RELEASE_EPOCH})
  get_filename_component(TARBALL "${TARBALL}" ABSOLUTE)
  list_sources("${ROOT}")
  source_tarball("${TARBALL}" "${ROOT}" "${TOP}" "${TARBALL}.staging")
  list(LENGTH source_files count)
  message("${TARBALL}: the ${count} files of ${commit} and COMMIT, under ${TOP}/")
endif()
