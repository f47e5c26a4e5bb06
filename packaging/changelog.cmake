# Reads CHANGELOG.md and writes what the build and the packages take from it
# (read_changelog() in every-package.cmake runs it):
#
#   cmake -DCHANGELOG=<CHANGELOG.md> [-DFACTS=<file>]
#         [-DDEBIAN=<file>] [-DRPM=<file> -DRELEASE=<rpm release>]
#         -DPACKAGE=<name> -DMAINTAINER=<"Name" or "Name <address>">
#         -P changelog.cmake
#
# FACTS: release_version, release_date (yyyy-mm-dd) and release_epoch (that
# day at 00:00 UTC) of the newest release, and every release's, newest first,
# in release_versions and release_dates. DEBIAN: Debian's changelog. RPM: the
# .rpm's %changelog entries. The file is an introduction, then the releases,
# newest first, versions going down and dates real:
#
#   ## <major>.<minor>.<patch> (<yyyy-mm-dd>)
#
#   ### <group, optional>
#
#   - <item>
#     <more of the item, indented two spaces>
#     - <an item within it>
#       <more of that one, indented four>
#
# Any other line stops it with "CHANGELOG.md:<line>: <what is wrong>" on
# standard error: nothing is dropped in silence.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)

get_filename_component(shown "${CHANGELOG}" NAME)
set(n 0)
function(refuse)
  string(JOIN "" what ${ARGV})
  stop("${shown}:${n}: ${what}")
endfunction()

