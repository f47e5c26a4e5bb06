# One field of a package's header, as the package's own tool reads it:
#   cmake -DPACKAGE=<.deb or .rpm> -DFIELD=<name> -DEXPECTED=<value, or empty>
#         [-DRPM=<rpm> -DRPM_DBPATH=<its database>, for an .rpm] -P package_field.cmake
#
# A .deb's field is read by dpkg-deb --field, an .rpm's tag by rpm's
# --queryformat (which writes "(none)" for a tag the package lacks). The
# value must be EXPECTED exactly: empty for a field the package must not
# have.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/stop.cmake)

function(refuse what)
  stop("${what}" "\n"
       "the package does not pass this check")
endfunction()

if(PACKAGE MATCHES "\\.deb$")
  set(command dpkg-deb --field "${PACKAGE}" "${FIELD}")
elseif(PACKAGE MATCHES "\\.rpm$")
  if(NOT RPM OR NOT RPM_DBPATH)
    stop("RPM and RPM_DBPATH, the rpm that reads ${PACKAGE} and its database, are not given")
  endif()
  set(command ${RPM} --dbpath ${RPM_DBPATH} -qp --queryformat "%{${FIELD}}" "${PACKAGE}")
else()
  refuse("${PACKAGE}: a kind of package this script does not know")
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE value ERROR_VARIABLE error
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(PACKAGE MATCHES "\\.rpm$" AND value STREQUAL "(none)")
  set(value "")
endif()
if(NOT status EQUAL 0 OR NOT error STREQUAL "")
  refuse("${command} failed (${status}): ${error}")
elseif(NOT value STREQUAL EXPECTED)
  refuse("${PACKAGE}: ${FIELD} is \"${value}\", not \"${EXPECTED}\"")
endif()
message("${PACKAGE}: ${FIELD}: ${value}")
