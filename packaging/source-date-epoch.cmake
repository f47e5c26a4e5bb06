# The dates a release carries, and which SOURCE_DATE_EPOCH sets. This is
# the one place that says so; tests/package_dates.cmake reads every one of
# them in every package made, and tests/changelog_check.cmake each
# changelog's.
#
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
#
# SOURCE_DATE_EPOCH is the caller's when set, else the newest release's day
# at 00:00 UTC. A caller's changes the first kind only: a page or a
# changelog entry is dated by the release it belongs to, not by when it was
# packed.
#
# use_source_date_epoch(<default>): that epoch, left in the environment for
# the tools run after it. <default> is the newest release's. Included by
# cpack-options.cmake.in and release.cmake, which call it before anything is
# packed, and by tests/package_dates.cmake.
#
# It must be a whole number of seconds since 1970-01-01 00:00 UTC that every
# package can hold: at most 4294967295 (2106-02-07 06:28:15 UTC), the last
# second of the .rpm's 32-bit times. Anything else stops packaging here: tar
# and rpmbuild would quietly write another date. A .zip's DOS dates begin in
# 1980 and count in steps of two seconds: for an earlier epoch
# strip-nondeterminism dates its entries 1980-01-01 12:01:00 UTC, the first
# time it trusts, and an odd epoch is a second earlier in their DOS fields
# (their Unix time fields are exact).
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/stop.cmake)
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

# date_tree(<folder>): <folder> and everything in it, links themselves
# rather than what they point to, dated SOURCE_DATE_EPOCH. rpmbuild and
# dpkg-deb only move a later date back to the epoch, never an earlier one on
# to it, so the files they pack must already carry it. Called by
# fix-modes.cmake on what cpack packs, and by normalise.cmake on a tree it
# packs again.
function(date_tree folder)
  file(GLOB_RECURSE paths LIST_DIRECTORIES true "${folder}/*")
  execute_process(COMMAND touch --no-dereference "--date=@$ENV{SOURCE_DATE_EPOCH}" -- "${folder}" ${paths}
                  RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    stop("could not date ${folder} as SOURCE_DATE_EPOCH: ${status} ${error}")
  endif()
endfunction()
