# use_source_date_epoch(<default>): the one date that every package and the
# source tarball carry, SOURCE_DATE_EPOCH, left in the environment for the
# tools run after it. It is the caller's when set, else <default>: the newest
# release's date in CHANGELOG.md at 00:00 UTC. Included by
# cpack-options.cmake.in and release.cmake, which call it before anything is
# packed.
#
# It must be a whole number of seconds since 1970-01-01 00:00 UTC that every
# package can hold: at most 4294967295 (2106-02-07 06:28:15 UTC), the last
# second of the .rpm's 32-bit times. Anything else stops packaging here: tar
# and rpmbuild would quietly write another date. A .zip's DOS dates begin in
# 1980 and count in steps of two seconds: for an earlier epoch
# strip-nondeterminism dates its entries 1980-01-01 12:01:00 UTC, the first
# time it trusts, and an odd epoch is a second earlier in their DOS fields
# (their Unix time fields are exact).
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
    # Printed as it is; a FATAL_ERROR message would be rewrapped.
    message("${whose} is \"${epoch}\" seconds since 1970-01-01 00:00 UTC: it must be a whole "
            "number from 0 to 4294967295 (2106-02-07 06:28:15 UTC), the latest time an .rpm can "
            "hold; nothing was packed")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH cannot be used: the reason is above")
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
    message(FATAL_ERROR "could not date ${folder} as SOURCE_DATE_EPOCH: ${status} ${error}")
  endif()
endfunction()