# days_since_1970(<out> <yyyy> <mm> <dd>): the days from 1970-01-01 to a civil
# date, counted in years that start in March, so that February comes last.
function(days_since_1970 out y m d)
  if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
    math(EXPR m "${m} + 9")
  else()
    math(EXPR m "${m} - 3")
  endif()
  math(EXPR days "365 * ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + (153 * ${m} + 2) / 5 + ${d} - 1 - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

# utc(<out> <epoch> <format>): the time <epoch> seconds after 1970-01-01
# 00:00 UTC in string(TIMESTAMP)'s <format>, whose names of days and months
# are English whatever the locale.
function(utc out epoch format)
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  string(TIMESTAMP text "${format}" UTC)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# emit(<Debian line> <RPM line>): one line of each. A Debian changelog's
# lines are at most 80 columns (lintian).
function(emit text rpm_text)
  string(LENGTH "${text}" width)
  if(width GREATER 80)
    refuse("this line is ${width} columns in Debian's changelog, over 80: wrap it")
  endif()
  set(debian "${debian}${text}\n" PARENT_SCOPE)
  # rpmbuild expands macros in the %changelog too.
  string(REPLACE "%" "%%" rpm_text "${rpm_text}")
  set(rpm "${rpm}${rpm_text}\n" PARENT_SCOPE)
endfunction()

if(MAINTAINER MATCHES "<.*>$")
  set(signer "${MAINTAINER}")
else()
  # dpkg reads a signature only with an address, and lintian only with one at
  # a well-formed host. With none to give, it is one under .invalid, the
  # domain kept for names that cannot exist (RFC 2606).
  set(signer "${MAINTAINER} <nobody@example.invalid>")
endif()

# The text is walked a line at a time with string(FIND): as a CMake list its
# semicolons and brackets would change the lines. file(READ) takes a CR LF as
# a line end.
file(READ "${CHANGELOG}" text)
if(NOT text MATCHES "\n$")
  string(APPEND text "\n")
endif()
set(debian "")
set(rpm "")
set(trailer "")
set(version "")
set(versions "")
set(dates "")
set(last "") # what the previous line was: heading, group, item, nested or blank
while(NOT text STREQUAL "")
  math(EXPR n "${n} + 1")
  string(FIND "${text}" "\n" end)
  string(SUBSTRING "${text}" 0 ${end} line)
  math(EXPR end "${end} + 1")
  string(SUBSTRING "${text}" ${end} -1 text)

  if(line MATCHES "[ \t]$")
    refuse("white space at the end of the line")
  elseif(line MATCHES "\t")
    refuse("a tab: indent with spaces")
  elseif(line MATCHES "^## ")
    if(NOT line MATCHES "^## ([0-9]+)\\.([0-9]+)\\.([0-9]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
      refuse("a release heading is \"## <major>.<minor>.<patch> (<yyyy-mm-dd>)\"")
    endif()
    set(this ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
    set(y ${CMAKE_MATCH_4})
    math(EXPR m "${CMAKE_MATCH_5}") # without the leading zero
    math(EXPR d "${CMAKE_MATCH_6}")
    string(REPLACE ";" "." this_version "${this}")
    if(m LESS 1 OR m GREATER 12)
      refuse("${CMAKE_MATCH_5} is not a month")
    endif()
    set(date "${y}-${CMAKE_MATCH_5}-${CMAKE_MATCH_6}")
    # A day past the end of its month is counted on into the next, and day
    # 00 back into the one before: a date is real when it is the date its
    # count of days gives.
    if(NOT y LESS 1970)
      days_since_1970(days ${y} ${m} ${d})
      math(EXPR epoch "${days} * 86400")
      utc(counted ${epoch} "%Y-%m-%d")
    endif()
    if(y LESS 1970 OR NOT counted STREQUAL date)
      refuse("${date} is not a date from 1970 on")
    endif()
    # Versions of three numbers compare as dpkg compares them: number by number.
    if(NOT version STREQUAL "" AND NOT this_version VERSION_LESS version)
      refuse("${this_version} is not older than ${version} above it: the newest release comes first")
    endif()
    if(last STREQUAL "heading")
      refuse("the release above has no items")
    elseif(last STREQUAL "group")
      refuse("the group above has no items")
    endif()
    if(version STREQUAL "")
      set(release_version ${this_version})
      set(release_date "${date}")
      set(release_epoch ${epoch})
    endif()
    set(version ${this_version})
    list(APPEND versions ${version})
    list(APPEND dates ${date})

    string(APPEND debian "${trailer}")
    if(NOT rpm STREQUAL "")
      string(APPEND rpm "\n")
    endif()
    string(APPEND debian "${PACKAGE} (${version}) unstable; urgency=medium\n\n")
    utc(rpm_day ${epoch} "%a %b %d %Y")
    utc(debian_time ${epoch} "%a, %d %b %Y %H:%M:%S +0000")
    string(APPEND rpm "* ${rpm_day} ${signer} - ${version}-${RELEASE}\n")
    set(trailer "\n -- ${signer}  ${debian_time}\n\n")
    set(last heading)
  elseif(version STREQUAL "")
    # The introduction: a title and prose, which the packages leave out.
    if(line MATCHES "^[-*+ ]|^#[^ ]|^###")
      refuse("a list or a heading before the first release heading (\"## <version> (<date>)\")")
    endif()
  elseif(line STREQUAL "")
    # A blank line ends an item, not a heading: a release or a group still
    # needs items after it.
    if(NOT last MATCHES "^(heading|group)$")
      set(last blank)
    endif()
  elseif(line MATCHES "^### (.+)$")
    if(last STREQUAL "group")
      refuse("the group above has no items")
    endif()
    set(group "${CMAKE_MATCH_1}")
    if(NOT last STREQUAL "heading")
      emit("" "")
    endif()
    emit("  [ ${group} ]" "[ ${group} ]")
    set(last group)
  elseif(line MATCHES "^- (.+)$")
    emit("  * ${CMAKE_MATCH_1}" "- ${CMAKE_MATCH_1}")
    set(last item)
  elseif((last STREQUAL "item" OR last STREQUAL "nested") AND line MATCHES "^  - (.+)$")
    emit("    - ${CMAKE_MATCH_1}" "  - ${CMAKE_MATCH_1}")
    set(last nested)
  elseif(last STREQUAL "item" AND line MATCHES "^  ([^ -].*)$")
    emit("    ${CMAKE_MATCH_1}" "  ${CMAKE_MATCH_1}")
  elseif(last STREQUAL "nested" AND line MATCHES "^    ([^ ].*)$")
    emit("      ${CMAKE_MATCH_1}" "    ${CMAKE_MATCH_1}")
  else()
    refuse("not an item (\"- \"), a continuation indented to its item's text, "
           "a nested item (\"  - \") or a heading (\"## \", \"### \")")
  endif()
endwhile()
if(version STREQUAL "")
  refuse("no release heading (\"## <version> (<yyyy-mm-dd>)\")")
endif()
if(last STREQUAL "heading")
  refuse("the last release has no items")
elseif(last STREQUAL "group")
  refuse("the last group has no items")
endif()
string(APPEND debian "${trailer}")
string(REGEX REPLACE "\n\n$" "\n" debian "${debian}")

if(FACTS)
  file(WRITE "${FACTS}" "set(release_version ${release_version})\n"
                        "set(release_date ${release_date})\n"
                        "set(release_epoch ${release_epoch})\n"
                        "set(release_versions ${versions})\n"
                        "set(release_dates ${dates})\n")
endif()
if(DEBIAN)
  file(WRITE "${DEBIAN}" "${debian}")
endif()
if(RPM)
  file(WRITE "${RPM}" "${rpm}")
endif()
