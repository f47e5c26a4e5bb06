# use_source_date_epoch(<default>): the one date that every package and the
# source tarball carry, SOURCE_DATE_EPOCH, left in the environment for the
# tools run after it. It is the caller's when set, which must then be a whole
# number of seconds since 1970-01-01 00:00 UTC, else <default>: the newest
# release's date in CHANGELOG.md at 00:00 UTC. Included by
# cpack-options.cmake.in and release.cmake.
function(use_source_date_epoch default)
  if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${default})
  elseif(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\": it must be a whole "
                        "number of seconds since 1970-01-01 00:00 UTC, or unset")
  endif()
endfunction()
