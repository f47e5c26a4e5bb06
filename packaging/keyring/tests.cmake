# The keyring packages' tests, `ctest --test-dir <tree>`: the packages made
# (packages.cpack, cpack on this tree) and unpacked, then each checked by the
# project's own checks of its packages, those that fit a package with no
# program: lintian on the .deb and rpmlint on the .rpm, with every message
# a failure; every date in each (tests/package_dates.cmake); its changelog
# against CHANGELOG.md (tests/changelog_check.cmake); its architecture; the
# same bytes when packed twice (tests/packed_twice.cmake); and that each
# holds exactly the keys of KEYS, read back from the key file where it
# installs it (keys_check.cmake).
enable_testing()
set(tests ${root}/tests)
set(work ${CMAKE_BINARY_DIR}/tests)
file(REMOVE_RECURSE ${work})

need(dpkg-deb dpkg "to read the .deb")
need(dpkg-parsechangelog dpkg-dev "to check the .deb's changelog")
need(lintian lintian "to check the .deb")
need(rpm rpm "to read the .rpm")
need(rpmlint rpmlint "to check the .rpm")

# rpm reads an .rpm with a database of this tree's, made once here, as the
# program packages' tests do (tests/CMakeLists.txt).
set(rpm_database ${CMAKE_BINARY_DIR}/rpmdb)
file(REMOVE_RECURSE ${rpm_database})
execute_process(COMMAND ${rpm_PROGRAM} --initdb --dbpath ${rpm_database} COMMAND_ERROR_IS_FATAL ANY)
set(rpm_script -DRPM=${rpm_PROGRAM} -DRPM_DBPATH=${rpm_database})

add_test(NAME packages.cpack COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(packages.cpack PROPERTIES FIXTURES_SETUP packages)
add_test(NAME packages.packed_twice
         COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DCONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
                 -DINTO=${work}/packed_twice "-DPACKAGES=${CPACK_DEBIAN_FILE_NAME};${CPACK_RPM_FILE_NAME}"
                 -P ${tests}/packed_twice.cmake)
# After packages.cpack: each cpack run makes the tree's cpack-home anew.
set_tests_properties(packages.packed_twice PROPERTIES FIXTURES_REQUIRED packages)

# Each package: its file, where it installs its keys, in which form, and
# its architecture as its own tool names the field.
set(file_deb ${CPACK_DEBIAN_FILE_NAME})
set(keys_at_deb usr/share/keyrings/${PROJECT_NAME}.gpg)
set(form_deb binary)
set(arch_deb all)
set(field_deb ${dpkg_deb_PROGRAM} --field ${CMAKE_BINARY_DIR}/${file_deb} Architecture)
set(changelog_deb -DDEBIAN=${work}/deb/${docdir}/changelog.gz -DTOOL=${dpkg_parsechangelog_PROGRAM})
set(file_rpm ${CPACK_RPM_FILE_NAME})
set(keys_at_rpm etc/pki/rpm-gpg/${rpm_key_name})
set(form_rpm armoured)
set(arch_rpm noarch)
set(field_rpm ${rpm_PROGRAM} --dbpath ${rpm_database} -qp --queryformat "%{ARCH}\n" ${CMAKE_BINARY_DIR}/${file_rpm})
set(changelog_rpm -DRPM=${CMAKE_BINARY_DIR}/${file_rpm} -DTOOL=${rpm_PROGRAM} -DRPM_DBPATH=${rpm_database})
foreach(kind deb rpm)
  set(package ${CMAKE_BINARY_DIR}/${file_${kind}})
  set(unpacked ${work}/${kind})
  get_filename_component(keys_dir ${unpacked}/${keys_at_${kind}} DIRECTORY)
  get_filename_component(keys_name ${keys_at_${kind}} NAME)
  add_test(NAME ${kind}.unpack
           COMMAND ${CMAKE_COMMAND} -DPACKAGE=${package} -DINTO=${unpacked} -DPROGRAMS=${keys_dir}
                   -DNAMES=${keys_name} -P ${tests}/unpack_package.cmake)
  set_tests_properties(${kind}.unpack PROPERTIES FIXTURES_SETUP package.${kind} FIXTURES_REQUIRED packages)
  file(MAKE_DIRECTORY ${work}/${kind}.holds_the_keys)
  add_test(NAME ${kind}.holds_the_keys
           COMMAND ${CMAKE_COMMAND} -DKEYS=${keys_folder} -DFILE=${unpacked}/${keys_at_${kind}}
                   -DFORM=${form_${kind}} -P ${CMAKE_CURRENT_SOURCE_DIR}/keys_check.cmake
           WORKING_DIRECTORY ${work}/${kind}.holds_the_keys)
  add_test(NAME ${kind}.dates
           COMMAND ${CMAKE_COMMAND} -DPACKAGE=${package} ${rpm_script} -DUNPACKED=${unpacked}
                   -DRELEASE_EPOCH=${release_epoch} -DRELEASE_DATE=${release_date}
                   -P ${tests}/package_dates.cmake)
  file(MAKE_DIRECTORY ${work}/${kind}.changelog_holds_every_release)
  add_test(NAME ${kind}.changelog_holds_every_release
           COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${root}/CHANGELOG.md ${changelog_${kind}}
                   -P ${tests}/changelog_check.cmake
           WORKING_DIRECTORY ${work}/${kind}.changelog_holds_every_release)
  # The field, as the package's own tool prints it, is the architecture and
  # nothing else, as the program packages' is (tests/CMakeLists.txt).
  add_test(NAME ${kind}.is_for_${arch_${kind}} COMMAND ${field_${kind}})
  set_tests_properties(${kind}.is_for_${arch_${kind}} PROPERTIES PASS_REGULAR_EXPRESSION "^${arch_${kind}}\n?$")
  set_tests_properties(${kind}.holds_the_keys ${kind}.dates ${kind}.changelog_holds_every_release
                       ${kind}.is_for_${arch_${kind}} PROPERTIES FIXTURES_REQUIRED package.${kind})
endforeach()

# Every tag lintian shows fails the .deb, down to pedantic ones, as for the
# program .deb.
add_test(NAME deb.lintian COMMAND ${lintian_PROGRAM} --pedantic --info --fail-on error,warning,info,pedantic
                                  ${CMAKE_BINARY_DIR}/${file_deb})
set_tests_properties(deb.lintian PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)[EWIPX]: "
                                            FIXTURES_REQUIRED packages)
# rpmlint takes one file of filters: packaging/rpmlintrc's and the keyring's
# own, joined. Those of packaging/rpmlintrc that name the programs find
# nothing here, which rpmlint would report (--ignore-unused-rpmlintrc).
# --strict makes every message an error; rpmlint runs with an empty home of
# its own, which it reads ~/.config/rpmlint from.
file(READ ${root}/packaging/rpmlintrc shared_filters)
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/rpmlintrc own_filters)
file(WRITE ${work}/rpmlintrc "${shared_filters}\n${own_filters}")
file(MAKE_DIRECTORY ${work}/rpmlint-home)
add_test(NAME rpm.rpmlint COMMAND ${rpmlint_PROGRAM} --strict --ignore-unused-rpmlintrc -r ${work}/rpmlintrc
                                  ${CMAKE_BINARY_DIR}/${file_rpm})
set_tests_properties(rpm.rpmlint PROPERTIES ENVIRONMENT HOME=${work}/rpmlint-home FIXTURES_REQUIRED packages)
