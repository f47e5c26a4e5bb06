# What of the builder's machine reaches a release's bytes: an environment
# made from nothing but what is set and let in below, so that a variable no
# one thought of (MAKEFLAGS, CFLAGS, LD_PRELOAD, GIT_DIR...) reaches no build,
# and the system files refused below. Included by release.cmake and
# cpack-options.cmake.in, which call hermetic_environment() and
# hermetic_refuse_system_files() before running anything, and by
# every-package.cmake, whose gzipped() unsets GZIP. The umask, file order,
# owners and git's attributes are kept out where they arise (normalise.cmake,
# reproducible.cmake, release.cmake, source-tarball.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)
# Set, and recorded in the release's .buildinfo. LC_ALL=C: for each tool that
# sorts names or writes a message into a package. TZ=UTC: a zip keeps local
# times, in UTC the same in every zone. PATH: the system's own folders, where
# Debian puts the tools the build record names, so that nothing of
# /usr/local or the builder's runs in their place. GIT_CONFIG_NOSYSTEM: git
# reads only the checkout's configuration (with HOME empty, no user's either).
# HOME, not recorded since the record names no path, is an empty folder the
# caller gives, so that no dotfile is read: ~/.rpmmacros and ~/.rpmrc can
# redefine any macro of the .rpm.
set(hermetic_set LC_ALL=C TZ=UTC PATH=/usr/bin:/bin:/usr/sbin:/sbin GIT_CONFIG_NOSYSTEM=1)
# Let in as the caller has them, none changing the bytes: SOURCE_DATE_EPOCH,
# the archives' date (reproducible.cmake); the numbers of jobs; the signing
# key and where gpg finds it (a signature is made of the bytes); TMPDIR, for
# a small or shared /tmp (g++ names its scratch files at random and writes
# no name of them into its output; rpmbuild's scratch is %_tmppath).
set(hermetic_let_in SOURCE_DATE_EPOCH CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL
                    RELEASE_SIGNING_KEY GNUPGHOME TMPDIR)
# Refused: rpmbuild reads /etc/rpmrc and /etc/rpm/*, any of which can
# redefine a macro of the .rpm (%distribution, its payload, the steps after
# the install), where the .rpm's build file pins those it needs; and
# /etc/ld.so.preload loads a library into every program run.
set(hermetic_refused /etc/rpmrc /etc/rpm /etc/ld.so.preload)
# GZIP, the one variable gzip reads, is options it would add to -9n: unset
# by gzipped(), for a build that no release runs.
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
# it runs inherits, made as above, HOME being <home> (which the caller makes). A variable that is still there afterwards, or a line of the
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
