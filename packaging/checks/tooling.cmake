# The cases of the release's own tools and checkers, each a script of cases
# beside its checker (case_script; tests/cases.sh says how a case is
# written): the changelog converter, use_source_date_epoch, build_depends(),
# the collection and normalisation of the packages, cpack's epochs, the
# fixture that unpacks them, the checkers of packages, tarball, install and
# changelogs, and the functions that read a table's keywords. Included by
# tests/CMakeLists.txt where TEST_TOOLING is set (the top CMakeLists.txt says
# why), after release.cmake, whose values the cases are given.

case_script(${PROJECT_SOURCE_DIR}/packaging/changelog.cases.sh CONVERTER=${PROJECT_SOURCE_DIR}/packaging/changelog.cmake)
case_script(${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cases.sh
            CALLER=${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)
case_script(${PROJECT_SOURCE_DIR}/packaging/build-depends.cases.sh READER=${CMAKE_CURRENT_LIST_DIR}/build_depends.cmake
            SCRIPT=${PROJECT_SOURCE_DIR}/packaging/build-depends.cmake)
case_script(${CMAKE_CURRENT_LIST_DIR}/collect_packages.cases.sh
            COLLECT=${CMAKE_CURRENT_LIST_DIR}/collect_packages.cmake)
case_script(${CMAKE_CURRENT_LIST_DIR}/copyright.cases.sh CHECKER=${CMAKE_CURRENT_LIST_DIR}/copyright.cmake
            LICENSE=${PROJECT_SOURCE_DIR}/LICENSE COPYRIGHT=${PROJECT_SOURCE_DIR}/packaging/copyright)
case_script(${PROJECT_SOURCE_DIR}/cmake/arguments.cases.sh SOURCE=${PROJECT_SOURCE_DIR} GENERATOR=${CMAKE_GENERATOR})
case_script(${PROJECT_SOURCE_DIR}/cmake/errors.cases.sh INSTALLED_FILES=${PROJECT_SOURCE_DIR}/tests/installed_files.cmake)

# dpkg-deb, where the host has it, for the cases of a .deb that it must
# fail on (dpkg_deb.<case>).
find_program(DPKG_DEB_PROGRAM dpkg-deb DOC "dpkg-deb, which unpacks a .deb")
set(where "")
if(DPKG_DEB_PROGRAM)
  set(where dpkg_deb)
endif()
case_script(${CMAKE_CURRENT_LIST_DIR}/unpack_package.cases.sh UNPACK=${CMAKE_CURRENT_LIST_DIR}/unpack_package.cmake
            WHERE ${where})
case_script(${PROJECT_SOURCE_DIR}/packaging/normalise.cases.sh NORMALISE=${PROJECT_SOURCE_DIR}/packaging/normalise.cmake
            WHERE ${where})

# The dates check's cases: each kind's package, as this tree made it.
if(packages_tested)
  include(${PROJECT_SOURCE_DIR}/packaging/reproducible.cmake)
  zip_time(release_zip_time ${release_epoch})
  case_script(${CMAKE_CURRENT_LIST_DIR}/package_dates.cases.sh
              CHECKER=${CMAKE_CURRENT_LIST_DIR}/package_dates.cmake RELEASE_EPOCH=${release_epoch}
              RELEASE_DATE=${release_date} RELEASE_ZIP_TIME=${release_zip_time} ${rpm_script_values})
  # cpack's, on this tree, after packages.cpack, whose packages they are
  # held against.
  set(names "")
  foreach(kind IN LISTS packages_tested)
    list(APPEND names ${package_file_${kind}})
  endforeach()
  list(JOIN names " " names)
  case_script(${PROJECT_SOURCE_DIR}/packaging/cpack-options.cases.sh FIXTURE packages
              CPACK=${CMAKE_CPACK_COMMAND} CONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake "NAMES=${names}")
endif()

# The source tarball check's, on the fixture source.tarball's tarball.
if(source_tarball)
  case_script(${CMAKE_CURRENT_LIST_DIR}/source_tarball.cases.sh FIXTURE source.tarball
              CHECKER=${CMAKE_CURRENT_LIST_DIR}/source_tarball.cmake TARBALL=${source_tarball} TOP=${source_top}
              ROOT=${PROJECT_SOURCE_DIR} GIT=${GIT_PROGRAM})
endif()

# The install check's, on the files the README says an install puts in
# place, and on each package's as packaging/checks/release.cmake gives them.
string(REPLACE ";" "\\;" files "${readme_prefix_files}")
case_script(${PROJECT_SOURCE_DIR}/tests/installed_files.cases.sh CHECKER=${PROJECT_SOURCE_DIR}/tests/installed_files.cmake
            "FILES=${files}" PROJECT=${PROJECT_NAME} "FILES_zip=${readme_holds_zip}")

# The changelog check's cases start from a CHANGELOG.md of three releases,
# which packaging/changelog.cmake turns into Debian's changelog and the
# .rpm's %changelog as it does the project's, and an .rpm made of that, the
# fixture changelog_check.rpm, made as cpack makes the project's: with the
# builder's environment cleared (hermetic.cmake) and no macros from the
# builder's home. They read the Debian changelog with dpkg-parsechangelog
# and the .rpm with rpm, where this tree tests both.
if(DEFINED changelog_tool_DEBIAN AND DEFINED changelog_tool_RPM)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/changelog_check)
  file(WRITE ${dir}/CHANGELOG.md "# Changes\n\n## 2.0.0 (2024-02-29)\n\n- two\n\n## 1.1.0 (2023-06-01)\n\n"
                                 "- one and a half\n\n## 1.0.0 (2023-01-01)\n\n- one\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${dir}/CHANGELOG.md -DDEBIAN=${dir}/changelog
                          -DRPM=${dir}/rpm-changelog -DRELEASE=1 -DPACKAGE=pkg "-DMAINTAINER=Jane Doe <jane@example.org>"
                          -P ${PROJECT_SOURCE_DIR}/packaging/changelog.cmake
                  COMMAND_ERROR_IS_FATAL ANY)
  file(WRITE ${dir}/pkg.spec "Name: pkg\nVersion: 2.0.0\nRelease: 1\nSummary: A changelog alone\n"
                             "License: MIT\nBuildArch: noarch\n\n%description\nA changelog alone.\n\n"
                             "%files\n\n%changelog\n")
  file(READ ${dir}/rpm-changelog rpm_changelog)
  file(APPEND ${dir}/pkg.spec "${rpm_changelog}")
  file(MAKE_DIRECTORY ${dir}/home)
  add_test(NAME changelog_check.makes_an_rpm
           COMMAND ${CMAKE_COMMAND} -E env ${hermetic_unset} ${hermetic_set} HOME=${dir}/home
                   ${rpmbuild_PROGRAM} -bb --quiet --define "_topdir ${dir}/rpmbuild"
                   --define "_rpmdir ${dir}" --define "_build_name_fmt pkg.rpm" ${dir}/pkg.spec)
  set_tests_properties(changelog_check.makes_an_rpm PROPERTIES FIXTURES_SETUP changelog_check.rpm)
  case_script(${CMAKE_CURRENT_LIST_DIR}/changelog_check.cases.sh FIXTURE changelog_check.rpm
              CHECKER=${CMAKE_CURRENT_LIST_DIR}/changelog_check.cmake THREE=${dir}/CHANGELOG.md
              DEBIAN_CHANGELOG=${dir}/changelog RPM_PACKAGE=${dir}/pkg.rpm DPKG_PARSECHANGELOG=${changelog_tool_DEBIAN}
              RPM=${rpm_PROGRAM} RPM_DBPATH=${rpm_database})
endif()

# The release command's and the keys' readers', with keys made for the cases.
set(case_keys ${PROJECT_SOURCE_DIR}/packaging/keyring/case-keys)
case_script(${PROJECT_SOURCE_DIR}/packaging/release.cases.sh ROOT=${PROJECT_SOURCE_DIR} KEYS=${case_keys})
case_script(${CMAKE_CURRENT_LIST_DIR}/published_keys.cases.sh ROOT=${PROJECT_SOURCE_DIR}
            CHECKER=${CMAKE_CURRENT_LIST_DIR}/published_keys.cmake KEYS=${case_keys})
case_script(${PROJECT_SOURCE_DIR}/packaging/keyring/keys_check.cases.sh
            CHECKER=${PROJECT_SOURCE_DIR}/packaging/keyring/keys_check.cmake KEYS=${case_keys})
case_script(${PROJECT_SOURCE_DIR}/packaging/keyring/keys.cases.sh KEYRING=${PROJECT_SOURCE_DIR}/packaging/keyring
            CPACK=${CMAKE_CPACK_COMMAND} KEYS=${case_keys})
