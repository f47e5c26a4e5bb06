# What `cmake --install` puts where, and the packages CPack makes of it with
# `cmake --build <build> --target package`: for Linux a .deb, a .tar.gz and
# an .rpm, for Windows a .zip.
include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/cmake/errors.cmake)
# Documents are compressed by gzipped() (every-package.cmake).

if(WIN32)
  # A Windows zip holds everything in its one folder, with no tree below.
  install(TARGETS revdigits modsucc DESTINATION .)
  install(FILES README.md CHANGELOG.md LICENSE DESTINATION .)
else()
  install(TARGETS revdigits modsucc)
  # Stripped for a package, the programs also lose the sections that say only
  # which compiler built them, as Debian's dh_strip does. Each is found
  # where install(TARGETS) put it, as CMake finds it. Like CMake's own strip,
  # this one leaves a symbolic link alone (CMAKE_INSTALL_MODE): through it,
  # strip would change the build's program.
  if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
    set(bindir "${CMAKE_INSTALL_BINDIR}")
  else()
    set(bindir "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}")
  endif()
  string(CONFIGURE [[
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(name "$<TARGET_FILE_NAME:revdigits>" "$<TARGET_FILE_NAME:modsucc>")
        set(file "$ENV{DESTDIR}@bindir@/${name}")
        if(IS_SYMLINK "${file}")
          continue()
        endif()
        # The reason is what strip said or, if it said nothing, its status
        # or why it could not be run.
        if("@CMAKE_STRIP@" STREQUAL "")
          set(error "no strip program was found when @CMAKE_BINARY_DIR@ was configured")
        else()
          execute_process(COMMAND "@CMAKE_STRIP@" --remove-section=.comment --remove-section=.note "${file}"
                          RESULT_VARIABLE status ERROR_VARIABLE error ERROR_STRIP_TRAILING_WHITESPACE)
          if(status EQUAL 0)
            continue()
          elseif(error STREQUAL "" AND status MATCHES "^[0-9]+$")
            set(error "@CMAKE_STRIP@ exited with status ${status}")
          elseif(error STREQUAL "")
            set(error "@CMAKE_STRIP@: ${status}")
          endif()
        endif()
        include("@PROJECT_SOURCE_DIR@/cmake/errors.cmake")
        stop("could not strip ${file}: ${error}\nthe install stopped: ${name} is not stripped")
      endforeach()
    endif()]] strip @ONLY)
  install(CODE "${strip}")

  set(compressed "")
  foreach(page revdigits.1 modsucc.1)
    configure_file(man/${page}.in man/${page} @ONLY)
    gzipped(gz ${CMAKE_BINARY_DIR}/man/${page})
    install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    list(APPEND compressed ${gz})
  endforeach()

  # The .deb's changelog.gz is CHANGELOG.md in Debian's format, which is what
  # a native package's must be; the .rpm's %changelog is in RPM's. Both were
  # written when CHANGELOG.md was read (CMakeLists.txt).
  set(CPACK_RPM_CHANGELOG_FILE ${CMAKE_BINARY_DIR}/rpm-changelog)
  gzipped(changelog ${CMAKE_BINARY_DIR}/changelog)
  # The documents: as they are in an ordinary install, the .tar.gz and the
  # .rpm (component plain). The .deb takes Debian's forms instead (component
  # deb): the README compressed, as dh_compress does with a document over
  # 4 KiB, the changelog in Debian's format, and the licence as the copyright
  # file in Debian's machine-readable format. Which package takes which is set
  # in cpack-options.cmake.in.
  install(FILES README.md CHANGELOG.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT plain)
  gzipped(readme ${PROJECT_SOURCE_DIR}/README.md)
  install(FILES ${readme} ${changelog} packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}
          COMPONENT deb EXCLUDE_FROM_ALL)
  add_custom_target(compressed-docs ALL DEPENDS ${compressed} ${changelog} ${readme})

  # Each lintian override says why above it.
  set(overrides "")
  if(link_statically)
    string(APPEND overrides
      "# Linked statically on purpose: a run is nothing but process start-up, and\n"
      "# linked statically each program starts in fewer instructions than /bin/true,\n"
      "# a small part of what it takes linked dynamically (bench/run.sh in the\n"
      "# source measures both).\n"
      "${PROJECT_NAME}: statically-linked-binary [usr/bin/modsucc]\n"
      "${PROJECT_NAME}: statically-linked-binary [usr/bin/revdigits]\n")
  endif()
  deb_overrides(more ${PROJECT_NAME})
  string(APPEND overrides "${more}")
  if(overrides)
    file(WRITE ${CMAKE_BINARY_DIR}/lintian-overrides "${overrides}")
    install(FILES ${CMAKE_BINARY_DIR}/lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${PROJECT_NAME}
            COMPONENT deb EXCLUDE_FROM_ALL)
  endif()
