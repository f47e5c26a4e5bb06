# What of the builder's machine reaches a release's bytes: the environment,
# let in by name, and the system's configuration files, refused.
#
# The environment is made from nothing (hermetic_environment(), below): the
# tools that the release, the workflows and cpack run see only what is set
# here and what is let in here, each with why. So a variable no one thought
# of (MAKEFLAGS, CMAKE_CXX_COMPILER_LAUNCHER, CMAKE_PREFIX_PATH, CFLAGS,
# LD_PRELOAD, GIT_DIR...) reaches no build.
#
# Set, as NAME=value, which the release's .buildinfo records:
#   LC_ALL=C        for each tool that sorts names or writes a message into a
#                   package
#   TZ=UTC          a zip keeps local times, and in UTC they are the same in
#                   every time zone
#   PATH            the system's own folders, where Debian puts the tools the
#                   build record names: no program of /usr/local or of the
#                   builder's own runs in their place
#   GIT_CONFIG_NOSYSTEM=1   git reads no /etc/gitconfig (nor, with HOME
#                   empty, a user's): only the checkout's own
# And HOME, an empty folder of the caller's (release.cmake's build-home,
# each cpack run's _CPack_Packages/home), so that no dotfile is read:
# ~/.rpmmacros and ~/.rpmrc, which can redefine any macro of the .rpm,
# ~/.gitconfig, ~/.config. The record names no path, so not HOME.
#
# Let in, as the caller has them:
#   SOURCE_DATE_EPOCH   the date of the packages' archives, read, checked and
#                   passed on as reproducible.cmake says; the record gives it
#   CMAKE_BUILD_PARALLEL_LEVEL, CTEST_PARALLEL_LEVEL   how many jobs build
#                   and test: the same bytes whatever the number
#   RELEASE_SIGNING_KEY, GNUPGHOME   the key that signs a release, and where
#                   gpg finds it: a signature is made of the bytes, it does
#                   not change them
#   TMPDIR          where scratch files go, for a builder whose /tmp is small
#                   or shared: g++ names its scratch files at random and
#                   writes no name of them into its output, rpmbuild's
#                   scratch is %_tmppath (/var/tmp), not TMPDIR, and the
#                   other tools keep no file there
# Nothing else: what the caller sets beside these is gone before any tool
# runs, and hermetic_environment() checks that it is.
#
# Refused, the release stopping at its start, before anything is built, and
# cpack before it packs, with the file named (hermetic_refuse_system_files()):
#   /etc/rpm/* and /etc/rpmrc   rpmbuild reads each, and any can redefine a
#                   macro of the .rpm (%distribution, %bugurl, its payload,
#                   the steps after the install); the .rpm's own build file
#                   pins those it needs (package.cmake), and no macros of the
#                   system's are wanted
#   /etc/ld.so.preload   a library loaded into every program run
# Kept out elsewhere, with where:
#   git's attributes, filters, core.autocrlf and core.eol: the source tarball
#                   is made of the committed blobs (release.cmake), which no
#                   attribute or filter changes; .gitattributes keeps the
#                   checkout's files as committed, and a release stops on a
#                   checked-out file that is not its blob (release.cmake)
#   the umask:      normalise.cmake, and reproducible.cmake's tar
#   file order, user, group: normalise.cmake and reproducible.cmake's tar sort
#                   and own every entry; rpmbuild does its own
#   the checkout's path: release.cmake refuses one that a tool cannot take
#   dpkg-deb's compressor: -Zxz -z6, dpkg's own defaults, in normalise.cmake
#
# Included by cpack-options.cmake.in and release.cmake, which call
# hermetic_environment() before running anything, and by package.cmake,
# whose gzip commands run under `cmake -E env ${hermetic_unset}`, for a build
# that no release runs: GZIP, the one variable gzip reads, is the options it
# would add to -9n.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)
set(hermetic_set LC_ALL=C TZ=UTC PATH=/usr/bin:/bin:/usr/sbin:/sbin GIT_CONFIG_NOSYSTEM=1)
set(hermetic_let_in SOURCE_DATE_EPOCH CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL
                    RELEASE_SIGNING_KEY GNUPGHOME TMPDIR)
set(hermetic_refused /etc/rpmrc /etc/rpm /etc/ld.so.preload)
set(hermetic_unset --unset=GZIP)

# hermetic_names(<out>): the names of this process's environment, as
# `cmake -E environment` prints it, a NAME=value a line. A value may hold a
# line break: the line after it, when it looks like NAME=..., gives a name
# that is no variable, which unsetting leaves as it was; every real name is
# at the start of a line.
function(hermetic_names out)
  if(NOT CMAKE_COMMAND)
    stop("hermetic_environment() needs CMAKE_COMMAND, to list the environment")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E environment OUTPUT_VARIABLE rest
                  COMMAND_ERROR_IS_FATAL ANY)
  set(names "")
  while(NOT rest STREQUAL "")
    string(FIND "${rest}" "\n" end)
    if(end EQUAL -1)
      set(line "${rest}")
      set(rest "")
    else()
      string(SUBSTRING "${rest}" 0 ${end} line)
      math(EXPR end "${end} + 1")
      string(SUBSTRING "${rest}" ${end} -1 rest)
    endif()
    if(line MATCHES "^([^=]+)=")
      # A name is written into the list with its ; escaped, and kept whole.
      string(REPLACE ";" "\\;" name "${CMAKE_MATCH_1}")
      list(APPEND names "${name}")
    else()
      list(APPEND names "")
    endif()
  endwhile()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# hermetic_environment(<home>): this process's environment, which every tool
# it runs inherits, made as listed above, HOME being <home> (which the caller
# makes). A variable that is still there afterwards, or a line of the
# environment that is no NAME=value (a value let in that holds a line
# break), stops it.
function(hermetic_environment home)
  hermetic_names(names)
  foreach(name IN LISTS names)
    list(FIND hermetic_let_in "${name}" let_in)
    if(NOT name STREQUAL "" AND let_in EQUAL -1)
      unset(ENV{${name}})
    endif()
  endforeach()
  set(kept ${hermetic_let_in} HOME)
  foreach(setting IN LISTS hermetic_set)
    string(REGEX MATCH "^([^=]+)=(.*)$" setting "${setting}")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
    list(APPEND kept ${CMAKE_MATCH_1})
  endforeach()
  set(ENV{HOME} "${home}")
  hermetic_names(names)
  set(stray "")
  foreach(name IN LISTS names)
    list(FIND kept "${name}" known)
    if(name STREQUAL "")
      list(APPEND stray "a line that is no NAME=value: a value let in holds a line break")
    elseif(known EQUAL -1)
      list(APPEND stray "${name}")
    endif()
  endforeach()
  if(stray)
    list(JOIN stray "\n  " stray)
    stop("The environment could not be made from nothing; left:\n  ${stray}")
  endif()
endfunction()

# hermetic_refuse_system_files(): a system configuration file that would
# reach the bytes (hermetic_refused, above) stops the caller, named.
function(hermetic_refuse_system_files)
  set(found "")
  foreach(path IN LISTS hermetic_refused)
    if(IS_DIRECTORY "${path}")
      file(GLOB_RECURSE inside LIST_DIRECTORIES false "${path}/*")
      list(APPEND found ${inside})
    elseif(EXISTS "${path}" OR IS_SYMLINK "${path}")
      list(APPEND found "${path}")
    endif()
  endforeach()
  if(found)
    list(JOIN found "\n  " found)
    stop("These system files would change the release's bytes (packaging/hermetic.cmake "
         "says how); move them away to make a release:\n  ${found}")
  endif()
endfunction()
