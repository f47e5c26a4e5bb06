# The tests of what a release makes, included by tests/CMakeLists.txt in the
# trees that make releases: the program packages' checks
# (package_checks.cmake), the source tarball's, and the documents' (the
# copyright file, the keys, the README's lists of what is installed).
include(${CMAKE_CURRENT_LIST_DIR}/package_checks.cmake)

# With TEST_PACKAGES, each package is unpacked by its fixture <kind>.unpack,
# which fails on a package not made or lacking a program.
set(packages_tested "")
if(TEST_PACKAGES)
  set(packages_tested ${package_kinds})
endif()
if("rpm" IN_LIST packages_tested)
  package_rpm_database(SETTING TEST_PACKAGES)
endif()

if(packages_tested)
  package_cpack_test()
endif()
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
foreach(kind IN LISTS packages_tested)
  set(into ${CMAKE_CURRENT_BINARY_DIR}/packages/${kind})
  set(programs_${kind} ${into}/${package_programs_${kind}})
  package_unpack(${kind}.unpack ${CMAKE_BINARY_DIR}/${package_file_${kind}} ${into} ${programs_${kind}}
                 "$<TARGET_FILE_NAME:revdigits>;$<TARGET_FILE_NAME:modsucc>" SETUP package.${kind} REQUIRES packages)
  # The package's programs run every program case, by a ctest of this tree
  # with TEST_PROGRAM_DIR naming them (package_cases.cmake). It runs alone
  # (RUN_SERIAL), on every core: the cases' folders and this folder's
  # Testing/ are shared with the other packages' runs and the cases
  # themselves.
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/${kind}.program_cases)
  file(MAKE_DIRECTORY ${dir})
  add_test(NAME ${kind}.program_cases
           COMMAND ${CMAKE_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND} -DTREE=${CMAKE_CURRENT_BINARY_DIR}
                   -DPROGRAMS=${programs_${kind}} -DDIR=${dir} -DJOBS=${cores}
                   -P ${CMAKE_CURRENT_LIST_DIR}/package_cases.cmake)
  set_tests_properties(${kind}.program_cases PROPERTIES FIXTURES_REQUIRED package.${kind} RUN_SERIAL ON)
endforeach()

# The .deb's copyright file is written by hand; its licence must be LICENSE's.
add_test(NAME packaging.copyright_holds_the_licence
         COMMAND ${CMAKE_COMMAND} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
                 -DCOPYRIGHT=${PROJECT_SOURCE_DIR}/packaging/copyright
                 -P ${CMAKE_CURRENT_LIST_DIR}/copyright.cmake)

# The keys that sign the releases: the files of packaging/keys/, and the
# fingerprints the README and HACKING.md give, name the same keys.
add_test(NAME packaging.keys_are_the_ones_the_documents_name
         COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/published_keys.cmake)

# Every date in each package (package_dates.cmake).
if(packages_tested)
  need(zipinfo unzip "to read the .zip's dates" SETTING TEST_PACKAGES)
endif()
foreach(kind IN LISTS packages_tested)
  package_dates(${kind}.dates ${CMAKE_BINARY_DIR}/${package_file_${kind}} ${CMAKE_CURRENT_BINARY_DIR}/packages/${kind}
                package.${kind})
endforeach()

# The tools that read a package's changelog, for the changelog check's own
# cases (tooling.cmake).
if("deb" IN_LIST packages_tested)
  need(dpkg-parsechangelog dpkg-dev "to check the .deb's changelog" SETTING TEST_PACKAGES)
  set(changelog_tool_DEBIAN ${dpkg_parsechangelog_PROGRAM})
endif()
if("rpm" IN_LIST packages_tested)
  need(rpm rpm "to read the .rpm's %changelog" SETTING TEST_PACKAGES)
  set(changelog_tool_RPM ${rpm_PROGRAM})
endif()

