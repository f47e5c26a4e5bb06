# The table of cases: each test_case call is one case, and its arguments are
# given where test_case is defined, in tests/CMakeLists.txt. Inputs and
# outputs are CMake strings, so \n, \r and \t stand for line end, carriage
# return and tab; ${vt} and ${ff}, for which CMake has no escape, for vertical
# tab and form feed.
#
# Each input is chosen so that a program without the behaviour the case names
# writes something else. In particular, only the cases that read as 0 expect
# 1, which is what a program writes that reads no number at all.
string(ASCII 11 vt)
string(ASCII 12 ff)

#         program   behaviour                         stdin     stdout
test_case(revdigits writes_digits_lowest_place_first  ""        " 4 3 2")
test_case(revdigits ignores_arguments                 ""        " 4 3 2"  ARGS 5 -x --help)
# Split on its way to the runner, the list of these arguments would leave
# "z" to cmake, and the runner would refuse the case. (Split, the lists
# with --help would have cmake print its usage and pass instead.)
test_case(revdigits ignores_an_argument_with_a_space  ""        " 4 3 2"  ARGS "-x y" z)
test_case(revdigits ignores_standard_input            "987\n"   " 4 3 2")

#         program   behaviour                         stdin             stdout
test_case(modsucc   writes_remainder_of_successor     "30"              "3")
test_case(modsucc   successor_below_seven_is_kept     "5"               "6")
test_case(modsucc   six_wraps_to_zero                 "6"               "0")
test_case(modsucc   multiple_of_seven_gives_zero      "13"              "0")
test_case(modsucc   number_then_line_end              "12\n"            "6")
test_case(modsucc   number_then_crlf                  "12\r\n"          "6")
test_case(modsucc   skips_leading_white_space         " \t\n${vt}${ff}\r30" "3")
test_case(modsucc   skips_white_space_before_a_sign   "\n\t-2"          "-1")
test_case(modsucc   accepts_plus_sign                 "+3"              "4")
test_case(modsucc   leading_zero_is_not_octal         "010"             "4")
test_case(modsucc   stops_at_trailing_letters         "12abc"           "6")
test_case(modsucc   stops_at_a_decimal_point          "4.5e1"           "5")
test_case(modsucc   reads_only_the_first_number       "3 9"             "4")
test_case(modsucc   successor_zero_gives_zero         "-1"              "0")
test_case(modsucc   negative_keeps_sign_of_sum        "-2"              "-1")
test_case(modsucc   remainder_reaches_minus_six       "-7"              "-6")
test_case(modsucc   negative_multiple_gives_zero      "-8"              "0")
test_case(modsucc   int_max_wraps_to_int_min          "2147483647"      "-2")
test_case(modsucc   int_min_is_read_in_range          "-2147483648"     "-1")
test_case(modsucc   one_past_int_max_reads_int_max    "2147483648"      "-2")
test_case(modsucc   far_too_large_reads_int_max       "123456789012345678901234567890" "-2")
test_case(modsucc   one_below_int_min_reads_int_min   "-2147483649"     "-1")
test_case(modsucc   far_too_small_reads_int_min       "-99999999999999999999999" "-1")
test_case(modsucc   ignores_arguments                 "5"               "6"  ARGS 9 --help)

# From a regular file, what follows the number is left to the next reader of
# the file. The Windows C runtime takes the whole file into its buffer and
# leaves none of it (measured under wine).
test_case(modsucc   leaves_the_rest_of_a_file_unread  "12abc\nnext\n"   "6"
          UNREAD "abc\nnext\n" WINDOWS_UNREAD "")

# These read as 0 and so write 1, as a program that reads no number at all
# would: they catch a reader that takes something in them for a number, or
# that stops on them with an error.
#         program   behaviour                         stdin             stdout
test_case(modsucc   letters_read_as_zero              "abc"             "1")
test_case(modsucc   sign_alone_reads_as_zero          "-"               "1")
test_case(modsucc   second_sign_reads_as_zero         "+-3"             "1")
test_case(modsucc   hex_prefix_is_not_read            "0x1F"            "1")
test_case(modsucc   empty_input_reads_as_zero         ""                "1")
test_case(modsucc   white_space_only_reads_as_zero    " \n\t\r\n"       "1")

# Input that cannot be read and output that cannot be written are errors:
# status 1, nothing on standard output, and a message with the system's reason.
# WINDOWS_STDERR is what the Windows C runtime says instead, where it differs
# (measured under wine, whose runtime gives EINVAL for either read).
#         program   behaviour                           stdin  stdout
test_case(modsucc   reports_read_error_on_directory     ""     ""  STATUS 1 REDIRECT "</"
          STDERR "modsucc: read error: Is a directory\n"
          WINDOWS_STDERR "modsucc: read error: Invalid argument\n")
test_case(modsucc   reports_read_error_when_closed      ""     ""  STATUS 1 REDIRECT "<&-"
          STDERR "modsucc: read error: Bad file descriptor\n"
          WINDOWS_STDERR "modsucc: read error: Invalid argument\n")
test_case(revdigits reports_write_error_on_full_disk    ""     ""  STATUS 1 REDIRECT ">/dev/full"
          STDERR "revdigits: write error: No space left on device\n")
test_case(revdigits reports_write_error_when_closed     ""     ""  STATUS 1 REDIRECT ">&-"
          STDERR "revdigits: write error: Bad file descriptor\n")
test_case(modsucc   reports_write_error_on_full_disk    "5"    ""  STATUS 1 REDIRECT ">/dev/full"
          STDERR "modsucc: write error: No space left on device\n")
test_case(modsucc   reports_write_error_when_closed     "5"    ""  STATUS 1 REDIRECT ">&-"
          STDERR "modsucc: write error: Bad file descriptor\n")

# The runner's own cases, runner.*. They run the stand-in, stand_in.cpp,
# which writes each argument as "[<arg>]" and a line end, copies its standard
# input to standard error and exits with the number of its arguments. These
# show that what a case gives reaches the program whole; what the runner must
# fail is at the end of this file (MISMATCH).
#         program   behaviour                         stdin       stdout
test_case(stand_in  passes_arguments_whole            ""          "[a b]\n[-x]\n"
          ARGS "a b" -x STATUS 2)
test_case(stand_in  passes_standard_input             "x y\n\tz"  ""  STDERR "x y\n\tz")
test_case(stand_in  passes_all_through_a_redirection  "x"         "[a b]\nx"
          ARGS "a b" STATUS 1 REDIRECT "2>&1")
# The launcher's words reach the runner whole too: here "cmake -E env" comes
# before the build's own launcher, if it has one.
test_case(stand_in  passes_the_launcher_whole         ""          "[a]\n"  ARGS a STATUS 1
          LAUNCHER ${CMAKE_COMMAND} -E env ${launcher})


# The runner's own cases (run.cmake), of the suite's core: a case of
# test_case's that the program does not meet, which it must fail with the
# report (MISMATCH). The stand-in (runner.*) writes each argument as "[<arg>]" and a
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
