# What `cmake --install` puts where, and the packages CPack makes of it with
# `cmake --build <build> --target package`: for Linux a .deb and a .tar.gz,
# for Windows a .zip.
include(GNUInstallDirs)

# A packager names themselves as the .deb's maintainer, who also signs its
# changelog; the project has no address of its own to put there.
set(PACKAGE_MAINTAINER "revdigits-modsucc developers" CACHE STRING
    "The .deb's maintainer, as \"Name <address>\"")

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

# Manual pages and the changelog go into the packages compressed as Debian
# compresses them: gzip -9n keeps no name or time stamp, so the bytes depend
# on the text alone.
function(gzipped out file)
  get_filename_component(name "${file}" NAME)
  set(gz ${CMAKE_BINARY_DIR}/gz/${name}.gz)
  add_custom_command(OUTPUT ${gz}
                     COMMAND ${CMAKE_COMMAND} -E copy ${file} ${CMAKE_BINARY_DIR}/gz/${name}
                     COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/gz/${name}
                     DEPENDS ${file} VERBATIM)
  set(${out} ${gz} PARENT_SCOPE)
endfunction()

if(WIN32)
  # A Windows zip holds everything in its one folder, with no tree below.
  install(TARGETS revdigits modsucc DESTINATION .)
  install(FILES README.md CHANGELOG.md LICENSE DESTINATION .)