# The .deb's and the .rpm's checks by their own tools (package_tool_checks),
# the .rpm's with packaging/rpmlintrc, and the fields that say what the
# program packages are built with and hold, as each package's tool reads them.
if("deb" IN_LIST packages_tested)
  set(deb ${CMAKE_BINARY_DIR}/${package_file_deb})
  package_tool_checks(deb ${deb} ARCH ${DEBIAN_ARCH}
                      CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/packages/deb/usr/share/doc/${PROJECT_NAME}/changelog.gz)
  package_field(deb.names_built_using "${CPACK_DEBIAN_BUILT_USING}" ${dpkg_deb_PROGRAM} --field ${deb} Built-Using)
  set_tests_properties(deb.names_built_using PROPERTIES FIXTURES_REQUIRED package.deb)
endif()
if("rpm" IN_LIST packages_tested)
  set(rpm ${CMAKE_BINARY_DIR}/${package_file_rpm})
  package_tool_checks(rpm ${rpm} ARCH ${arch_rpm} RPMLINTRC ${PROJECT_SOURCE_DIR}/packaging/rpmlintrc)
  # rpm's own list of the .rpm's licence files is LICENSE alone (%license,
  # package.cmake).
  package_field(rpm.license_is_license ${rpm_license} ${rpm_query} -qp --licensefiles ${rpm})
  set_tests_properties(rpm.license_is_license PROPERTIES FIXTURES_REQUIRED package.rpm)
endif()

# The packages packed again with another epoch, the epochs cpack refuses,
# the source tarball against git, and the install against the README.

# Packed twice, into a folder of its own, with an epoch ahead of the
# release's and of any clock before 2100 (2100-01-01 00:00 UTC; even, for the
# .zip's DOS times): the same bytes twice, and every date that epoch's. So
# the staged files' dating (date_tree, reproducible.cmake) is what gives
# them theirs.
if(packages_tested)
  set(ahead 4102444800)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/packages.packed_twice_ahead)
  set(names "")
  foreach(kind IN LISTS packages_tested)
    list(APPEND names ${package_file_${kind}})
  endforeach()
  package_packed_twice(packages.packed_twice_ahead ${dir} "${names}" EPOCH ${ahead} SETUP packages.ahead)
  foreach(kind IN LISTS packages_tested)
    set(package ${dir}/1/${package_file_${kind}})
    set(unpacked ${dir}/unpacked/${kind})
    package_unpack(${kind}.unpack_packed_ahead ${package} ${unpacked} ${unpacked}/${package_programs_${kind}}
                   "$<TARGET_FILE_NAME:revdigits>;$<TARGET_FILE_NAME:modsucc>"
                   SETUP package.${kind}.ahead REQUIRES packages.ahead)
    package_dates(${kind}.dates_packed_ahead ${package} ${unpacked} package.${kind}.ahead EPOCH ${ahead})
  endforeach()

  list(JOIN names " " cpack_epoch_packages)
endif()

