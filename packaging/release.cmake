# Makes a release: `cmake -P packaging/release.cmake` from the project's root,
# on a clean committed tree. Each release target, a package preset in
# CMakePresets.json, is built from nothing, tested, packaged, and its packages
# tested, by its workflow preset; the source tarball holds the tracked files
# and, in COMMIT, the commit they are. All of it, and a SHA256SUMS of it,
# lands in dist/<version>/.
#
# `cmake -DTEST=OFF -P packaging/release.cmake` makes the same release without
# running the tests, for a rebuild that only compares its bytes with a
# release's (below).
#
# The commit is the release's name in git: once released, it is tagged
# v<version> (HACKING.md). A tag v<version> that names another commit stops
# the release before anything is built: that version was released from other
# sources. Made again from its tag, a release gives the same bytes.
cmake_minimum_required(VERSION 3.25)
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}" DIRECTORY)
# The releaser's key and keyring, read before the environment is cleared
# (repository.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/repository.cmake)
# Nothing the builder's environment holds reaches the builds (hermetic.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/hermetic.cmake)
hermetic_environment()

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
# A key named that cannot sign stops the release here.
signing_check("${root}/build-dist/signing-check")

# The version and the date of the newest release, as the builds read them
# from CHANGELOG.md (packaging/changelog.cmake), and the commit the release is
# made from, which its tag must name if there is one.
# build-dist/ is where the release is put together, later, made anew.
set(facts "${root}/build-dist/changelog-facts.cmake")
run("reading CHANGELOG.md" "${CMAKE_COMMAND}" -DCHANGELOG=${root}/CHANGELOG.md -DFACTS=${facts}
    -P ${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)
include("${facts}")
set(version ${release_version})
execute_process(COMMAND "${GIT}" rev-parse --verify HEAD^{commit} WORKING_DIRECTORY "${root}"
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${GIT}" rev-parse --quiet --verify refs/tags/v${version}^{commit}
                WORKING_DIRECTORY "${root}" OUTPUT_VARIABLE tagged OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE status)
if(status EQUAL 0 AND NOT tagged STREQUAL commit)
  # Printed as it is; a FATAL_ERROR message would be rewrapped.
  message("The tag v${version} names ${tagged}, and this is ${commit}: ${version} was released "
          "from another commit. A new release takes a new heading in CHANGELOG.md.")
  message(FATAL_ERROR "nothing was built")
endif()

# The release targets are the package presets in CMakePresets.json. Each is
# configured first, in a build tree made anew (build-<preset>, the binaryDir
# of the presets' base), so that a missing tool, or a host that cannot build a
# target (the amd64 preset needs an amd64 host), stops the release before
# anything is built.
file(READ "${root}/CMakePresets.json" presets)
string(JSON count LENGTH "${presets}" packagePresets)
math(EXPR last "${count} - 1")
set(targets "")
foreach(i RANGE ${last})
  string(JSON preset GET "${presets}" packagePresets ${i} name)
  list(APPEND targets ${preset})
  file(REMOVE_RECURSE "${root}/build-${preset}")
  run("configuring ${preset}" "${CMAKE_COMMAND}" --preset ${preset})
endforeach()

# Everything in the release is dated SOURCE_DATE_EPOCH, passed on to the
# builds and to cpack.
list(GET targets 0 first)
load_cache("${root}/build-${first}" READ_WITH_PREFIX "" CMAKE_PROJECT_NAME)
set(project ${CMAKE_PROJECT_NAME})
include(${CMAKE_CURRENT_LIST_DIR}/source-date-epoch.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/reproducible-tar.cmake)

# An earlier run's release goes first: what dist/<version>/ holds is this
# run's. The release is put together in build-dist/, which becomes
# dist/<version>/ once all of it is there: a release that stops, for any
# reason, leaves none.
set(dist "${root}/dist/${version}")
set(assembly "${root}/build-dist")
file(REMOVE_RECURSE "${dist}" "${assembly}")
use_source_date_epoch(${release_epoch})
set(epoch $ENV{SOURCE_DATE_EPOCH})

# Each release target's workflow: built, tested, packaged, and the packages
# tested (the tests labelled package, which fail on a package not made).
# With -DTEST=OFF, for a rebuild that compares only the bytes with a
# release's, each target is built and packaged alone, from the same
# configuration.
if(NOT DEFINED TEST)
  set(TEST ON)
endif()
foreach(preset IN LISTS targets)
  if(TEST)
    run("the ${preset} workflow" "${CMAKE_COMMAND}" --workflow --preset ${preset})
  else()
    run("building ${preset}" "${CMAKE_COMMAND}" --build --preset ${preset})
    run("packing ${preset}" "${CMAKE_CPACK_COMMAND}" --preset ${preset})
  endif()
endforeach()

file(MAKE_DIRECTORY "${assembly}")

# The source tarball: the tracked files, copied out of git's index, which on
# a clean tree is what is committed, under <project>-<version>/, and COMMIT,
# the commit they are, a line of its own.
set(source ${project}-${version})
set(staging "${root}/build-source")
file(REMOVE_RECURSE "${staging}")
run("copying the tracked files" "${GIT}" checkout-index --all "--prefix=${staging}/${source}/")
if(EXISTS "${staging}/${source}/COMMIT")
  message(FATAL_ERROR "COMMIT is tracked, but the release writes it: remove it from git")
endif()
file(WRITE "${staging}/${source}/COMMIT" "${commit}\n")
reproducible_tar_gz("${assembly}/${source}.tar.gz" "${staging}" ${source})
file(REMOVE_RECURSE "${staging}")

# The packages: those each build tree lists in packages.txt (written when it
# was configured, packaging/package.cmake). A package made that no tree
# lists, or listed twice, stops the release.
set(collected "")
set(unexpected "")
foreach(preset IN LISTS targets)
  set(build "${root}/build-${preset}")
  file(STRINGS "${build}/packages.txt" listed)
  file(GLOB made LIST_DIRECTORIES false RELATIVE "${build}" "${build}/${project}[-_]*")
  foreach(name IN LISTS made)
    if(name IN_LIST listed AND NOT name IN_LIST collected)
      file(COPY "${build}/${name}" DESTINATION "${assembly}")
      list(APPEND collected ${name})
    else()
      list(APPEND unexpected "${build}/${name}")
    endif()
  endforeach()
endforeach()
if(unexpected)
  list(JOIN unexpected "\n  " unexpected)
  message(FATAL_ERROR "Made, but not in a build tree's packages.txt (or made twice):\n  ${unexpected}")
endif()

# The build record, in Debian's format (deb-buildinfo(5)): the checksums of
# every other file, the Debian packages that made them, at their versions
# (each release target's tools.txt, and those of the tools run here, for the
# source tarball), and the environment that mattered. It names no date, host
# or path, so that the same tools make the same record.
include(${CMAKE_CURRENT_LIST_DIR}/build-record.cmake)
set(tools "${GIT}" "${CMAKE_COMMAND}")
foreach(program tar gzip)
  find_program(path_${program} ${program})
  list(APPEND tools "${path_${program}}")
endforeach()
debian_packages(depends ${tools})
foreach(preset IN LISTS targets)
  file(STRINGS "${root}/build-${preset}/tools.txt" listed)
  list(APPEND depends ${listed})
endforeach()
list(REMOVE_DUPLICATES depends)
list(SORT depends)
list(FILTER depends EXCLUDE REGEX "^$")
set(refused "${depends}")
list(FILTER refused EXCLUDE REGEX "^[^ ]+ \\(= [^ ]+\\)$")
if(refused)
  list(JOIN refused "\n  " refused)
  message(FATAL_ERROR "The build record cannot name the Debian package that holds each tool:\n  ${refused}")
endif()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE build_arch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(GLOB files RELATIVE "${assembly}" "${assembly}/*")
list(SORT files)
set(architectures "")
foreach(algorithm MD5 SHA1 SHA256)
  set(checksums_${algorithm} "")
endforeach()
foreach(name IN LISTS files)
  if(name MATCHES "^${project}_${version}_([^_]+)\\.deb$")
    list(APPEND architectures ${CMAKE_MATCH_1})
  endif()
  file(SIZE "${assembly}/${name}" size)
  foreach(algorithm MD5 SHA1 SHA256)
    file(${algorithm} "${assembly}/${name}" sum)
    string(APPEND checksums_${algorithm} "\n ${sum} ${size} ${name}")
  endforeach()
endforeach()
list(SORT architectures)
list(JOIN architectures " " architectures)
list(JOIN depends ",\n " depends)
set(environment "")
foreach(setting IN LISTS hermetic_set ITEMS "SOURCE_DATE_EPOCH=${epoch}")
  string(REGEX MATCH "^([^=]+)=(.*)$" setting "${setting}")
  string(APPEND environment "\n ${CMAKE_MATCH_1}=\"${CMAKE_MATCH_2}\"")
endforeach()
file(WRITE "${assembly}/${project}_${version}.buildinfo"
     "Format: 1.0\n"
     "Source: ${project}\n"
     "Binary: ${project}\n"
     "Architecture: ${architectures} source\n"
     "Version: ${version}\n"
     "Git-Commit: ${commit}\n"
     "Checksums-Md5:${checksums_MD5}\n"
     "Checksums-Sha1:${checksums_SHA1}\n"
     "Checksums-Sha256:${checksums_SHA256}\n"
     "Build-Architecture: ${build_arch}\n"
     "Installed-Build-Depends:\n ${depends}\n"
     "Environment:${environment}\n")

# The release signed, and its folder made a repository (repository.cmake):
# after the build record, whose sums are of the packages as built.
repository_sign("${assembly}" ${project} ${epoch} "${root}/build-signing")

# One SHA256SUMS, in sha256sum's format, of every other file in the release.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${assembly}" "${assembly}/*")
list(SORT files)
set(sums "")
foreach(name IN LISTS files)
  file(SHA256 "${assembly}/${name}" sum)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE "${assembly}/SHA256SUMS" "${sums}")
sign_sums("${assembly}" "${root}/build-signing")

file(MAKE_DIRECTORY "${root}/dist")
file(RENAME "${assembly}" "${dist}")

list(JOIN files "\n  " files)
message("Release ${version} of ${commit}, dated SOURCE_DATE_EPOCH=${epoch}, in ${dist}:\n"
        "  ${files}\n  SHA256SUMS\n"
        "Once it is published, tag it: git tag -a v${version} -m \"${project} ${version}\" ${commit}")
signing_summary()
