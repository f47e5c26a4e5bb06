# Makes a release in dist/<version>/, from the project's root, on a clean
# committed tree (HACKING.md, "From a change to a release"):
#   [RELEASE_SIGNING_KEY=<fingerprint>...] cmake [-DTEST=OFF] -P packaging/release.cmake
# Each release target, a package preset, built, tested and packaged by its
# workflow preset (-DTEST=OFF: not tested, for a rebuild that compares only
# its bytes), the source tarball, the keyring packages, the build record and
# SHA256SUMS, signed. What can stop it is checked before anything is built.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}" DIRECTORY)

# The project's path, which every build tree is under, of characters every
# tool here takes: rpmbuild would stop on a space only after everything else
# is built, and `cmake -E tar`, which unpacks the packages for their tests,
# would unpack nothing, silently.
file(REAL_PATH "${root}" real_root)
foreach(path IN ITEMS "${root}" "${real_root}")
  if(path MATCHES "[ \t\n]")
    set(tool "rpmbuild (CPack's RPM generator) takes no path with a space")
  elseif(path MATCHES "[^ -~]")
    set(tool "cmake -E tar, under LC_ALL=C, unpacks nothing under a path with a letter outside ASCII")
  elseif(path MATCHES "[^A-Za-z0-9._/+-]")
    set(tool "a character other than A-Z a-z 0-9 . _ + - / is not known to pass every tool the release runs")
  else()
    continue()
  endif()
  stop("A release cannot be made in \"${path}\": ${tool}. Move the project, "
       "or clone it, to a path without it; nothing was built.")
endforeach()

