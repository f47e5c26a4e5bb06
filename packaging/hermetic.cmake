# What the builder's environment and dotfiles could change in a release's
# bytes, and how each is kept out. Every edge is listed here, those kept out
# elsewhere too, with where:
#
#   the compilers:  CXX, CXXFLAGS and LDFLAGS (read by CMake when it first
#                   configures a tree), CMAKE_TOOLCHAIN_FILE (the amd64
#                   preset names none), GCC_EXEC_PREFIX, COMPILER_PATH,
#                   LIBRARY_PATH, CPATH and CPLUS_INCLUDE_PATH (read by g++):
#                   cleared, below
#   the install:    DESTDIR and CMAKE_INSTALL_MODE (read by the install that
#                   cpack runs): cleared, below
#   gzip:           GZIP, its options (gzip -9n in package.cmake and
#                   reproducible-tar.cmake): cleared, below
#   tar:            TAR_OPTIONS (reproducible-tar.cmake; dpkg-deb already
#                   keeps it from the tar it runs): cleared, below
#   dpkg-deb:       DPKG_DEB_COMPRESSOR_TYPE and DPKG_DEB_COMPRESSOR_LEVEL:
#                   passed as -Zxz -z6, dpkg's own defaults, in normalise.cmake;
#                   DPKG_DEB_THREADS_MAX: the data is one xz block whatever
#                   the threads
#   rpmbuild:       ~/.rpmmacros and ~/.rpmrc, which can redefine any macro:
#                   cpack runs with HOME an empty folder of its build tree
#                   (cpack-options.cmake.in); the payload (w9.gzdio) and file
#                   digests (SHA-256), what Debian 12's rpm uses, are also
#                   defined in the .rpm's build file (package.cmake);
#                   RPM_CONFIGDIR (where rpm's own macros are) and
#                   XDG_CONFIG_HOME (where rpm 4.19 and later look for the
#                   user's): cleared, below
#   xz and zstd:    XZ_DEFAULTS, XZ_OPT, ZSTD_CLEVEL: read by no tool run here
#                   (dpkg-deb compresses with liblzma, rpm with zlib, neither
#                   reads them)
#   sort orders:    LC_ALL=C, below, for each tool that sorts names or writes
#                   a message into a package; LANGUAGE cleared
#   local times:    TZ=UTC, below: a zip keeps local times, and in UTC they
#                   are the same in every time zone
#   dates:          SOURCE_DATE_EPOCH: checked (source-date-epoch.cmake)
#   the umask:      fix-modes.cmake, normalise.cmake, reproducible-tar.cmake
#   file order, user, group: normalise.cmake and reproducible-tar.cmake sort
#                   and own every entry; rpmbuild does its own
#   git:            core.autocrlf, core.eol, filters and a global attributes
#                   file: .gitattributes keeps every file's bytes as committed
#                   (tar.umask is for git archive, which is not used)
#   TMPDIR, DEB_BUILD_OPTIONS, RPM_BUILD_NCPUS: only where scratch files go,
#                   read by no tool run here (debhelper is not used), the jobs
#                   of a build section the .rpm's build file does not have
#
# Included by cpack-options.cmake.in and release.cmake, which call
# hermetic_environment() before running anything, and by package.cmake,
# whose gzip commands run under `cmake -E env ${hermetic_unset}`.
set(hermetic_cleared
    CXX CXXFLAGS LDFLAGS CMAKE_TOOLCHAIN_FILE GCC_EXEC_PREFIX COMPILER_PATH LIBRARY_PATH CPATH
    CPLUS_INCLUDE_PATH DESTDIR CMAKE_INSTALL_MODE GZIP TAR_OPTIONS RPM_CONFIGDIR XDG_CONFIG_HOME
    LANGUAGE)
# What is set, as NAME=value, which the release's .buildinfo records.
set(hermetic_set LC_ALL=C TZ=UTC)
set(hermetic_unset "")
foreach(name IN LISTS hermetic_cleared)
  list(APPEND hermetic_unset --unset=${name})
endforeach()

# hermetic_environment(): this process's environment, which every tool it
# runs inherits, cleared and set as listed above.
function(hermetic_environment)
  foreach(name IN LISTS hermetic_cleared)
    unset(ENV{${name}})
  endforeach()
  foreach(setting IN LISTS hermetic_set)
    string(REGEX MATCH "^([^=]+)=(.*)$" setting "${setting}")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
  endforeach()
endfunction()
