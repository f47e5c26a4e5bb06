# Checks the changelog a package holds against CHANGELOG.md: one entry for
# each release heading, in the same order, each of that version and signed
# that day; the first entry that differs or is missing is named. Any warning
# of dpkg-parsechangelog's, or anything rpm says on standard error, fails it.
#   cmake -DCHANGELOG=<CHANGELOG.md> -DDEBIAN=<a .deb's changelog.gz, unpacked>
#         -DTOOL=<dpkg-parsechangelog> -P changelog_check.cmake
#   cmake -DCHANGELOG=<CHANGELOG.md> -DRPM=<an .rpm> -DTOOL=<rpm> -DRPM_DBPATH=<its database>
#         -P changelog_check.cmake
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/errors.cmake)

function(refuse what)
  stop("${what}" "\n"
       "the package's changelog does not pass this check")
endfunction()

# The headings read with a regular expression, not with packaging/changelog.cmake,
# which wrote what is checked.
file(STRINGS "${CHANGELOG}" headings REGEX "^## ")
set(releases "")
foreach(heading IN LISTS headings)
  if(NOT heading MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
    refuse("${CHANGELOG}: \"${heading}\" is not a release heading, \"## <major>.<minor>.<patch> (<yyyy-mm-dd>)\"")
  endif()
  list(APPEND releases "${CMAKE_MATCH_1} (${CMAKE_MATCH_2})")
endforeach()
if(releases STREQUAL "")
  refuse("${CHANGELOG} has no release heading, \"## <major>.<minor>.<patch> (<yyyy-mm-dd>)\"")
endif()
list(LENGTH releases count)
set(warned "")

# entry(<version> <seconds since 1970, or empty>): the package's next entry,
# held against the next release; the first that differs is the finding.
set(entries 0)
set(finding "")
function(entry version time)
  math(EXPR entries "${entries} + 1")
  set(entries ${entries} PARENT_SCOPE)
  if(time STREQUAL "")
    set(signed "with no date")
  else()
    # string(TIMESTAMP) writes SOURCE_DATE_EPOCH in place of the time now.
    set(ENV{SOURCE_DATE_EPOCH} "${time}")
    string(TIMESTAMP signed "signed %Y-%m-%d %H:%M:%S UTC" UTC)
  endif()
  if(NOT finding STREQUAL "")
    return()
  elseif(entries GREATER count)
    set(finding "${shown} has an entry that CHANGELOG.md has no release for: its entry ${entries}, ${version}, ${signed}\n"
        PARENT_SCOPE)
    return()
  endif()
  math(EXPR i "${entries} - 1")
  list(GET releases ${i} release)
  string(REGEX REPLACE "^([^ ]+) \\((.*)\\)$" "\\1, signed \\2 ${hour} UTC" due "${release}")
  if(NOT "${version}, ${signed}" STREQUAL due)
    set(finding "${shown} has no entry for ${release}: its entry ${entries} is ${version}, ${signed}, not ${due}\n"
        PARENT_SCOPE)
  endif()
endfunction()

if(DEFINED DEBIAN)
  set(shown "${DEBIAN}")
  set(hour 00:00:00) # as packaging/changelog.cmake signs them
  get_filename_component(plain "${DEBIAN}" NAME_WLE)
  set(plain "${CMAKE_CURRENT_BINARY_DIR}/${plain}")
  execute_process(COMMAND gzip -dc "${DEBIAN}" OUTPUT_FILE "${plain}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    refuse("gzip could not read ${DEBIAN} (${status})")
  endif()
  # One paragraph for each entry, newest first; its Changes are the lines
  # that start with a space.
  execute_process(COMMAND "${TOOL}" --all --format rfc822 -l "${plain}" RESULT_VARIABLE status
                  OUTPUT_VARIABLE parsed ERROR_VARIABLE warnings)
  if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    set(warned "${TOOL} --all -l ${DEBIAN} (unpacked) gave status ${status}:\n${warnings}")
  endif()
  string(REGEX REPLACE "\n [^\n]*" "" fields "${parsed}")
  string(APPEND fields "\n")
  while(fields MATCHES "^\n*([^\n].*)$")
    string(FIND "${CMAKE_MATCH_1}" "\n\n" end)
    string(SUBSTRING "${CMAKE_MATCH_1}" 0 ${end} paragraph)
    string(SUBSTRING "${CMAKE_MATCH_1}" ${end} -1 fields)
    if(NOT paragraph MATCHES "(^|\n)Version: ([^\n]+)")
      refuse("${TOOL} gave a paragraph with no Version for ${DEBIAN}:\n${paragraph}")
    endif()
    set(version "${CMAKE_MATCH_2}")
    set(time "")
    if(paragraph MATCHES "(^|\n)Timestamp: ([0-9]+)(\n|$)")
      set(time "${CMAKE_MATCH_2}")
    endif()
    entry("${version}" "${time}")
  endwhile()
elseif(DEFINED RPM)
  set(shown "${RPM}'s %changelog")
  set(hour 12:00:00) # where rpmbuild puts a %changelog day
  # One line for each entry, newest first: its time, then its name line,
  # which ends in " - <version>-<release>".
  if(NOT RPM_DBPATH)
    stop("RPM_DBPATH, the database that ${TOOL} reads ${RPM} with, is not given")
  endif()
  execute_process(COMMAND "${TOOL}" --dbpath "${RPM_DBPATH}" -qp --queryformat "[%{CHANGELOGTIME} %{CHANGELOGNAME}\\n]" "${RPM}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE lines ERROR_VARIABLE error)
  if(NOT status EQUAL 0 OR NOT error STREQUAL "")
    refuse("${TOOL} could not read ${RPM}'s %changelog (${status}):\n${error}")
  endif()
  while(NOT lines STREQUAL "")
    if(NOT lines MATCHES "^([0-9]+) ([^\n]*)\n(.*)$")
      refuse("${TOOL} gave a line that is not \"<time> <name>\" for ${RPM}:\n${lines}")
    endif()
    set(time "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    set(lines "${CMAKE_MATCH_3}")
    if(NOT name MATCHES " - ([^ ]+)-[^ -]+$")
      refuse("${shown}: the entry \"${name}\" does not end in \" - <version>-<release>\"")
    endif()
    entry("${CMAKE_MATCH_1}" "${time}")
  endwhile()
else()
  stop("neither DEBIAN nor RPM is given: this script checks one or the other")
endif()

if(finding STREQUAL "" AND entries LESS count)
  list(GET releases ${entries} release)
  set(finding "${shown} has no entry for ${release}: it ends after entry ${entries}\n")
endif()
if(NOT warned STREQUAL "" OR NOT finding STREQUAL "")
  refuse("${warned}${finding}")
endif()
message("${shown} holds every release of ${CHANGELOG}, in order:")
foreach(release IN LISTS releases)
  message("  ${release}")
endforeach()