endif()

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Two small console programs of integer arithmetic")
set(CPACK_PACKAGE_DESCRIPTION "revdigits writes the digits of 234 from the lowest place up, each
right-aligned in a field two characters wide: \" 4 3 2\". modsucc reads
one integer from standard input and writes the remainder of its successor
divided by seven, in 32-bit arithmetic. Neither writes a line end or reads
its command line; each reports a failed write, and modsucc a failed
read, on standard error and exits with status 1.")
set(CPACK_PACKAGE_CONTACT "${package_maintainer}")
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/normalise.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/normalise.cmake)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# A statically linked program depends on nothing; a dynamically linked one on
# the libraries dpkg-shlibdeps (Debian package dpkg-dev) finds.
if(NOT link_statically)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
elseif(NOT WIN32)
  # A static program holds a copy of the C and C++ libraries, so the .deb
  # names the source packages they came from, at their exact versions, as
  # Built-Using (Debian policy 7.8). dpkg says which package holds each
  # library the compiler links.
  if(CMAKE_CXX_FLAGS MATCHES "-stdlib=libc\\+\\+")
    set(libraries libc++.a libc++abi.a)
  else()
    set(libraries libstdc++.a)
  endif()
  set(built_using "")
  foreach(library libc.a libm.a libgcc.a libgcc_eh.a ${libraries})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
      stop("${CMAKE_CXX_COMPILER} does not find ${library}, which a static link takes")
    endif()
    file(REAL_PATH "${path}" path)
    execute_process(COMMAND dpkg-query --search "${path}"
                    OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND owner MATCHES "^([^:,]+)")
      execute_process(COMMAND dpkg-query --show "--showformat=\${source:Package} (= \${source:Version})"
                              ${CMAKE_MATCH_1}
                      OUTPUT_VARIABLE source RESULT_VARIABLE status)
    endif()
    if(NOT status EQUAL 0 OR NOT source MATCHES "^[^ ]+ \\(= [^ ]+\\)$")
      # Without dpkg the .deb cannot say what it holds: normalise.cmake stops
      # it being made.
      set(built_using "")
      message(STATUS "dpkg does not say which package holds ${path}: no .deb can be made here")
      break()
    endif()
    list(APPEND built_using "${source}")
  endforeach()
  list(REMOVE_DUPLICATES built_using)
  # CPack writes no Built-Using field: normalise.cmake adds it.
  string(REPLACE ";" ", " CPACK_DEBIAN_BUILT_USING "${built_using}")
  set(CPACK_LINK_STATICALLY ON)
endif()
# A release target's preset sets TEST_PACKAGES: then the build must make
# every package (the .rpm too), and packaging/checks/release.cmake tests each.
option(TEST_PACKAGES "Make every package, and test them after cpack: ctest -L cpack" OFF)
# The packages this build makes: package_kinds, and for each kind its file's
# name (package_file_<kind>) and the folder in it that holds the programs
# (package_programs_<kind>). The release takes the list from packages.txt.
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME})
  set(package_kinds zip)
  set(package_file_zip ${CPACK_PACKAGE_FILE_NAME}.zip)
  set(package_programs_zip ${CPACK_PACKAGE_FILE_NAME})
  if(TEST_PACKAGES)
    need(strip-nondeterminism strip-nondeterminism "to make the .zip reproducible" SETTING TEST_PACKAGES)
  endif()
