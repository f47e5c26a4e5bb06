# What every package is made with, the programs' (the top CMakeLists.txt,
# package.cmake) and the keyring's (keyring/CMakeLists.txt): the maintainer,
# read_changelog(), deb_overrides(), gzipped() and the .rpm's settings.
# Included before project(), which takes its version from read_changelog().
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/hermetic.cmake)

# The .deb's maintainer and the .rpm's packager, who also signs the
# changelogs: packaging/maintainer, one line, "Name <address>", committed
# there by whoever makes the releases, so that a rebuild from the source
# tarball names the same. A packager of their own build names themselves
# with -DPACKAGE_MAINTAINER.
set(PACKAGE_MAINTAINER "" CACHE STRING
    "The packages' maintainer, as \"Name <address>\"; empty: the one packaging/maintainer names")
set(package_maintainer "${PACKAGE_MAINTAINER}")
if(package_maintainer STREQUAL "")
  file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/maintainer package_maintainer)
endif()
if(NOT package_maintainer MATCHES "^[^<>;]*[^<>; ]( <[^<>@ ]+@[^<>@ ]+>)?$")
  stop("The packages' maintainer is \"${package_maintainer}\", not one \"Name <address>\" "
       "(packaging/maintainer, or -DPACKAGE_MAINTAINER)")
endif()

# The .rpm's release: the number of its packaging of one version.
set(CPACK_RPM_PACKAGE_RELEASE 1)

# read_changelog(<package> [LENIENT]): CHANGELOG.md, the one place each
# release's version and date are written, read by packaging/changelog.cmake:
# its facts (release_version and the rest) set in the caller's scope (a
# macro), and <package>'s Debian changelog and .rpm %changelog, signed by
# the maintainer, written in the build tree. A line it refuses stops
# configuring; with LENIENT, for a user's build, it is a warning, and the
# facts and changelogs are those of one release: the version of the first
# heading that holds one, on the date written there, or on 1970-01-01 where
# it has none.
set(every_package_root "${CMAKE_CURRENT_LIST_DIR}/..")
macro(read_changelog package)
  set(changelog_markdown ${every_package_root}/CHANGELOG.md)
  set(changelog_lenient "${ARGN}")
  set(changelog_dates "")
  while(TRUE)
    execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${changelog_markdown}
                            -DFACTS=${CMAKE_BINARY_DIR}/changelog-facts.cmake
                            -DDEBIAN=${CMAKE_BINARY_DIR}/changelog
                            -DRPM=${CMAKE_BINARY_DIR}/rpm-changelog -DRELEASE=${CPACK_RPM_PACKAGE_RELEASE}
                            -DPACKAGE=${package} "-DMAINTAINER=${package_maintainer}"
                            -P ${every_package_root}/packaging/changelog.cmake
                    RESULT_VARIABLE status ERROR_VARIABLE changelog_error)
    if(status EQUAL 0)
      break()
    endif()
    if(changelog_markdown STREQUAL "${every_package_root}/CHANGELOG.md" AND changelog_lenient STREQUAL "LENIENT")
      file(STRINGS ${every_package_root}/CHANGELOG.md changelog_heading LIMIT_COUNT 1
           REGEX "^#.*[0-9]+\\.[0-9]+\\.[0-9]+")
      string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" changelog_version "${changelog_heading}")
      string(REGEX MATCH "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]" changelog_dates "${changelog_heading}")
      list(APPEND changelog_dates 1970-01-01)
      string(REGEX MATCH "^[^\n]*" changelog_first_error "${changelog_error}")
    endif()
    if(changelog_dates STREQUAL "" OR changelog_version STREQUAL "")
      message("${changelog_error}")
      stop("CHANGELOG.md could not be read: the reason is above")
    endif()
    list(POP_FRONT changelog_dates changelog_date)
    message(WARNING "${changelog_first_error}\nThis build takes its version from the first heading that "
                    "holds one, \"${changelog_heading}\": ${changelog_version}, of ${changelog_date}; "
                    "a release refuses CHANGELOG.md as it stands.")
    set(changelog_markdown ${CMAKE_BINARY_DIR}/CHANGELOG-first-release.md)
    file(WRITE ${changelog_markdown}
         "# Changes\n\n## ${changelog_version} (${changelog_date})\n\n- See CHANGELOG.md.\n")
  endwhile()
  include(${CMAKE_BINARY_DIR}/changelog-facts.cmake)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${every_package_root}/CHANGELOG.md
                                                                 ${every_package_root}/packaging/changelog.cmake)
endmacro()

# deb_overrides(<out> <package>): the lintian overrides, each with its
# reason, that the .deb <package> takes: while the maintainer has no
# address; and while the newest release is dated the day of the one before
# it (release_dates, the changelog's facts), since CHANGELOG.md dates each
# release by its day alone. Empty where neither holds.
function(deb_overrides out package)
  set(overrides "")
  if(NOT package_maintainer MATCHES "<.+@.+>")
    string(APPEND overrides
      "# The maintainer has no address until the releaser names themselves in\n"
      "# packaging/maintainer, \"Name <address>\" (or a packager with\n"
      "# -DPACKAGE_MAINTAINER); then this line goes.\n"
      "${package}: malformed-contact Maintainer *\n")
  endif()
  list(LENGTH release_dates releases)
  if(releases GREATER 1)
    list(GET release_dates 0 newest)
    list(GET release_dates 1 before)
    if(newest STREQUAL before)
      string(APPEND overrides
        "# This release was made on the day of the one before it, and CHANGELOG.md\n"
        "# dates a release by its day alone.\n"
        "${package}: latest-changelog-entry-without-new-date\n")
    endif()
  endif()
  set(${out} "${overrides}" PARENT_SCOPE)
endfunction()

# Manual pages, and the .deb's README and changelog, go into the packages
# compressed as Debian compresses them: gzip -9n keeps no name or time stamp,
# so the bytes depend on the text alone, and not on GZIP's options
# (hermetic.cmake).
function(gzipped out file)
  get_filename_component(name "${file}" NAME)
  set(gz ${CMAKE_BINARY_DIR}/gz/${name}.gz)
  add_custom_command(OUTPUT ${gz}
                     COMMAND ${CMAKE_COMMAND} -E copy ${file} ${CMAKE_BINARY_DIR}/gz/${name}
                     COMMAND ${CMAKE_COMMAND} -E env ${hermetic_unset} gzip -9nf ${CMAKE_BINARY_DIR}/gz/${name}
                     DEPENDS ${file} VERBATIM)
  set(${out} ${gz} PARENT_SCOPE)
endfunction()

# The .rpm's build: its packager, and rpmbuild taking its build time and
# file times from SOURCE_DATE_EPOCH, and a fixed build host. What a package
# holds is made as it must be before it is staged (the programs stripped as
# the .deb's are, package.cmake): rpm's own steps after the install would
# strip them again, to the same bytes but with the clock's date, and
# compress the pages that are compressed already. The payload (gzip -9) and
# the file digests (SHA-256, rpm's number 8) are Debian 12's rpm's own,
# written here so that no macro file changes them.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${package_maintainer}
%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _build_id_links none
%define _binary_payload w9.gzdio
%define _binary_filedigest_algorithm 8
%define __os_install_post %{nil}")
