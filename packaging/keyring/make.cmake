# Makes the keyring packages of a release, once for all its architectures:
#
#   cmake -DKEYS=<folder of public keys> -DINTO=<folder> [-DTEST=ON]
#         [-DBUILD=<tree>] -P packaging/keyring/make.cmake
#
# The keyring project (CMakeLists.txt here) is configured in <tree>, made
# anew (build-keyring/ in the project's root without BUILD), and packed: with
# TEST=ON by its tests, which pack it and check both packages
# (tests.cmake), else by cpack alone. The two packages, named in
# <tree>/packages.txt, are then copied into INTO, which is made if need be:
#   revdigits-modsucc-archive-keyring_<version>_all.deb
#   revdigits-modsucc-archive-keyring-<version>-1.noarch.rpm
# Relative paths are taken from the current folder. Their dates are
# SOURCE_DATE_EPOCH's where it is set, else the newest release's, as every
# package's (packaging/reproducible.cmake). A KEYS folder with no key in it
# stops before anything is configured: no keyring package is made while the
# project publishes no key.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/keys.cmake)
script_needs(KEYS INTO)
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
get_filename_component(keys "${KEYS}" ABSOLUTE)
get_filename_component(into "${INTO}" ABSOLUTE)
if(NOT DEFINED BUILD)
  set(BUILD "${root}/build-keyring")
endif()
get_filename_component(tree "${BUILD}" ABSOLUTE)
if(NOT DEFINED TEST)
  set(TEST OFF)
endif()

key_files(files "${keys}")

file(REMOVE_RECURSE "${tree}")
run("configuring the keyring packages" "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${tree}"
    "-DKEYS=${keys}")
if(TEST)
  run("testing the keyring packages" "${CMAKE_CTEST_COMMAND}" --test-dir "${tree}" --output-on-failure)
else()
  run("making the keyring packages" "${CMAKE_CPACK_COMMAND}" --config "${tree}/CPackConfig.cmake" -B "${tree}")
endif()

file(STRINGS "${tree}/packages.txt" packages)
file(MAKE_DIRECTORY "${into}")
foreach(package IN LISTS packages)
  file(COPY_FILE "${tree}/${package}" "${into}/${package}")
endforeach()
list(JOIN packages "\n  " packages)
message("The keyring packages of the keys in ${keys}, in ${into}:\n  ${packages}")