# The source tarball, made as the release makes it (packaging/source-tarball.cmake)
# of this checkout's HEAD, labelled source: it must hold what git tracks,
# each file with its mode and bytes, and each folder above one, and COMMIT,
# HEAD (source_tarball.cmake), and be dated as the packages are
# (package_dates.cmake). A tree with no git, such as the source tarball
# unpacked, cannot make one: there these tests are not defined.
find_program(GIT_PROGRAM git DOC "git, which lists the files the source tarball must hold")
if(EXISTS ${PROJECT_SOURCE_DIR}/.git AND GIT_PROGRAM AND POSIX_SHELL)
  set(source_top ${PROJECT_NAME}-${PROJECT_VERSION})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/source.tarball)
  set(source_tarball ${dir}/${source_top}.tar.gz)
  add_test(NAME source.tarball
           COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DTARBALL=${source_tarball} -DTOP=${source_top}
                   -DRELEASE_EPOCH=${release_epoch} -P ${PROJECT_SOURCE_DIR}/packaging/source-tarball.cmake)
  set_tests_properties(source.tarball PROPERTIES FIXTURES_SETUP source.tarball)
  set(source_check ${CMAKE_COMMAND} -DTOP=${source_top} -DROOT=${PROJECT_SOURCE_DIR} -DGIT=${GIT_PROGRAM})
  set(source_checker -P ${CMAKE_CURRENT_LIST_DIR}/source_tarball.cmake)
  add_test(NAME source.holds_the_tracked_files_and_names_head
           COMMAND ${source_check} -DTARBALL=${source_tarball} -DUNPACKED=${dir}/unpacked ${source_checker})
  # package_dates.cmake reads the gzip streams and the manual pages among
  # the files unpacked: here, the tarball's.
  set(unpack [[rm -rf "$1" && mkdir "$1" && tar -xzf "$2" -C "$1" && shift 2 && exec "$@"]])
  add_test(NAME source.dates
           COMMAND sh -c "${unpack}" sh ${dir}/dates ${source_tarball}
                   ${CMAKE_COMMAND} -DPACKAGE=${source_tarball} -DUNPACKED=${dir}/dates -DRELEASE_EPOCH=${release_epoch}
                   -DRELEASE_DATE=${release_date} -P ${CMAKE_CURRENT_LIST_DIR}/package_dates.cmake)
  set_tests_properties(source.holds_the_tracked_files_and_names_head source.dates
                       PROPERTIES FIXTURES_REQUIRED source.tarball)
else()
  message(STATUS "${PROJECT_SOURCE_DIR} is no git checkout, or git or sh was not found: "
                 "the source tarball's tests are left out")
endif()

# The README lists each install in one text block: its reading above is
# lenient, so that a user's build never stops on it; this test is strict,
# naming each block (readme_files.cmake).
add_test(NAME packaging.readme_lists_each_install_once
         COMMAND ${CMAKE_COMMAND} -DREADME=${PROJECT_SOURCE_DIR}/README.md -DPROJECT=${PROJECT_NAME}
                 -P ${PROJECT_SOURCE_DIR}/tests/readme_files.cmake)

# Each package holds what the README says it puts in place, no more and no
# fewer (installed_files.cmake on the package unpacked): the .tar.gz the
# .rpm's files under its folder without usr/; the .zip, in its one folder,
# the programs (.exe) and the documents of those, as the README says.
foreach(kind IN LISTS packages_tested)
  set(prefix ${CMAKE_CURRENT_BINARY_DIR}/packages/${kind})
  set(files ${readme_${kind}_files})
  if(kind STREQUAL "tgz")
    get_filename_component(top ${package_programs_tgz} DIRECTORY)
    set(prefix ${prefix}/${top})
    set(files ${readme_prefix_files})
  elseif(kind STREQUAL "zip")
    set(prefix ${prefix}/${package_programs_zip})
    set(files ${readme_prefix_files})
    list(FILTER files INCLUDE REGEX "^(bin|share/doc/[^/]+)/")
    list(TRANSFORM files REPLACE "^bin/(.*)$" "\\1${CMAKE_EXECUTABLE_SUFFIX}")
    list(TRANSFORM files REPLACE "^share/doc/[^/]+/" "")
  endif()
  list(JOIN files " " readme_holds_${kind})
  add_test(NAME ${kind}.holds_what_the_readme_says
           COMMAND ${CMAKE_COMMAND} -DPREFIX=${prefix} "-DFILES=${files}"
                   -P ${PROJECT_SOURCE_DIR}/tests/installed_files.cmake)
  set_tests_properties(${kind}.holds_what_the_readme_says PROPERTIES FIXTURES_REQUIRED package.${kind})
endforeach()

# Each kind of package this tree makes is tested (package_checks_cover).
if(TEST_PACKAGES)
  package_checks_cover(unpack program_cases dates holds_what_the_readme_says)
endif()
