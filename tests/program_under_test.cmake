# The program under test, for run.cmake and linkage.cmake: PROGRAM as the
# build gives it or, with TEST_PROGRAM_DIR set in the environment, the program
# of the same file name in that directory (an installed or unpacked copy).
# Where TEST_PROGRAM_DIR is set, the copy there is the one tested or none
# is: a case never falls back on the program the build made.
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
# The reason is printed as it is; a FATAL_ERROR message would be rewrapped.
if(DEFINED problem)
  message("no program to test: ${problem}")
  message(FATAL_ERROR "the case has no program to run")
endif()
