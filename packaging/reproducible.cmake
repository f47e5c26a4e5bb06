# What makes a package's bytes the same on every machine, on every run: the
# dates it carries, the order, owner and mode of its entries. This is the one
# place that says which date each thing bears and where SOURCE_DATE_EPOCH
# goes; tests/package_dates.cmake reads every date in every package made,
# and tests/changelog_check.cmake each changelog's.
#
# The dates a release carries:
#   SOURCE_DATE_EPOCH: every entry of every archive (a .deb's ar members and
#       the entries of its two tar archives; a .tar.gz's; an .rpm's files and
#       its build time; a .zip's, in DOS time as below; the source
#       tarball's), and so every file a package installs
#   none: every gzip stream (the .tar.gz packages and the source tarball,
#       and the manual pages, the .deb's changelog and README): gzip -n
#       writes no time
#   the newest release's day in CHANGELOG.md: each manual page's date
#   each release's day in CHANGELOG.md: the entries of the .deb's changelog,
#       at 00:00 UTC, and of the .rpm's %changelog, at 12:00 UTC, where rpm
#       puts a day
# A caller's SOURCE_DATE_EPOCH changes the first kind only: a page or a
# changelog entry is dated by the release it belongs to, not by when it was
# packed.
#
# SOURCE_DATE_EPOCH, from where it is read to each tool that writes it:
#   read    by use_source_date_epoch() (below): the caller's when set, else
#           the newest release's day at 00:00 UTC (release_epoch, which
#           packaging/changelog.cmake reads from CHANGELOG.md). release.cmake
#           calls it before the first build, and cpack-options.cmake.in
#           before each package, so that a plain build's cpack dates its
#           packages as a release does.
#   checked there: a whole number of seconds since 1970-01-01 00:00 UTC that
#           every package can hold, at most 4294967295 (2106-02-07 06:28:15
#           UTC), the last second of the .rpm's 32-bit times. Anything else
#           stops packaging: tar and rpmbuild would quietly write another
#           date.
#   passed on in the environment, which hermetic.cmake lets it through:
#           from the release to the workflows, the builds and cpack, and from
#           cpack-options.cmake to the tools cpack runs. What writes it:
#     - the tools themselves first: rpmbuild, the .rpm's build time and file
#       times (the defines in package.cmake: use_source_date_epoch_as_buildtime,
#       clamp_mtime_to_source_date_epoch); dpkg-deb, a .deb's ar members;
#       binutils' strip, the time stamp of a Windows program;
#       strip-nondeterminism, a .zip's entries (given it by normalise.cmake);
#       GNU tar, with --mtime, the .tar.gz packages' entries and the source
#       tarball's (reproducible_tar_gz(), below); dpkg-genbuildinfo, the
#       Environment of the release's record; and, given it by release.cmake,
#       the repositories' metadata: apt's Release date and createrepo_c's
#       times (repository.cmake);
#     - by hand, only what those cannot do: rpmbuild and dpkg-deb move a
#       later date back to the epoch, never an earlier one on to it, so what
#       they pack is dated first (date_tree(), below, from normalise.cmake).
# A .zip's DOS dates begin in 1980: for an epoch before 1980-01-01 12:01:00
# UTC, the first time it trusts, strip-nondeterminism dates its entries then.
# Their DOS fields count in steps of two seconds, an odd epoch a second
# earlier; their Unix time fields, which zipinfo and unzip read, are exact:
# zip_time(), below.
#
# Order, owner and mode: CPack 3.25 leaves them to the machine, and
# normalise.cmake, which cpack runs on what it stages and on each package it
# makes, sets them; its header says how.
#
# Included by release.cmake, repository.cmake, source-tarball.cmake,
# cpack-options.cmake.in, normalise.cmake, tests/package_dates.cmake and tests/source_date_epoch.cmake.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)

# use_source_date_epoch(<default>): the epoch, read and checked as above
# (<default> is the newest release's), left in the environment for the tools
# run after it.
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

# zip_time(<out> <epoch>): the time of a .zip entry dated <epoch> (above),
# as zipinfo -T writes it (yyyymmdd.hhmmss, UTC) from the entry's Unix time
# field.
function(zip_time out epoch)
  if(epoch LESS 315576060)
    set(epoch 315576060)
  endif()
  utc_time(time "%Y%m%d.%H%M%S" ${epoch})
  set(${out} ${time} PARENT_SCOPE)
endfunction()

# date_tree(<folder>): <folder> and everything in it, links themselves
# rather than what they point to, dated SOURCE_DATE_EPOCH.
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
# Called by normalise.cmake (the .tar.gz packages) and source-tarball.cmake
# (the source tarball).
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
