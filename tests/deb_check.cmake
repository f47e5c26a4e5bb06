# Checks of a .deb beside lintian's:
#   cmake -DCHECK=changelog -DCHANGELOG=<its changelog.gz, unpacked>
#         -DTOOL=<dpkg-parsechangelog> -P deb_check.cmake
#   cmake -DCHECK=built-using -DPACKAGE=<.deb> -DEXPECTED=<the field, or empty>
#         -P deb_check.cmake
#
# changelog: dpkg-parsechangelog takes every entry of the changelog without a
# word (--all: without it, only the newest is read); it warns
# of any line it does not read. built-using: the package's Built-Using field
# is what the build found (packaging/package.cmake), and absent where it
# found nothing to name.
cmake_minimum_required(VERSION 3.20...3.25)

# The finding is printed as it is; a FATAL_ERROR message would be rewrapped.
function(refuse what)
  message("${what}")
  message(FATAL_ERROR "the .deb does not pass this check")
endfunction()

if(CHECK STREQUAL "changelog")
  get_filename_component(plain "${CHANGELOG}" NAME_WLE)
  set(plain "${CMAKE_CURRENT_BINARY_DIR}/${plain}")
  execute_process(COMMAND gzip -dc "${CHANGELOG}" OUTPUT_FILE "${plain}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    refuse("gzip could not read ${CHANGELOG} (${status})")
  endif()
  execute_process(COMMAND "${TOOL}" --all -l "${plain}" RESULT_VARIABLE status
                  OUTPUT_VARIABLE parsed ERROR_VARIABLE warnings)
  if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    refuse("${TOOL} --all -l ${CHANGELOG} (unpacked) gave status ${status}:\n${warnings}")
  endif()
  message("${CHANGELOG} parses:\n${parsed}")
elseif(CHECK STREQUAL "built-using")
  execute_process(COMMAND dpkg-deb --field "${PACKAGE}" Built-Using RESULT_VARIABLE status
                  OUTPUT_VARIABLE field ERROR_VARIABLE error OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    refuse("dpkg-deb could not read ${PACKAGE} (${status}): ${error}")
  elseif(NOT field STREQUAL EXPECTED)
    refuse("${PACKAGE}: Built-Using is \"${field}\", not \"${EXPECTED}\"")
  endif()
  message("${PACKAGE}: Built-Using: ${field}")
else()
  message(FATAL_ERROR "CHECK is \"${CHECK}\": this script knows changelog and built-using")
endif()
