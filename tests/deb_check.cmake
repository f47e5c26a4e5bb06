# Checks of a .deb beside lintian's and the changelog's (changelog_check.cmake):
#   cmake -DCHECK=built-using -DPACKAGE=<.deb> -DEXPECTED=<the field, or empty>
#         -P deb_check.cmake
#
# built-using: the package's Built-Using field is what the build found
# (packaging/package.cmake), and absent where it found nothing to name.
cmake_minimum_required(VERSION 3.20...3.25)

# The finding is printed as it is; a FATAL_ERROR message would be rewrapped.
function(refuse what)
  message("${what}")
  message(FATAL_ERROR "the .deb does not pass this check")
endfunction()

if(CHECK STREQUAL "built-using")
  execute_process(COMMAND dpkg-deb --field "${PACKAGE}" Built-Using RESULT_VARIABLE status
                  OUTPUT_VARIABLE field ERROR_VARIABLE error OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    refuse("dpkg-deb could not read ${PACKAGE} (${status}): ${error}")
  elseif(NOT field STREQUAL EXPECTED)
    refuse("${PACKAGE}: Built-Using is \"${field}\", not \"${EXPECTED}\"")
  endif()
  message("${PACKAGE}: Built-Using: ${field}")
else()
  message(FATAL_ERROR "CHECK is \"${CHECK}\": this script knows built-using")
endif()
