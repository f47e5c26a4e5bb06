# The program under test, for run.cmake and linkage.cmake: PROGRAM as the
# build gives it or, with TEST_PROGRAM_DIR set in the environment, the program
# of the same file name in that directory (an installed or unpacked copy).
if(NOT "$ENV{TEST_PROGRAM_DIR}" STREQUAL "")
  get_filename_component(name "${PROGRAM}" NAME)
  set(PROGRAM "$ENV{TEST_PROGRAM_DIR}/${name}")
endif()
if(NOT EXISTS "${PROGRAM}")
  message(FATAL_ERROR "no program to test: ${PROGRAM} does not exist")
endif()
