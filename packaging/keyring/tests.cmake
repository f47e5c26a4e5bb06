# The keyring packages' tests, `ctest --test-dir <tree>`: those of
# packaging/checks/package_checks.cmake that fit a package with no program,
# and that each holds exactly the keys of KEYS, read back from the key file
# where it installs it (keys_check.cmake).
enable_testing()
include(${root}/packaging/checks/package_checks.cmake)
set(work ${CMAKE_BINARY_DIR}/tests)
file(REMOVE_RECURSE ${work})

package_rpm_database()
package_cpack_test()
package_packed_twice(packages.packed_twice ${work}/packed_twice "${CPACK_DEBIAN_FILE_NAME};${CPACK_RPM_FILE_NAME}")

# Each package: its file, where it installs its keys, in which form, and
# its architecture.
set(file_deb ${CPACK_DEBIAN_FILE_NAME})
set(keys_at_deb usr/share/keyrings/${PROJECT_NAME}.gpg)
set(form_deb binary)
set(arch_deb all)
set(file_rpm ${CPACK_RPM_FILE_NAME})
set(keys_at_rpm etc/pki/rpm-gpg/${rpm_key_name})
set(form_rpm armoured)
set(arch_rpm noarch)
foreach(kind deb rpm)
  set(package ${CMAKE_BINARY_DIR}/${file_${kind}})
  set(unpacked ${work}/${kind})
  get_filename_component(keys_dir ${unpacked}/${keys_at_${kind}} DIRECTORY)
  get_filename_component(keys_name ${keys_at_${kind}} NAME)
  package_unpack(${kind}.unpack ${package} ${unpacked} ${keys_dir} ${keys_name} SETUP package.${kind} REQUIRES packages)
  file(MAKE_DIRECTORY ${work}/${kind}.holds_the_keys)
  add_test(NAME ${kind}.holds_the_keys
           COMMAND ${CMAKE_COMMAND} -DKEYS=${keys_folder} -DFILE=${unpacked}/${keys_at_${kind}}
                   -DFORM=${form_${kind}} -P ${CMAKE_CURRENT_SOURCE_DIR}/keys_check.cmake
           WORKING_DIRECTORY ${work}/${kind}.holds_the_keys)
  set_tests_properties(${kind}.holds_the_keys PROPERTIES FIXTURES_REQUIRED package.${kind})
  package_dates(${kind}.dates ${package} ${unpacked} package.${kind})
endforeach()

# rpmlint takes one file of filters: packaging/rpmlintrc's and the keyring's
# own, joined. Those of packaging/rpmlintrc that name the programs find
# nothing here, which rpmlint would report (--ignore-unused-rpmlintrc).
file(READ ${root}/packaging/rpmlintrc shared_filters)
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/rpmlintrc own_filters)
file(WRITE ${work}/rpmlintrc "${shared_filters}\n${own_filters}")
package_tool_checks(deb ${CMAKE_BINARY_DIR}/${file_deb} ARCH ${arch_deb} CHANGELOG ${work}/deb/${docdir}/changelog.gz)
package_tool_checks(rpm ${CMAKE_BINARY_DIR}/${file_rpm} ARCH ${arch_rpm} RPMLINTRC ${work}/rpmlintrc
                    RPMLINT_OPTIONS --ignore-unused-rpmlintrc)

# Each package made is tested.
package_checks_cover(unpack dates holds_the_keys)