else()
  install(TARGETS revdigits modsucc)
  # Stripped for a package, the programs also lose the sections that say only
  # which compiler built them, as Debian's dh_strip does.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(program revdigits modsucc)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                        RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
          message(FATAL_ERROR \"could not strip \${program}\")
        endif()
      endforeach()
    endif()")

  set(compressed "")
  foreach(page revdigits.1 modsucc.1)
    configure_file(man/${page}.in man/${page} @ONLY)
    gzipped(gz ${CMAKE_BINARY_DIR}/man/${page})
    install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    list(APPEND compressed ${gz})
  endforeach()

  # The packages' changelog is CHANGELOG.md in Debian's format, which is what a
  # native package's changelog.gz must be: an entry a release, with its items,
  # signed by the maintainer on the release date.
  set(weekdays Thu Fri Sat Sun Mon Tue Wed)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  file(READ CHANGELOG.md text)
  # One list element a line: a ; of the text is escaped, and brackets, which
  # would hold a ; between them together, are set aside until each line is out.
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE "[" "<open>" text "${text}")
  string(REPLACE "]" "<close>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(debian_changelog "")
  set(signature "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([^ ]+) \\(([0-9]+)-([0-9]+)-([0-9]+)\\)$")
      string(APPEND debian_changelog "${signature}"
             "${PROJECT_NAME} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
      set(date ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
      days_since_1970(days ${date})
      math(EXPR weekday "${days} % 7")
      math(EXPR month "${CMAKE_MATCH_3} - 1")
      list(GET weekdays ${weekday} weekday)
      list(GET months ${month} month)
      set(signature "\n -- ${PACKAGE_MAINTAINER}  ${weekday}, ${CMAKE_MATCH_4} ${month} ${CMAKE_MATCH_2} 00:00:00 +0000\n\n")
    elseif(signature AND line MATCHES "^- (.*)")
      string(APPEND debian_changelog "  * ${CMAKE_MATCH_1}\n")
    elseif(signature AND line MATCHES "^  (.+)")
      string(APPEND debian_changelog "    ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" debian_changelog "${debian_changelog}${signature}")
  string(REPLACE "<open>" "[" debian_changelog "${debian_changelog}")
  string(REPLACE "<close>" "]" debian_changelog "${debian_changelog}")
  file(WRITE ${CMAKE_BINARY_DIR}/changelog "${debian_changelog}")
  gzipped(changelog ${CMAKE_BINARY_DIR}/changelog)
  install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  add_custom_target(compressed-docs ALL DEPENDS ${compressed} ${changelog})
  install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

  # The licence: as LICENSE in an ordinary install and the .tar.gz; in the
  # .deb, as the copyright file in Debian's machine-readable format, with the
  # lintian overrides. Which package takes which is set in cpack-options.cmake.in.
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT license)
  file(READ LICENSE licence)
  string(REGEX REPLACE "^.*\n(Copyright \\(c\\) )([^\n]*)\n\n" "" licence_text "${licence}")
  string(REGEX REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
  string(REGEX REPLACE "\n([^\n])" "\n \\1" licence_text " ${licence_text}")
  if(licence MATCHES "Copyright \\(c\\) ([^\n]*)")
    set(COPYRIGHT_HOLDERS "${CMAKE_MATCH_1}")
  endif()
  set(LICENSE_TEXT "${licence_text}")
  configure_file(packaging/copyright.in copyright @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}
          COMPONENT deb EXCLUDE_FROM_ALL)

  # Each lintian override says why above it.
  set(overrides "")
  if(link_static)
    string(APPEND overrides
      "# Linked statically on purpose: a run is nothing but process start-up, which\n"
      "# costs a static program no more than an empty process, and it runs on any glibc.\n"
      "${PROJECT_NAME}: statically-linked-binary [usr/bin/modsucc]\n"
      "${PROJECT_NAME}: statically-linked-binary [usr/bin/revdigits]\n")
  endif()
  if(NOT PACKAGE_MAINTAINER MATCHES "<.+@.+>")
    string(APPEND overrides
      "# The default maintainer has no address, in the control file and in the\n"
      "# changelog's signature: the project has none to give. A packager sets theirs\n"
      "# with -DPACKAGE_MAINTAINER=\"Name <address>\", and these lines go.\n"
      "${PROJECT_NAME}: malformed-contact Maintainer *\n"
      "${PROJECT_NAME}: syntax-error-in-debian-changelog *\n")
  endif()
  if(overrides)
    file(WRITE ${CMAKE_BINARY_DIR}/lintian-overrides "${overrides}")
    install(FILES ${CMAKE_BINARY_DIR}/lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${PROJECT_NAME}
            COMPONENT deb EXCLUDE_FROM_ALL)
  endif()
endif()

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two small console programs of integer arithmetic")
set(CPACK_PACKAGE_DESCRIPTION "revdigits writes the digits of 234 from the lowest place up, each
right-aligned in a field two characters wide: \" 4 3 2\". modsucc reads
one integer from standard input and writes the remainder of its successor
divided by seven, in 32-bit arithmetic. Neither writes a line end or reads
its command line; each reports a failed write, and modsucc a failed
read, on standard error and exits with status 1.")
set(CPACK_PACKAGE_CONTACT "${PACKAGE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/fix-modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/fix-deb-members.cmake)
set(CPACK_AR ${CMAKE_AR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# A statically linked program depends on nothing; a dynamically linked one on
# the libraries dpkg-shlibdeps (Debian package dpkg-dev) finds.
if(NOT link_static)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR TGZ DEB)
  # Both Linux packages are named for the architecture in Debian's words: a
  # cross build's DEBIAN_ARCH, or the host's own.
  if(NOT DEBIAN_ARCH)
    execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE DEBIAN_ARCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT DEBIAN_ARCH)
    set(DEBIAN_ARCH ${CMAKE_SYSTEM_PROCESSOR})
  endif()
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${DEBIAN_ARCH})
  set(CPACK_SYSTEM_NAME Linux-${DEBIAN_ARCH})
endif()

# Where neither the caller nor git gives SOURCE_DATE_EPOCH when the packages
# are made, it is the release date at 00:00 UTC (cpack-options.cmake.in).
days_since_1970(days ${release_ymd})
math(EXPR release_epoch "${days} * 86400")
find_package(Git QUIET)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack-options.cmake)
configure_file(packaging/cpack-options.cmake.in cpack-options.cmake @ONLY)
include(CPack)
