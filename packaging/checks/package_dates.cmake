# Every date a package holds, as its own tools read it, against what
# packaging/reproducible.cmake says each carries:
#   cmake -DPACKAGE=<file> -DUNPACKED=<its files, unpacked> [-DRPM=<rpm> -DRPM_DBPATH=<its database>, for an .rpm]
#         -DRELEASE_EPOCH=<seconds> -DRELEASE_DATE=<yyyy-mm-dd> -P package_dates.cmake
#
# The epoch is SOURCE_DATE_EPOCH where it is set, as when the package was
# packed, else the newest release's (use_source_date_epoch). The archive's
# entries must bear it; every gzip stream (the .tar.gz itself, and each .gz
# among the unpacked files) no time; every manual page RELEASE_DATE, the
# newest release's day. Each date that differs is named; the changelogs'
# are changelog_check.cmake's.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/errors.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../reproducible.cmake)
get_filename_component(PACKAGE "${PACKAGE}" ABSOLUTE)
get_filename_component(UNPACKED "${UNPACKED}" ABSOLUTE)
use_source_date_epoch(${RELEASE_EPOCH})
set(epoch $ENV{SOURCE_DATE_EPOCH})
string(TIMESTAMP stamp "%Y-%m-%d %H:%M:%S" UTC)
set(findings "")
set(count 0)

# dated(<what> <its date> <the date it must be>): one date read.
function(dated what date due)
  math(EXPR count "${count} + 1")
  set(count ${count} PARENT_SCOPE)
  if(NOT date STREQUAL due)
    set(findings "${findings}${what} is dated ${date}, not ${due}\n" PARENT_SCOPE)
  endif()
endfunction()

# read(<out> <command>...): what the commands, a pipeline, write; any
# failure, or anything on standard error, stops.
function(read out)
  execute_process(${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE error RESULTS_VARIABLE statuses)
  string(REGEX REPLACE "[;0]" "" failed "${statuses}")
  if(NOT failed STREQUAL "" OR NOT error STREQUAL "")
    stop("reading the dates of ${PACKAGE} failed (${statuses}): ${ARGN}\n${error}" "\n"
         "the dates could not be read")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# tar_dates(<listing> <whose>): each entry of GNU tar's --full-time listing.
macro(tar_dates listing whose)
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[^ ]+ +[^ ]+ +[0-9]+ ([0-9-]+ [0-9:]+) (.*)$")
      stop("tar wrote \"${line}\", not an entry of its listing")
    endif()
    dated("${whose} ${CMAKE_MATCH_2}" "${CMAKE_MATCH_1}" "${stamp}")
  endforeach()
endmacro()

set(tar tar --list --verbose --utc --full-time)
if(PACKAGE MATCHES "\\.deb$")
  # An ar member's header: 16 bytes of name, 12 of date, 6 of owner, 6 of
  # group, 8 of mode and 10 of size; each member is padded to an even size.
  file(SIZE "${PACKAGE}" size)
  set(offset 8)
  while(offset LESS size)
    file(READ "${PACKAGE}" header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 0 16 name)
    string(SUBSTRING "${header}" 16 12 date)
    string(SUBSTRING "${header}" 48 10 length)
    string(STRIP "${name}" name)
    string(STRIP "${date}" date)
    string(STRIP "${length}" length)
    if(NOT length MATCHES "^[0-9]+$" OR NOT date MATCHES "^[0-9]+$")
      stop("${PACKAGE}: no ar member's header at byte ${offset}")
    endif()
    dated("ar member ${name}" ${date} ${epoch})
    math(EXPR offset "${offset} + 60 + ${length} + ${length} % 2")
  endwhile()
  foreach(part ctrl fsys)
    read(listing COMMAND dpkg-deb --${part}-tarfile "${PACKAGE}" COMMAND ${tar})
    tar_dates("${listing}" "${part} tar entry")
  endforeach()
elseif(PACKAGE MATCHES "\\.tar\\.gz$")
  read(listing COMMAND ${tar} --gzip --file "${PACKAGE}")
  tar_dates("${listing}" "entry")
elseif(PACKAGE MATCHES "\\.rpm$")
  if(NOT RPM OR NOT RPM_DBPATH)
    stop("RPM and RPM_DBPATH, the rpm that reads ${PACKAGE} and its database, are not given")
  endif()
  read(times COMMAND ${RPM} --dbpath ${RPM_DBPATH} -qp --queryformat "[%{FILEMTIMES} %{FILENAMES}\\n]%{BUILDTIME} (build time)\\n" "${PACKAGE}")
  string(REGEX MATCHALL "[^\n]+" lines "${times}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^([0-9]+) (.*)$" line "${line}")
    dated("${CMAKE_MATCH_2}" ${CMAKE_MATCH_1} ${epoch})
  endforeach()
elseif(PACKAGE MATCHES "\\.zip$")
  zip_time(zipped ${epoch})
  read(listing COMMAND zipinfo -T "${PACKAGE}")
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[-dl][^ ]* +[^ ]+ +[^ ]+ +[0-9]+ +[^ ]+ +[^ ]+ +([0-9.]+) (.*)$")
      dated("entry ${CMAKE_MATCH_2}" ${CMAKE_MATCH_1} ${zipped})
    endif()
  endforeach()
else()
  stop("${PACKAGE}: a kind of package this script does not know")
endif()
if(count EQUAL 0)
  stop("no date was read from ${PACKAGE}")
endif()

# A gzip stream's time is the four bytes after its first four; gzip -n
# leaves them 0.
set(streams "")
if(PACKAGE MATCHES "\\.tar\\.gz$")
  list(APPEND streams "${PACKAGE}")
endif()
file(GLOB_RECURSE gzipped "${UNPACKED}/*.gz")
list(APPEND streams ${gzipped})
foreach(stream IN LISTS streams)
  file(READ "${stream}" time OFFSET 4 LIMIT 4 HEX)
  dated("the gzip stream of ${stream}" "0x${time}" "0x00000000")
endforeach()

# A manual page's .TH line: name, section, date.
file(GLOB_RECURSE pages "${UNPACKED}/*.1.gz")
foreach(page IN LISTS pages)
  read(text COMMAND gzip -dc "${page}")
  if(NOT text MATCHES "(^|\n)\\.TH [^ ]+ [^ ]+ ([^ ]+)")
    stop("${page} has no .TH line")
  endif()
  dated("the manual page ${page}" "${CMAKE_MATCH_2}" "${RELEASE_DATE}")
endforeach()

if(findings)
  stop("${findings}" "\n"
       "${PACKAGE} holds dates other than SOURCE_DATE_EPOCH's and the release's")
endif()
message("${PACKAGE}: all ${count} dates are SOURCE_DATE_EPOCH=${epoch}'s (${stamp} UTC), "
        "its gzip streams hold none, its manual pages are dated ${RELEASE_DATE}")