else()
  # The .deb and the .tar.gz are named for the architecture in Debian's words,
  # DEBIAN_ARCH (a preset's, or the host's own), the .rpm in RPM's
  # (cmake/architectures.cmake).
  include(cmake/architectures.cmake)
  # The host's architecture, as dpkg names it; empty where there is no dpkg.
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE host_arch
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT DEBIAN_ARCH)
    set(DEBIAN_ARCH ${host_arch})
    if(NOT DEBIAN_ARCH)
      set(DEBIAN_ARCH ${CMAKE_SYSTEM_PROCESSOR})
    endif()
    architecture(${DEBIAN_ARCH} OPTIONAL)
  else()
    # A preset that names the architecture builds for it and nothing else.
    if(NOT CMAKE_CROSSCOMPILING AND host_arch AND NOT host_arch STREQUAL DEBIAN_ARCH)
      stop("DEBIAN_ARCH is ${DEBIAN_ARCH}, but this build uses the host's "
           "compiler, and the host is ${host_arch}: its packages would be "
           "${host_arch}'s, not ${DEBIAN_ARCH}'s")
    endif()
    architecture(${DEBIAN_ARCH})
  endif()
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${DEBIAN_ARCH})
  set(CPACK_SYSTEM_NAME Linux-${DEBIAN_ARCH})
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME})
  set(CPACK_DEBIAN_FILE_NAME ${PROJECT_NAME}_${PROJECT_VERSION}_${DEBIAN_ARCH}.deb)
  set(CPACK_GENERATOR TGZ DEB)
  set(package_kinds tgz deb)
  set(package_file_tgz ${CPACK_PACKAGE_FILE_NAME}.tar.gz)
  set(package_programs_tgz ${CPACK_PACKAGE_FILE_NAME}/bin)
  set(package_file_deb ${CPACK_DEBIAN_FILE_NAME})
  set(package_programs_deb usr/bin)

  # The .rpm needs rpmbuild (Debian package rpm), which a Debian machine may
  # well not have, and RPM's name for the architecture: without either a
  # plain build still makes the other packages, but a release target, which
  # makes every package, stops. The tests that make an .rpm of their own run
  # the same rpmbuild_PROGRAM.
  find_program(rpmbuild_PROGRAM rpmbuild DOC "rpmbuild, which CPack needs to make the .rpm")
  if(rpmbuild_PROGRAM AND arch_rpm)
    list(APPEND CPACK_GENERATOR RPM)
    set(CPACK_RPM_PACKAGE_ARCHITECTURE ${arch_rpm})
    set(CPACK_RPM_FILE_NAME
        ${PROJECT_NAME}-${PROJECT_VERSION}-${CPACK_RPM_PACKAGE_RELEASE}.${arch_rpm}.rpm)
    list(APPEND package_kinds rpm)
    set(package_file_rpm ${CPACK_RPM_FILE_NAME})
    set(package_programs_rpm usr/bin)
  else()
    if(rpmbuild_PROGRAM)
      set(no_rpm "RPM's name for ${DEBIAN_ARCH} is not in cmake/architectures.cmake")
    else()
      set(no_rpm "rpmbuild was not found (on Debian: apt-get install rpm, then configure again)")
    endif()
    if(TEST_PACKAGES)
      stop("${no_rpm}, and a release target makes the .rpm with the other packages: "
           "configure without TEST_PACKAGES to make the others alone")
    endif()
    # Said where packages are made (cpack-options.cmake.in), not to a build
    # that asks for none.
    set(package_no_rpm "${no_rpm}: no .rpm is made")
  endif()

  # The .rpm: named as RPM names it, with the .deb's description and
  # packager, owning its own files and directories only, and built as
  # every-package.cmake says (CPACK_RPM_SPEC_MORE_DEFINE), with the programs
  # stripped as the .deb's are (above).
  set(CPACK_RPM_PACKAGE_LICENSE MIT)
  set(CPACK_RPM_PACKAGE_GROUP Applications/Productivity)
  set(CPACK_RPM_PACKAGE_VENDOR "${package_maintainer}")
  set(CPACK_PACKAGE_RELOCATABLE OFF)
  set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
  set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/man /usr/share/man/man1)
  # The licence is %license, which rpm installs even where documents are left
  # out (dnf's tsflags=nodocs, rpm --excludedocs); rpm.license_is_license
  # checks its flag.
  set(rpm_license /usr/${CMAKE_INSTALL_DOCDIR}/LICENSE)
  set(CPACK_RPM_USER_FILELIST "%license ${rpm_license}")
endif()

# Each generator's file is also known to cpack, as CPACK_PACKAGE_FILE_OF_<generator>,
# and the generators in the order cpack runs them, as CPACK_PACKAGE_GENERATORS
# (cpack-options.cmake.in).
set(CPACK_PACKAGE_GENERATORS ${CPACK_GENERATOR})
set(package_files "")
foreach(kind IN LISTS package_kinds)
  string(APPEND package_files "${package_file_${kind}}\n")
  string(TOUPPER ${kind} generator)
  set(CPACK_PACKAGE_FILE_OF_${generator} ${package_file_${kind}})
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/packages.txt "${package_files}")

set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack-options.cmake)
configure_file(packaging/cpack-options.cmake.in cpack-options.cmake @ONLY)
include(CPack)