# The newest release's version and date, as the builds read them. A date
# after today stops the release: its changelogs would be dated in the future,
# which rpmlint refuses. build-dist/ is made anew later.
set(facts "${root}/build-dist/changelog-facts.cmake")
run("reading CHANGELOG.md" "${CMAKE_COMMAND}" -DCHANGELOG=${root}/CHANGELOG.md -DFACTS=${facts}
    -P ${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)
include("${facts}")
set(version ${release_version})
# The clock's day, not SOURCE_DATE_EPOCH's (utc_time, reproducible.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/reproducible.cmake)
utc_time(today "%Y-%m-%d")
if(release_date STRGREATER today)
  stop("CHANGELOG.md dates ${version} ${release_date}, after today (${today}, in UTC): "
       "a release is dated the day it is made, or before" "\n"
       "nothing was built")
endif()
# A release of this version made before stays as it is: its signatures are
# dated when it was made and cannot be made again, and it may be what was
# published.
if(EXISTS "${root}/dist/${version}" OR IS_SYMLINK "${root}/dist/${version}")
  stop("${root}/dist/${version} is there already, a release of ${version} made before: "
       "move it aside, or remove it, to make it again" "\n"
       "nothing was built")
endif()

# What the release and its targets need (packaging/build-depends).
include(${CMAKE_CURRENT_LIST_DIR}/build-depends.cmake)
release_presets(targets)
build_depends(depends ${CMAKE_CURRENT_LIST_DIR}/build-depends ${targets})
not_installed(missing ${depends})
if(missing)
  list(JOIN missing " " missing)
  stop("A release needs these Debian packages, which are not installed: install them, as root, with\n"
       "  apt-get install -y --no-install-recommends ${missing}\n"
       "nothing was built")
endif()

# The releaser's key and keyring, read before the environment is made
# (repository.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/repository.cmake)
# HOME is made anew, empty, before the first build.
include(${CMAKE_CURRENT_LIST_DIR}/hermetic.cmake)
set(home "${root}/build-home")
hermetic_environment("${home}")
hermetic_refuse_system_files()

# A release is made of what is committed, and nothing else: a clean git
# checkout, or a release's source tarball, unpacked.
include(${CMAKE_CURRENT_LIST_DIR}/source-tarball.cmake)
list_sources("${root}")
if(from_git)
  execute_process(COMMAND "${GIT}" rev-parse --show-toplevel WORKING_DIRECTORY "${root}"
                  OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT top STREQUAL real_root)
    stop("A release is made from a git checkout: ${root} is not the top of one")
  endif()
  execute_process(COMMAND "${GIT}" status --porcelain --untracked-files=all WORKING_DIRECTORY "${root}"
                  OUTPUT_VARIABLE changes RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    stop("git status failed: ${status}")
  elseif(changes)
    string(REGEX REPLACE "\n$" "" changes "${changes}")
    string(REPLACE "\n" "\n  " changes "${changes}")
    stop("A release is made from a clean committed tree; "
         "commit these changes, or remove them, first:\n  ${changes}")
  endif()
  # The builds read the checked-out files, which git writes through the
  # attributes and filters it is told of ($GIT_DIR/info/attributes, say, over
  # .gitattributes, with git status still clean): each must be its committed
  # blob, byte for byte, as hashed with no filter.
  execute_process(COMMAND "${GIT}" hash-object --no-filters -- ${source_files} WORKING_DIRECTORY "${root}"
                  OUTPUT_VARIABLE hashes COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "\n$" "" hashes "${hashes}")
  string(REPLACE "\n" ";" hashes "${hashes}")
  set(rewritten "")
  foreach(path hash IN ZIP_LISTS source_files hashes)
    if(NOT hash STREQUAL source_blob_${path})
      list(APPEND rewritten "${path}")
    endif()
  endforeach()
  if(rewritten)
    list(JOIN rewritten "\n  " rewritten)
    stop("These files are not their committed bytes, though git may call the tree clean (an "
         "attribute or a filter of git's configuration, $GIT_DIR/info/attributes say, "
         "rewrote them): check them out as committed, without it, to make a release:\n  ${rewritten}" "\n"
         "nothing was built")
  endif()
endif()
# The keys, and a trial signature by each key named (repository.cmake).
published_keys(published)
signing_check("${root}/build-dist/signing-check")

# The commit is the release's name in git, tagged v<version> once published:
# a tag that names another commit means that version was released from other
# sources. Made again from its tag, a release gives the same bytes.
if(from_git)
  execute_process(COMMAND "${GIT}" rev-parse --quiet --verify refs/tags/v${version}^{commit}
                  WORKING_DIRECTORY "${root}" OUTPUT_VARIABLE tagged OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status)
endif()
if(from_git AND status EQUAL 0 AND NOT tagged STREQUAL commit)
  stop("The tag v${version} names ${tagged}, and this is ${commit}: ${version} was released "
       "from another commit. A new release takes a new heading in CHANGELOG.md." "\n"
       "nothing was built")
endif()

# Each release target configured first, in a tree made anew, so that a
# missing tool, or a host that cannot build a target (the amd64 preset needs
# an amd64 host), stops the release before anything is built.
file(REMOVE_RECURSE "${home}")
file(MAKE_DIRECTORY "${home}")
foreach(preset IN LISTS targets)
  file(REMOVE_RECURSE "${root}/build-${preset}")
  run("configuring ${preset}" "${CMAKE_COMMAND}" --preset ${preset})
endforeach()

list(GET targets 0 first)
load_cache("${root}/build-${first}" READ_WITH_PREFIX "" CMAKE_PROJECT_NAME)
set(project ${CMAKE_PROJECT_NAME})
# The README's lists of what each package installs, which the packages'
# tests read, each in one block: a tree reads them leniently, the release
# strictly, before anything is built.
run("reading the README's lists of installed files" "${CMAKE_COMMAND}" -DREADME=${root}/README.md
    -DPROJECT=${project} -P ${root}/tests/readme_files.cmake)

# The release is put together in build-dist/, made anew, which becomes
# dist/<version>/ once all of it is there: a release that stops, for any
# reason, leaves none.
set(dist "${root}/dist/${version}")
set(assembly "${root}/build-dist")
file(REMOVE_RECURSE "${assembly}")
# The date of everything in the release (reproducible.cmake).
use_source_date_epoch(${release_epoch})
set(epoch $ENV{SOURCE_DATE_EPOCH})

# Each release target's workflow, whose tests make its packages (packages.cpack)
# and test them; with -DTEST=OFF its build and cpack alone. The targets are
# made side by side, as the tests of build-targets/: most of a target's time
# is one process at a time (configuring, cpack, one emulator), which leaves
# the other cores to the others. What each printed is in
# build-targets/Testing/Temporary/LastTest.log.
if(NOT DEFINED TEST)
  set(TEST ON)
endif()
# A job a core where the caller sets no number; the number changes no byte.
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
foreach(level CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL)
  if("$ENV{${level}}" STREQUAL "")
    set(ENV{${level}} ${cores})
  endif()
endforeach()
set(jobs "${root}/build-targets")
file(REMOVE_RECURSE "${jobs}")
set(steps "")
foreach(preset IN LISTS targets)
  if(TEST)
    string(APPEND steps "add_test(${preset} \"${CMAKE_COMMAND}\" --workflow --preset ${preset})\n")
    set(names "${preset}")
  else()
    string(APPEND steps "add_test(${preset}.build \"${CMAKE_COMMAND}\" --build --preset ${preset})\n"
                        "add_test(${preset} \"${CMAKE_CPACK_COMMAND}\" --preset ${preset})\n"
                        "set_tests_properties(${preset}.build PROPERTIES FIXTURES_SETUP ${preset})\n"
                        "set_tests_properties(${preset} PROPERTIES FIXTURES_REQUIRED ${preset})\n")
    set(names "${preset}.build ${preset}")
  endif()
  string(APPEND steps "set_tests_properties(${names} PROPERTIES WORKING_DIRECTORY \"${root}\")\n")
endforeach()
file(WRITE "${jobs}/CTestTestfile.cmake" "${steps}")
list(LENGTH targets side_by_side)
run("making the release targets" "${CMAKE_CTEST_COMMAND}" --test-dir "${jobs}" --parallel ${side_by_side}
    --output-on-failure)

file(MAKE_DIRECTORY "${assembly}")

set(source ${project}-${version})
source_tarball("${assembly}/${source}.tar.gz" "${root}" ${source} "${root}/build-source")

include(${CMAKE_CURRENT_LIST_DIR}/collect-packages.cmake)
list(TRANSFORM targets PREPEND "${root}/build-" OUTPUT_VARIABLE builds)
collect_packages(${project} "${assembly}" ${builds})
# The keyring packages, once for every architecture; none while no key is
# published.
if(published)
  run("making the keyring packages" "${CMAKE_COMMAND}" "-DKEYS=${keys_folder}" "-DINTO=${assembly}"
      -DTEST=${TEST} "-DBUILD=${root}/build-keyring" -P ${CMAKE_CURRENT_LIST_DIR}/keyring/make.cmake)
endif()
# What ships: the packages and the source tarball.
file(GLOB shipped RELATIVE "${assembly}" "${assembly}/*")
list(SORT shipped)

repository_sign("${assembly}" ${project} ${epoch} "${root}/build-signing")

# The build record, made by dpkg-genbuildinfo as for a Debian package
# (deb-buildinfo(5)), told of a source package of the project's control and
# changelog: the sums of the packages as published and the source tarball,
# the build dependencies (those of the release and its targets) with all
# they depend on at the versions installed, the environment and the machine.
# Named <source>_<version>: four architectures and a .zip have no one <arch>.
list(JOIN depends ", " depends)
set(record "${root}/build-record")
file(REMOVE_RECURSE "${record}")
file(MAKE_DIRECTORY "${record}/debian")
file(WRITE "${record}/debian/control" "Source: ${project}\nBuild-Depends: ${depends}\n\n"
                                      "Package: ${project}\nArchitecture: any\n")
file(COPY_FILE "${root}/build-${first}/changelog" "${record}/debian/changelog")
set(listed "")
set(architectures "")
foreach(name IN LISTS shipped)
  string(APPEND listed "${name} utils optional\n")
  if(name MATCHES "_${version}_([^_]+)\\.deb$")
    list(APPEND architectures ${CMAKE_MATCH_1})
  endif()
endforeach()
file(WRITE "${record}/debian/files" "${listed}")
set(buildinfo "${assembly}/${project}_${version}.buildinfo")
execute_process(COMMAND dpkg-genbuildinfo --build=any,all "-u${assembly}" "-O${buildinfo}"
                WORKING_DIRECTORY "${record}" RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0 OR NOT error STREQUAL "")
  file(REMOVE "${buildinfo}")
  stop("dpkg-genbuildinfo could not write the build record (${status}):\n${error}")
endif()
# Two fields are this release's: Architecture, the Debian packages' (and
# "all" with the keyring's; no "source"), where dpkg-genbuildinfo gives only
# the host's; and Git-Commit.
file(READ "${buildinfo}" fields)
list(SORT architectures)
list(JOIN architectures " " architectures)
string(REGEX REPLACE "\nArchitecture: [^\n]*\n(Version: [^\n]*\n)"
       "\nArchitecture: ${architectures}\n\\1Git-Commit: ${commit}\n" edited "${fields}")
if(edited STREQUAL fields)
  stop("${buildinfo} has no Architecture line before its Version: dpkg-genbuildinfo wrote\n${fields}")
endif()
file(WRITE "${buildinfo}" "${edited}")
file(REMOVE_RECURSE "${record}")

# SHA256SUMS, of what ships, as signed. Not the record, which says when and on
# what machine the release was made, nor the repositories' metadata and the
# key, which the signatures vouch for.
set(sums "")
foreach(name IN LISTS shipped)
  file(SHA256 "${assembly}/${name}" sum)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE "${assembly}/SHA256SUMS" "${sums}")
sign_sums("${assembly}" "${root}/build-signing")

# Published as they stand: every file 0644 and every folder 0755, whatever
# the builder's umask made them.
file(GLOB_RECURSE published LIST_DIRECTORIES true "${assembly}/*")
foreach(path IN LISTS published ITEMS "${assembly}")
  if(IS_DIRECTORY "${path}")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                     WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endforeach()

file(MAKE_DIRECTORY "${root}/dist")
file(RENAME "${assembly}" "${dist}")

set(files ${shipped} ${project}_${version}.buildinfo)
list(JOIN files "\n  " files)
# A release made again from its tag or its source tarball is a rebuild,
# which tags nothing.
message("Release ${version} of ${commit}, dated SOURCE_DATE_EPOCH=${epoch}, in ${dist}:\n"
        "  ${files}\n  SHA256SUMS")
signing_summary()
if(from_git AND NOT tagged STREQUAL commit)
  message("Once it is published, tag it: git tag -a v${version} -m \"${project} ${version}\" ${commit}")
endif()
