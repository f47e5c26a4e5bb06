# The table of what the checkers of a user's build must refuse: the
# runner's, the lints' and the strip cases'; the release's tools' are in
# tooling_refusals.cmake, in the same form. Each row is
# one case, <checker>_refuses(<test> <report> <input>...), a function of
# tests/CMakeLists.txt that says what its input is and makes it; the test
# hands the checker that input and passes only when the checker fails and
# what it prints holds <report>, a few whole lines of it (refusal_test).
# The runner's rows are cases of test_case's with MISMATCH, the same. @CASE@,
# in the report and the input, is the test's own folder. Each section says
# first which fault of the programs or the packages its checker guards
# against; rows that need what a tree may lack are under its if(). The link
# check's and the changelog check's rows stand in tests/CMakeLists.txt,
# beside the programs and the changelogs they are made of.

# The runner (run.cmake), of the suite's core, which keeps its cases: a case of test_case's
# that the program does not meet, which it must fail with the report
# (MISMATCH). The stand-in (runner.*) writes each argument as "[<arg>]" and a
# line end, copies its standard input to standard error and exits with the
# number of its arguments.
#         program   behaviour                       stdin  stdout      keywords
test_case(stand_in  reports_wrong_byte              ""     "[a c]\n"   ARGS "a b" STATUS 1
          MISMATCH "stdout:\n  expected \"[a c]\\n\"\n  got      \"[a b]\\n\"\n")
test_case(stand_in  reports_line_end_not_expected   ""     "[a]"       ARGS a STATUS 1
          MISMATCH "stdout:\n  expected \"[a]\"\n  got      \"[a]\\n\"\n")
test_case(stand_in  reports_white_space_difference  ""     "[a\tb]\n"  ARGS "a b" STATUS 1
          MISMATCH "stdout:\n  expected \"[a\\tb]\\n\"\n  got      \"[a b]\\n\"\n")
test_case(stand_in  reports_wrong_status            ""     "[a]\n"     ARGS a
          MISMATCH "exit status: expected 0, got 1\n")
test_case(stand_in  reports_unexpected_stderr       "oops" ""
          MISMATCH "stderr:\n  expected \"\"\n  got      \"oops\"\n")
# The stand-in copies all its input to standard error and so leaves none unread.
test_case(stand_in  reports_wrong_bytes_left_unread "x"    ""          STDERR "x" UNREAD "x"
          MISMATCH "unread:\n  expected \"x\"\n  got      \"\"\n")
# Under valgrind (the memcheck tree's RUN_PROGRAMS_UNDER, with the status it
# fails an error with, valgrind_status), a stand-in that loses memory writes
# what it always does, but valgrind fails it with that status: the case
# passes only when the runner reports that status, not the stand-in's own.
if(DEFINED valgrind_status)
  test_case(stand_in runs_under_valgrind            ""     "[--leak]\n" ARGS --leak STATUS 1
            MISMATCH "exit status: expected 1, got ${valgrind_status}\n")
endif()
# In a cross build the emulator is what runs the programs: where the host
# cannot run them itself, the stand-in run without it writes nothing.
if(only_the_emulator_runs_programs)
  test_case(stand_in runs_only_under_the_emulator   ""     "[a]\n"     ARGS a STATUS 1 LAUNCHER ""
            MISMATCH "stdout:\n  expected \"[a]\\n\"\n  got      \"\"\n")
endif()
# In wrong_programs/, which the build makes, revdigits is a copy of modsucc.
# A TEST_PROGRAM_DIR that is not there, or that lacks the program, fails the
# case: it never falls back on the program built.
set(wrong_programs ${CMAKE_CURRENT_BINARY_DIR}/wrong_programs)
test_case(revdigits runs_the_copy_in_TEST_PROGRAM_DIR "" " 4 3 2" ENVIRONMENT TEST_PROGRAM_DIR=${wrong_programs}
          MISMATCH "stdout:\n  expected \" 4 3 2\"\n  got      \"1\"\n")
test_case(revdigits needs_TEST_PROGRAM_DIR_to_exist "" " 4 3 2"
          ENVIRONMENT TEST_PROGRAM_DIR=${wrong_programs}/no-such-directory
          MISMATCH "no program to test: TEST_PROGRAM_DIR names ${wrong_programs}/no-such-directory, which is not a directory\n")
test_case(modsucc needs_the_program_in_TEST_PROGRAM_DIR "5" "6" ENVIRONMENT TEST_PROGRAM_DIR=${wrong_programs}
          MISMATCH "no program to test: TEST_PROGRAM_DIR names ${wrong_programs}, which holds no modsucc${CMAKE_EXECUTABLE_SUFFIX}\n")
# The runner refuses an argument of cmake's that is not one of its own, as a
# list split on its way to it would leave ("-x y;z" here).
runner_arguments_refuses(runner.refuses_a_list_split_on_its_way
  "cmake was given \"z\", which is not a -D<variable>=<value> of the runner's: a list in the case reached it split\n"
  "-DARGS=-x y" z)

# `cmake --install --strip` (the strip cases' tree, in a Linux build with
# strip and readelf). Guards against programs installed, or packed, with the
# section that names the compiler that built them, and an install that goes
# on past a strip that failed: a strip that fails stops the install, naming
# the file and strip's reason; and, installed as links to the tree's
# programs, which strip would follow, the programs keep .comment. The check
# itself refuses the programs as built, which keep .comment, and a reader
# that lists nothing.
if(strip_tree)
  strip_install_refuses(strip.stops_naming_the_file_and_the_reason "could not strip @CASE@/stage/usr/local/bin/revdigits: --remove-section=.comment --remove-section=.note @CASE@/stage/usr/local/bin/revdigits: a strip that always fails\n"
    FAILING_STRIP)
  strip_install_refuses(strip.leaves_a_link_alone "@CASE@/stage/usr/local/bin/revdigits keeps its .comment section\n" MODE SYMLINK)
  strip_check_refuses(strip.check_refuses_a_program_not_stripped "$<TARGET_FILE:revdigits> keeps its .comment section\n" ${CMAKE_READELF})
  strip_check_refuses(strip.check_refuses_an_empty_listing "true lists no .text section in $<TARGET_FILE:revdigits>\n" true)
endif()
