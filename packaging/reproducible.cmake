# The dates a release carries, and SOURCE_DATE_EPOCH's way from where it is
# read to each tool that writes it. Included by release.cmake,
# repository.cmake, source-tarball.cmake, cpack-options.cmake.in,
# normalise.cmake, packaging/checks/source_date_epoch.cmake and
# packaging/checks/package_dates.cmake, which reads every date in every
# package made.
#
# SOURCE_DATE_EPOCH dates every entry of every archive (a .deb's ar members
# and tar entries, a .tar.gz's, an .rpm's files and build time, a .zip's, the
# source tarball's), and so every file a package installs. A manual page or a
# changelog entry bears its release's day in CHANGELOG.md, whatever the
# epoch: the pages the newest's, the .deb's changelog at 00:00 UTC, the
# .rpm's %changelog at 12:00 UTC, where rpm puts a day. No gzip stream holds
# a time (gzip -n).
#
# The epoch is passed on in the environment (hermetic.cmake lets it in), from
# the release to the builds and cpack and the tools they run, each of which
# writes it itself: rpmbuild (every-package.cmake's defines), dpkg-deb, strip,
# strip-nondeterminism (normalise.cmake), GNU tar (reproducible_tar_gz()),
# dpkg-genbuildinfo, and the repositories' metadata (repository.cmake). By
# hand only what they cannot: date_tree(). The order, owner and mode of the
# entries are normalise.cmake's.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)

# use_source_date_epoch(<default>): the caller's SOURCE_DATE_EPOCH, or without
# one <default> (the newest release's day at 00:00 UTC, release_epoch), left
# in the environment for the tools run after it. Called by release.cmake
# before the first build and by cpack-options.cmake.in before each package,
# so that a plain build's cpack dates its packages as a release does. An
# epoch that is not a whole number of seconds every package can hold (up to
# the .rpm's 32-bit times) stops it: tar and rpmbuild would quietly write
# another date.
function(use_source_date_epoch default)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
    set(whose "SOURCE_DATE_EPOCH")
  else()
    set(epoch "${default}")
    set(whose "The newest release's date in CHANGELOG.md")
  endif()
  # Compared as text, of equal length, so that no number overflows CMake's.
  string(LENGTH "${epoch}" digits)
  if(NOT epoch MATCHES "^(0|[1-9][0-9]*)$" OR digits GREATER 10
     OR (digits EQUAL 10 AND epoch STRGREATER "4294967295"))
    stop("${whose} is \"${epoch}\" seconds since 1970-01-01 00:00 UTC: it must be a whole "
         "number from 0 to 4294967295 (2106-02-07 06:28:15 UTC), the latest time an .rpm can "
         "hold; nothing was packed")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endfunction()

# utc_time(<out> <format> [<epoch>]): the time <epoch> seconds after
# 1970-01-01 00:00 UTC, or without it the clock's time now, in UTC, in
# date(1)'s +<format> (numbers only: no name of a day or a month, which a
# locale would change). Not string(TIMESTAMP), which gives SOURCE_DATE_EPOCH
# in place of the time now wherever it is set: what is dated by the clock
# (the repositories' metadata, the check of a release's date and of a key's
# expiry) must not be.
function(utc_time out format)
  set(at "")
  if(ARGC GREATER 2)
    set(at -d "@${ARGV2}")
  endif()
  execute_process(COMMAND date -u ${at} "+${format}" OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0 OR text STREQUAL "")
    stop("date -u ${at} +${format} failed (${status}): ${error}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# zip_time(<out> <epoch>): the time of a .zip entry dated <epoch>, as
# zipinfo -T writes it (yyyymmdd.hhmmss, UTC) from the entry's Unix time
# field, which is exact (its DOS field counts in steps of two seconds). DOS
# dates begin in 1980: strip-nondeterminism dates an earlier epoch's entries
# 1980-01-01 12:01:00 UTC, the first time it trusts.
function(zip_time out epoch)
  if(epoch LESS 315576060)
    set(epoch 315576060)
  endif()
  utc_time(time "%Y%m%d.%H%M%S" ${epoch})
  set(${out} ${time} PARENT_SCOPE)
endfunction()

# date_tree(<folder>): <folder> and everything in it, links themselves
# rather than what they point to, dated SOURCE_DATE_EPOCH, for normalise.cmake
# to date what rpmbuild and dpkg-deb pack: they move a later date back to the
# epoch, never an earlier one on to it.
function(date_tree folder)
  file(GLOB_RECURSE paths LIST_DIRECTORIES true "${folder}/*")
  execute_process(COMMAND touch --no-dereference "--date=@$ENV{SOURCE_DATE_EPOCH}" -- "${folder}" ${paths}
                  RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    stop("could not date ${folder} as SOURCE_DATE_EPOCH: ${status} ${error}")
  endif()
endfunction()

# reproducible_tar_gz(<archive> <folder> <entry>): <folder>/<entry> as a
# .tar.gz whose bytes depend on the files alone: names sorted, owned by 0:0,
# dated SOURCE_DATE_EPOCH, 0755 for folders and executable files and 0644 for
# the rest, and gzip keeping no name or time. It needs GNU tar, for --sort.
# For the .tar.gz packages (normalise.cmake) and the source tarball.
function(reproducible_tar_gz archive folder entry)
  execute_process(COMMAND tar --version OUTPUT_VARIABLE version RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT version MATCHES "^tar \\(GNU tar\\)")
    stop("GNU tar is needed to sort ${archive}; this tar says: ${version}")
  endif()
  execute_process(COMMAND tar --create --file=- --format=gnu --sort=name --owner=0 --group=0
                              --numeric-owner --mtime=@$ENV{SOURCE_DATE_EPOCH} --mode=u=rwX,go=rX
                              --directory=${folder} ${entry}
                  COMMAND gzip -9n
                  OUTPUT_FILE "${archive}" RESULTS_VARIABLE statuses)
  if(NOT statuses STREQUAL "0;0")
    file(REMOVE "${archive}")
    stop("writing ${archive} failed: tar and gzip gave ${statuses}")
  endif()
endfunction()
