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
# fail is in refusals.cmake.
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

# The changelog converter's cases, changelog.<behaviour>: changelog_case(
# <behaviour> <maintainer> <CHANGELOG.md> <the Debian changelog> [RPM <the
# RPM %changelog>] [FACTS <the facts for the build>]). What it must refuse is
# in refusals.cmake.
set(jane "Jane Doe <jane@example.org>")
set(jane_2024_02_29 "\n -- Jane Doe <jane@example.org>  Thu, 29 Feb 2024 00:00:00 +0000\n")

changelog_case(one_release "${jane}"
  "# Changes\n\nWhat changed, newest first.\n\n## 1.0.0 (2024-02-29)\n\n- first\n"
  "pkg (1.0.0) unstable; urgency=medium\n\n  * first\n${jane_2024_02_29}")
changelog_case(keeps_continuations_and_nested_items "${jane}"
  "## 1.0.0 (2024-02-29)\n\n- one\n  more of one\n  - within one\n    more within\n- two\n"
  "pkg (1.0.0) unstable; urgency=medium\n\n  * one\n    more of one\n    - within one\n      more within\n  * two\n${jane_2024_02_29}"
  RPM "* Thu Feb 29 2024 ${jane} - 1.0.0-1\n- one\n  more of one\n  - within one\n    more within\n- two\n")
changelog_case(keeps_groups "${jane}"
  "## 1.0.0 (2024-02-29)\n\n### Added\n\n- one\n\n### Fixed\n\n- two\n"
  "pkg (1.0.0) unstable; urgency=medium\n\n  [ Added ]\n  * one\n\n  [ Fixed ]\n  * two\n${jane_2024_02_29}"
  RPM "* Thu Feb 29 2024 ${jane} - 1.0.0-1\n[ Added ]\n- one\n\n[ Fixed ]\n- two\n")
changelog_case(reads_crlf_line_ends "${jane}"
  "## 1.0.0 (2024-02-29)\r\n\r\n- first\r\n  more\r\n"
  "pkg (1.0.0) unstable; urgency=medium\n\n  * first\n    more\n${jane_2024_02_29}")
changelog_case(keeps_text_as_written "${jane}"
  "## 1.0.0 (2024-02-29)\n\n- a; b [c] <open> `d` 100% \\\n- e\n"
  "pkg (1.0.0) unstable; urgency=medium\n\n  * a; b [c] <open> `d` 100% \\\n  * e\n${jane_2024_02_29}"
  RPM "* Thu Feb 29 2024 ${jane} - 1.0.0-1\n- a; b [c] <open> `d` 100%% \\\n- e\n")
changelog_case(signs_each_release_on_its_date "${jane}"
  "## 2.0.0 (2024-02-29)\n\n- two\n\n## 1.10.0 (2000-02-29)\n\n- one\n"
  "pkg (2.0.0) unstable; urgency=medium\n\n  * two\n${jane_2024_02_29}\npkg (1.10.0) unstable; urgency=medium\n\n  * one\n\n -- ${jane}  Tue, 29 Feb 2000 00:00:00 +0000\n"
  RPM "* Thu Feb 29 2024 ${jane} - 2.0.0-1\n- two\n\n* Tue Feb 29 2000 ${jane} - 1.10.0-1\n- one\n"
  FACTS "set(release_version 2.0.0)\nset(release_date 2024-02-29)\nset(release_epoch 1709164800)\nset(release_versions 2.0.0;1.10.0)\nset(release_dates 2024-02-29;2000-02-29)\n")
changelog_case(compares_versions_number_by_number "${jane}"
  "## 1.10.0 (2024-02-29)\n\n- ten\n\n## 1.9.0 (2024-01-01)\n\n- nine\n"
  "pkg (1.10.0) unstable; urgency=medium\n\n  * ten\n${jane_2024_02_29}\npkg (1.9.0) unstable; urgency=medium\n\n  * nine\n\n -- ${jane}  Mon, 01 Jan 2024 00:00:00 +0000\n")
# The text of each item starts in column 3 and its digits count the columns:
# in Debian's changelog "  * " puts it two columns further on.
changelog_case(keeps_a_line_of_80_columns_in_debian "${jane}"
  "## 1.0.0 (2024-02-29)\n\n- 3456789012345678901234567890123456789012345678901234567890123456789012345678\n"
  "pkg (1.0.0) unstable; urgency=medium\n\n  * 3456789012345678901234567890123456789012345678901234567890123456789012345678\n${jane_2024_02_29}")
changelog_case(signs_without_an_address_under_invalid "Someone"
  "## 1.0.0 (2024-02-29)\n\n- first\n"
  "pkg (1.0.0) unstable; urgency=medium\n\n  * first\n\n -- Someone <nobody@example.invalid>  Thu, 29 Feb 2024 00:00:00 +0000\n")

# The expected-failure wrapper's own cases, expect_failure.<behaviour>:
# expect_failure_case(<behaviour> <whether the check fails> <what it says>
# <the report the wrapper is told to expect> [LIST <a list the check is
# given, and says after the rest>]). The wrapper must pass each; what it must
# fail is in refusals.cmake.
#                   behaviour                           fails  says            report
expect_failure_case(passes_a_failure_saying_so           ON    "one\ntwo\n"    "one\ntwo\n")
# Split on its way to the check, the list would leave the check "a" alone.
expect_failure_case(passes_a_list_argument_whole         ON    "given "        "given a;b\n"  LIST a b)

# use_source_date_epoch's cases, source_date_epoch.<behaviour>: epoch_case(
# <behaviour> <SOURCE_DATE_EPOCH in the environment, or UNSET> <the newest
# release's epoch> <the epoch it must use>); what it must refuse is in
# refusals.cmake. It takes a whole number of seconds from 0 to 4294967295,
# the last an .rpm can hold, written as the number alone, and the caller's
# before the release's.
#          behaviour                                 SOURCE_DATE_EPOCH      release's   used
epoch_case(takes_0                                   0                      1709164800  0)
epoch_case(takes_the_last_second_an_rpm_holds        4294967295             1709164800  4294967295)
epoch_case(takes_the_release_date_when_unset         UNSET                  1709164800  1709164800)

# build_depends()'s cases, build_depends.<behaviour>: build_depends_case(
# <behaviour> <the file's lines> <the presets asked for> <the packages it
# gives>); what it must refuse is in refusals.cmake. A package is for every
# preset its line names, and for all builds with "all" and the release with
# "release".
build_depends_case(takes_every_preset_of_a_line   "qemu-user arm64 armhf i386 s390x;rpm amd64 i386" "armhf" "qemu-user")
build_depends_case(takes_all_and_release          "cmake all;git release;valgrind memcheck" "amd64" "cmake;git")
build_depends_case(keeps_the_file_s_order         "rpm amd64;cmake all;lintian amd64" "amd64;windows" "rpm;cmake;lintian")
