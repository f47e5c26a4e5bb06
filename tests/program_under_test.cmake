# The program under test, for run.cmake and linkage.cmake: PROGRAM as the
# build gives it or, with TEST_PROGRAM_DIR set in the environment, the program
# of the same file name in that directory (an installed or unpacked copy).
# Where TEST_PROGRAM_DIR is set, the copy there is the one tested or none
# is: a case never falls back on the program the build made. With
# TEST_PROGRAM_RECORD naming a folder, each run notes there, in a file of its
# own, the program it tests (package_cases.cmake reads them).
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)
if(NOT "$ENV{TEST_PROGRAM_DIR}" STREQUAL "")
  set(dir "$ENV{TEST_PROGRAM_DIR}")
  get_filename_component(name "${PROGRAM}" NAME)
  set(PROGRAM "${dir}/${name}")
  if(NOT IS_DIRECTORY "${dir}")
    set(problem "TEST_PROGRAM_DIR names ${dir}, which is not a directory")
  elseif(NOT EXISTS "${PROGRAM}")
    set(problem "TEST_PROGRAM_DIR names ${dir}, which holds no ${name}")
  endif()
elseif(NOT EXISTS "${PROGRAM}")
  set(problem "${PROGRAM} does not exist")
endif()
if(DEFINED problem)
  stop("no program to test: ${problem}" "\n"
       "the case has no program to run")
endif()
if(NOT "$ENV{TEST_PROGRAM_RECORD}" STREQUAL "")
  string(RANDOM LENGTH 24 note)
  file(WRITE "$ENV{TEST_PROGRAM_RECORD}/${note}" "${PROGRAM}\n")
endif()
