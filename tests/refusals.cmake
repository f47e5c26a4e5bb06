# The table of what each of the suite's checkers must refuse: each refuses
# call is one case, refuses(<test> <checker> <report> [<input>...]), defined
# in tests/CMakeLists.txt. The test <test> hands the checker the input and
# passes only when the checker fails and what it prints holds <report>, a
# few whole lines of it. Each checker's function there, checker_<checker>,
# says what its input is and how it is made; a checker a tree does not have
# makes no test there. @CASE@, in the report and the input, is the test's own
# folder.

# The copyright check: the copyright file with <text> replaced.
#        test                                          checker    report                                            text                replacement
refuses(copyright_check.refuses_a_licence_word_changed copyright  "the copyright file's licence is not LICENSE's"   "WITHOUT WARRANTY"  "WITH WARRANTY")
refuses(copyright_check.refuses_other_holders          copyright  "copyright holders: LICENSE says"                 "\nCopyright: "     "\nCopyright: 2025 Someone Else, ")

# The lints, in the lint tree. manual_pages: the first page with an .el that
# no .ie comes before, of which groff warns only with -ww.
refuses(lint.manual_pages.refuses_a_warning manual_pages "warning: unbalanced .el request\n"
  "\n.SH " "\n.el unbalanced\n.SH ")
# clang_tidy, cppcheck: a source with a finding. cppcheck's is a style
# finding, which it fails only with --error-exitcode, and of which the
# compiler says nothing.
refuses(lint.clang_tidy.refuses_a_finding clang_tidy
  "@CASE@/finding.cpp:3:20: error: use nullptr [modernize-use-nullptr,-warnings-as-errors]\n"
  "int main()\n{\n    int *pointer = 0;\n    (void)pointer;\n}\n")
refuses(lint.cppcheck.refuses_a_finding cppcheck
  "@CASE@/finding.cpp:3:9: style: Variable 'numbers' can be declared as const array [constVariable]\n"
  "int main()\n{\n    int numbers[2] = {0, 1};\n    return numbers[1];\n}\n")

# The package fixture (unpack_package.cmake), in a tree that tests packages.
# ${unpack_lacks} is a .tar.gz whose bin holds revdigits alone: it is refused
# told to look for modsucc alone, and over an earlier unpack that left a
# modsucc behind; an empty list of names is refused whatever the package
# holds. ${unpack_cut} is its first half, and ${unpack_cut_deb} the same as a
# .deb; ${unpack_empty} holds no file; ${unpack_unknown} is a .tar.bz2.
refuses(unpack.refuses_a_package_without_a_program unpack
  "${unpack_lacks} holds no @CASE@/unpacked/bin/modsucc" ${unpack_lacks})
refuses(unpack.refuses_a_package_without_its_one_program unpack
  "${unpack_lacks} holds no @CASE@/unpacked/bin/modsucc" ${unpack_lacks} NAMES modsucc)
refuses(unpack.refuses_what_an_earlier_unpack_left unpack
  "${unpack_lacks} holds no @CASE@/unpacked/bin/modsucc" ${unpack_lacks} LEFT bin/modsucc)
refuses(unpack.refuses_an_empty_list_of_names unpack
  "no program's name was given (NAMES) to look for in ${unpack_lacks}" ${unpack_lacks} NAMES "")
refuses(unpack.refuses_a_package_cut_short unpack "unpacking ${unpack_cut} failed (1):" ${unpack_cut})
if("deb" IN_LIST packages_tested)
  refuses(unpack.refuses_a_deb_dpkg_deb_fails_on unpack "unpacking ${unpack_cut_deb} failed (2):" ${unpack_cut_deb})
endif()
refuses(unpack.refuses_an_unpack_that_yields_no_file unpack
  "unpacking ${unpack_empty} gave status 0 and no file:" ${unpack_empty})
refuses(unpack.refuses_a_package_not_made unpack
  "@CASE@/not-made.tar.gz was not made: cpack makes it" @CASE@/not-made.tar.gz)
refuses(unpack.refuses_an_unknown_kind unpack
  "${unpack_unknown}: a kind of package this script does not know" ${unpack_unknown})

# normalise.cmake, on a package it must leave nothing of. A .tar.gz is
# unpacked, and the package removed, before what it holds is known: here, two
# folders where one should be.
refuses(normalise.refuses_a_tar_gz_of_two_folders normalise
  "@CASE@/two-folders.tar.gz should hold one folder, and holds: one;two\n" two-folders.tar.gz FOLDERS one two)
refuses(normalise.refuses_an_unknown_kind normalise
  "@CASE@/package.tar.bz2: a kind of package this script does not know\n" package.tar.bz2)
# A tool that fails on the package (run()): dpkg-deb finds no archive in an
# empty .deb.
refuses(normalise.refuses_a_deb_its_tool_fails_on normalise
  "unpacking @CASE@/package.deb failed (2): dpkg-deb --raw-extract @CASE@/package.deb @CASE@/package.deb.tree\n"
  package.deb)

# The link check (linkage.cmake), where readelf or objdump is found: the
# stand-in (${link_stand_in}) linked as the programs are, a copy of it linked
# dynamically (${link_dynamic}) and, in a static Windows build, one that
# imports only libgcc's DLL (${link_shared_libgcc}); a script.
#        test                                           checker     report
#          program                        static
if(link_statically)
  refuses(link_check.refuses_static_as_dynamic          link_check
    "${link_stand_in} should be linked dynamically, but its headers name no loader or runtime DLL"
    ${link_stand_in}                      OFF)
  refuses(link_check.checks_the_copy_in_TEST_PROGRAM_DIR link_check
    "${dynamic_programs_revdigits} should be linked statically, but its headers say: ${link_dynamic_sign}"
    $<TARGET_FILE:revdigits>              ON  TEST_PROGRAM_DIR ${dynamic_programs})
endif()
if(link_format STREQUAL "pe" AND link_statically)
  refuses(link_check.refuses_a_shared_libgcc_as_static  link_check
    "${link_shared_libgcc} should be linked statically, but its headers say: DLL Name: libgcc_s_seh-1.dll"
    ${link_shared_libgcc}                 ON)
endif()
refuses(link_check.refuses_dynamic_as_static            link_check
  "${link_dynamic} should be linked statically, but its headers say: ${link_dynamic_sign}"
  ${link_dynamic}                         ON)
refuses(link_check.refuses_a_script                     link_check
  "${link_tool} could not read ${link_script}"
  ${link_script}                          ON)

# The runner (run.cmake): a case of test_case's that the program does not
# meet, which it must fail with the report; the stand-in (runner.*) writes
# each argument as "[<arg>]" and a line end, copies its standard input to
# standard error and exits with the number of its arguments.
#        test                                  checker report
#          program  stdin  stdout  test_case's keywords
refuses(runner.reports_wrong_byte              runner  "stdout:\n  expected \"[a c]\\n\"\n  got      \"[a b]\\n\"\n"
           stand_in ""     "[a c]\n"   ARGS "a b" STATUS 1)
refuses(runner.reports_line_end_not_expected   runner  "stdout:\n  expected \"[a]\"\n  got      \"[a]\\n\"\n"
           stand_in ""     "[a]"       ARGS a STATUS 1)
refuses(runner.reports_white_space_difference  runner  "stdout:\n  expected \"[a\\tb]\\n\"\n  got      \"[a b]\\n\"\n"
           stand_in ""     "[a\tb]\n"  ARGS "a b" STATUS 1)
refuses(runner.reports_wrong_status            runner  "exit status: expected 0, got 1\n"
           stand_in ""     "[a]\n"     ARGS a)
refuses(runner.reports_unexpected_stderr       runner  "stderr:\n  expected \"\"\n  got      \"oops\"\n"
           stand_in "oops" "")
# The stand-in copies all its input to standard error and so leaves none unread.
refuses(runner.reports_wrong_bytes_left_unread runner  "unread:\n  expected \"x\"\n  got      \"\"\n"
           stand_in "x"    ""          STDERR "x"  UNREAD "x")
# Under valgrind, a stand-in that loses memory writes what it always does,
# but valgrind fails it with the status it was told to: the case passes only
# when the runner reports that status, not the stand-in's own.
if(DEFINED valgrind_status)
  refuses(runner.runs_under_valgrind           runner  "exit status: expected 1, got ${valgrind_status}\n"
           stand_in ""     "[--leak]\n" ARGS --leak STATUS 1)
endif()
# In a cross build the emulator is what runs the programs: where the host
# cannot run them itself, the stand-in run without it writes nothing.
if(only_the_emulator_runs_programs)
  refuses(runner.runs_only_under_the_emulator  runner  "stdout:\n  expected \"[a]\\n\"\n  got      \"\"\n"
           stand_in ""     "[a]\n"     ARGS a STATUS 1 LAUNCHER "")
endif()
# Where TEST_PROGRAM_DIR points at ${wrong_programs}, revdigits is a copy of
# modsucc. A TEST_PROGRAM_DIR that is not there, or that lacks the program,
# fails the case: it never falls back on the program built.
refuses(revdigits.runs_the_copy_in_TEST_PROGRAM_DIR runner "stdout:\n  expected \" 4 3 2\"\n  got      \"1\"\n"
           revdigits ""    " 4 3 2"    ENVIRONMENT TEST_PROGRAM_DIR=${wrong_programs})
refuses(revdigits.needs_TEST_PROGRAM_DIR_to_exist runner
  "no program to test: TEST_PROGRAM_DIR names ${wrong_programs}/no-such-directory, which is not a directory\n"
           revdigits ""    " 4 3 2"    ENVIRONMENT TEST_PROGRAM_DIR=${wrong_programs}/no-such-directory)
refuses(modsucc.needs_the_program_in_TEST_PROGRAM_DIR runner
  "no program to test: TEST_PROGRAM_DIR names ${wrong_programs}, which holds no modsucc${CMAKE_EXECUTABLE_SUFFIX}\n"
           modsucc  "5"    "6"         ENVIRONMENT TEST_PROGRAM_DIR=${wrong_programs})
# The runner refuses an argument of cmake's that is not one of its own, as a
# list split on its way to it would leave ("-x y;z" here).
refuses(runner.refuses_a_list_split_on_its_way runner_arguments
  "cmake was given \"z\", which is not a -D<variable>=<value> of the runner's: a list in the case reached it split\n"
  "-DARGS=-x y" z)

# The dates check (package_dates.cmake), in a tree that tests packages. Each
# kind's package, held against another epoch: 1, where 1970-01-01 00:00:01
# is what tar shows and the .zip holds its first DOS time.
#        test                                checker  report                            kind  epoch
refuses(deb.dates_refuses_another_epoch      dates    ", not 1\n"                       deb   1)
refuses(rpm.dates_refuses_another_epoch      dates    ", not 1\n"                       rpm   1)
refuses(tgz.dates_refuses_another_epoch      dates    ", not 1970-01-01 00:00:01\n"     tgz   1)
refuses(zip.dates_refuses_another_epoch      dates    ", not 19800101.120100\n"         zip   1)
# A .deb remade with other ar members' dates, a page compressed keeping its
# time and a page of another day, each put in a copy of the unpacked files.
# dpkg-deb dates its ar members SOURCE_DATE_EPOCH, and moves no file's date
# on to it: only the members' dates change.
refuses(deb.dates_refuses_ar_members_of_another_date deb_dates "ar member debian-binary is dated "
  [[dpkg-deb --raw-extract "$deb" tree && SOURCE_DATE_EPOCH=$((epoch + 2)) dpkg-deb --root-owner-group -Zxz -z6 --build tree remade.deb >/dev/null]])
refuses(deb.dates_refuses_a_gzip_stream_with_a_time deb_dates "/copy/usr/share/man/man1/revdigits.1.gz is dated 0x"
  [[cp "$deb" remade.deb && gzip -dc copy/usr/share/man/man1/revdigits.1.gz >page && touch -d @$epoch page && gzip -9 -c page >copy/usr/share/man/man1/revdigits.1.gz]])
refuses(deb.dates_refuses_a_manual_page_of_another_day deb_dates
  "/copy/usr/share/man/man1/revdigits.1.gz is dated 2000-01-01, not ${release_date}"
  [[cp "$deb" remade.deb && gzip -dc copy/usr/share/man/man1/revdigits.1.gz | sed 's/^\(\.TH [^ ]* [^ ]* \)[^ ]*/\12000-01-01/' | gzip -9n >page.gz && mv page.gz copy/usr/share/man/man1/revdigits.1.gz]])



# changelog_check.cmake, where dpkg-parsechangelog or rpm reads a changelog:
# on the Debian changelog and the .rpm's %changelog made from a CHANGELOG.md
# of three releases, ${changelog_three}, held against another CHANGELOG.md
# (one more release before the oldest or after the newest, the oldest on
# another day, the oldest left out). @FILE@ is the changelog or the .rpm.
foreach(kind DEBIAN RPM)
  if(kind STREQUAL "DEBIAN")
    set(at 00:00:00)
    set(shown "@FILE@")
  else()
    set(at 12:00:00)
    set(shown "@FILE@'s %changelog")
  endif()
  string(TOLOWER ${kind} name)
  refuses(changelog_check.refuses_on_${name}_a_release_before_the_oldest changelog_check
    "${shown} has no entry for 0.9.0 (2022-12-01): it ends after entry 3\n" ${kind} "${changelog_older}")
  refuses(changelog_check.refuses_on_${name}_a_release_after_the_newest changelog_check
    "${shown} has no entry for 3.0.0 (2025-01-01): its entry 1 is 2.0.0, signed 2024-02-29 ${at} UTC, not 3.0.0, signed 2025-01-01 ${at} UTC\n"
    ${kind} "${changelog_newer}")
  refuses(changelog_check.refuses_on_${name}_the_oldest_release_on_another_day changelog_check
    "${shown} has no entry for 1.0.0 (2023-01-02): its entry 3 is 1.0.0, signed 2023-01-01 ${at} UTC, not 1.0.0, signed 2023-01-02 ${at} UTC\n"
    ${kind} "${changelog_redated}")
  refuses(changelog_check.refuses_on_${name}_an_entry_not_in_CHANGELOG_md changelog_check
    "${shown} has an entry that CHANGELOG.md has no release for: its entry 3, 1.0.0, signed 2023-01-01 ${at} UTC\n"
    ${kind} "${changelog_fewer}")
endforeach()
# The Debian changelog with an entry's trailer changed. dpkg-parsechangelog
# reads a broken trailer with a warning, and the entry with no date; a
# trailer with one space before its date, with a warning alone.
refuses(changelog_check.refuses_a_broken_newest_trailer changelog_check
  "@FILE@ has no entry for 2.0.0 (2024-02-29): its entry 1 is 2.0.0, with no date, not 2.0.0, signed 2024-02-29 00:00:00 UTC\n"
  DEBIAN "${changelog_three}" "${changelog_trailer}Thu, 29 Feb 2024" "${changelog_broken}Thu, 29 Feb 2024")
refuses(changelog_check.refuses_a_broken_oldest_trailer changelog_check
  "@FILE@ has no entry for 1.0.0 (2023-01-01): its entry 3 is 1.0.0, with no date, not 1.0.0, signed 2023-01-01 00:00:00 UTC\n"
  DEBIAN "${changelog_three}" "${changelog_trailer}Sun, 01 Jan 2023" "${changelog_broken}Sun, 01 Jan 2023")
refuses(changelog_check.refuses_a_warning_on_an_older_entry changelog_check
  "changelog(l11): badly formatted trailer line\nLINE:  -- Jane Doe <jane@example.org> Thu, 01 Jun 2023 00:00:00 +0000\n"
  DEBIAN "${changelog_three}" "${changelog_trailer}Thu, 01 Jun 2023" " -- Jane Doe <jane@example.org> Thu, 01 Jun 2023")

# use_source_date_epoch (source_date_epoch.cmake), with SOURCE_DATE_EPOCH
# <epoch> in the environment, or UNSET, and the newest release's epoch: it
# refuses the epoch, naming whose it is and giving it as it stands.
set(past_an_rpm " seconds since 1970-01-01 00:00 UTC: it must be a whole number from 0 to 4294967295 (2106-02-07 06:28:15 UTC), the latest time an .rpm can hold; nothing was packed\n")
#        test                                          checker report                                      SOURCE_DATE_EPOCH      release's
refuses(source_date_epoch.refuses_the_second_after_it  epoch "SOURCE_DATE_EPOCH is \"4294967296\"${past_an_rpm}"   4294967296   1709164800)
refuses(source_date_epoch.refuses_the_largest_of_ten_digits epoch "SOURCE_DATE_EPOCH is \"9999999999\"${past_an_rpm}" 9999999999 1709164800)
refuses(source_date_epoch.refuses_eleven_digits        epoch "SOURCE_DATE_EPOCH is \"10000000000\"${past_an_rpm}"  10000000000  1709164800)
refuses(source_date_epoch.refuses_twenty_one_digits    epoch "SOURCE_DATE_EPOCH is \"100000000000000000000\"${past_an_rpm}"
                                                                                                      100000000000000000000 1709164800)
refuses(source_date_epoch.refuses_a_leading_zero       epoch "SOURCE_DATE_EPOCH is \"01\"${past_an_rpm}"           01           1709164800)
refuses(source_date_epoch.refuses_a_sign               epoch "SOURCE_DATE_EPOCH is \"-1\"${past_an_rpm}"           -1           1709164800)
refuses(source_date_epoch.refuses_an_exponent          epoch "SOURCE_DATE_EPOCH is \"1e3\"${past_an_rpm}"          1e3          1709164800)
refuses(source_date_epoch.refuses_an_empty_one         epoch "SOURCE_DATE_EPOCH is \"\"${past_an_rpm}"             ""           1709164800)
refuses(source_date_epoch.refuses_a_release_date_past_it epoch
  "The newest release's date in CHANGELOG.md is \"4294967296\"${past_an_rpm}"                               UNSET        4294967296)

# build_depends() (build_depends.cmake), on a file of these lines
# (@CASE@/build-depends), asked for these presets.
#        test                                       checker        report
#          lines                  presets
refuses(build_depends.refuses_a_preset_there_is_not build_depends  "@CASE@/build-depends: rpm is for \"amd46\", which is no preset\n"
           "cmake all;rpm amd46"  "amd64")
refuses(build_depends.refuses_a_line_of_no_preset   build_depends  "@CASE@/build-depends: \"cmake\" is not a Debian package and the presets that need it\n"
           "cmake"                "amd64")

# The release's collection of the packages (collect_packages.cmake), of
# build trees a and b, each with the packages.txt that lists these and the
# files a packing made.
set(made_but "Made, but not in a build tree's packages.txt (or made twice):\n")
# A .deb of another architecture left in a tree that no longer makes it.
refuses(collect_packages.refuses_a_package_no_tree_lists collect_packages "${made_but}  @CASE@/a/pkg_1_arm64.deb\n" pkg
  A_LISTS pkg_1_amd64.deb A_MADE pkg_1_amd64.deb pkg_1_arm64.deb B_LISTS pkg-1-win64.zip B_MADE pkg-1-win64.zip)
# The same package from two trees: the second stops the release.
refuses(collect_packages.refuses_a_package_made_twice collect_packages "${made_but}  @CASE@/b/pkg-1.tar.gz\n" pkg
  A_LISTS pkg-1.tar.gz A_MADE pkg-1.tar.gz B_LISTS pkg-1.tar.gz B_MADE pkg-1.tar.gz)

# The expected-failure wrapper (expect_failure.cmake), running a made-up
# check (says.cmake) that fails or not, and says a text, told to expect a
# report: it must fail, saying what it expected and what it got. Each is
# also <test>.saying_why, the wrapper run on the wrapper (checker
# expect_failure in tests/CMakeLists.txt).
#        test                                        checker
#          what the wrapper says                                                                  fails  says       expects
refuses(expect_failure.refuses_a_check_that_passes   expect_failure
  "expected a failure that says:\none\ntwo\n\ngot status 0 and this output:\none\ntwo\n"          OFF  "one\ntwo\n" "one\ntwo\n")
refuses(expect_failure.refuses_a_failure_saying_otherwise expect_failure
  "expected a failure that says:\none\ntwo\n\ngot status 1 and this output:\nthree\n"             ON   "three\n"    "one\ntwo\n")
refuses(expect_failure.refuses_only_the_first_line   expect_failure
  "expected a failure that says:\none\ntwo\n\ngot status 1 and this output:\none\n"               ON   "one\n"      "one\ntwo\n")

# The changelog converter (packaging/changelog.cmake, run by
# changelog_case.cmake), signing as <maintainer>, on a CHANGELOG.md it must
# refuse: its report is the first line of its standard error, which says
# where.
#        test    checker    the line of the error
#          maintainer  CHANGELOG.md
set(jane "Jane Doe <jane@example.org>")
set(jane_2024_02_29 "\n -- Jane Doe <jane@example.org>  Thu, 29 Feb 2024 00:00:00 +0000\n")
set(one "## 1.0.0 (2024-02-29)\n\n- first\n")
set(not_an_item "not an item (\"- \"), a continuation indented to its item's text, a nested item (\"  - \") or a heading (\"## \", \"### \")")
refuses(changelog.refuses_a_star_item converter "CHANGELOG.md:4: ${not_an_item}"
  "${jane}" "${one}* two\n")
refuses(changelog.refuses_a_plus_item converter "CHANGELOG.md:4: ${not_an_item}"
  "${jane}" "${one}+ two\n")
refuses(changelog.refuses_prose_in_a_release converter "CHANGELOG.md:5: ${not_an_item}"
  "${jane}" "${one}\nA paragraph.\n")
refuses(changelog.refuses_an_unindented_continuation converter "CHANGELOG.md:4: ${not_an_item}"
  "${jane}" "${one}more of first\n")
refuses(changelog.refuses_a_continuation_after_a_blank_line converter "CHANGELOG.md:5: ${not_an_item}"
  "${jane}" "${one}\n  more of first\n")
refuses(changelog.refuses_a_nested_item_with_no_item_above converter "CHANGELOG.md:3: ${not_an_item}"
  "${jane}" "## 1.0.0 (2024-02-29)\n\n  - within\n")
refuses(changelog.refuses_a_fourth_level_heading converter "CHANGELOG.md:4: ${not_an_item}"
  "${jane}" "${one}#### Four\n")
refuses(changelog.refuses_a_tab converter "CHANGELOG.md:4: a tab: indent with spaces"
  "${jane}" "${one}-\ttwo\n")
refuses(changelog.refuses_trailing_white_space converter "CHANGELOG.md:4: white space at the end of the line"
  "${jane}" "${one}- two \n")
refuses(changelog.refuses_a_list_before_the_first_release converter "CHANGELOG.md:3: a list or a heading before the first release heading (\"## <version> (<date>)\")"
  "${jane}" "# Changes\n\n- early\n${one}")
refuses(changelog.refuses_a_heading_not_a_release converter "CHANGELOG.md:1: a release heading is \"## <major>.<minor>.<patch> (<yyyy-mm-dd>)\""
  "${jane}" "## Unreleased\n\n- next\n")
refuses(changelog.refuses_a_two_part_version converter "CHANGELOG.md:1: a release heading is \"## <major>.<minor>.<patch> (<yyyy-mm-dd>)\""
  "${jane}" "## 1.0 (2024-02-29)\n\n- first\n")
refuses(changelog.refuses_month_00 converter "CHANGELOG.md:1: 00 is not a month"
  "${jane}" "## 1.0.0 (2024-00-10)\n\n- first\n")
refuses(changelog.refuses_month_13 converter "CHANGELOG.md:1: 13 is not a month"
  "${jane}" "## 1.0.0 (2024-13-01)\n\n- first\n")
refuses(changelog.refuses_day_00 converter "CHANGELOG.md:1: 2024-03-00 is not a date from 1970 on"
  "${jane}" "## 1.0.0 (2024-03-00)\n\n- first\n")
refuses(changelog.refuses_february_30 converter "CHANGELOG.md:1: 2027-02-30 is not a date from 1970 on"
  "${jane}" "## 1.0.0 (2027-02-30)\n\n- first\n")
refuses(changelog.refuses_february_29_outside_a_leap_year converter "CHANGELOG.md:1: 2100-02-29 is not a date from 1970 on"
  "${jane}" "## 1.0.0 (2100-02-29)\n\n- first\n")
refuses(changelog.refuses_april_31 converter "CHANGELOG.md:1: 2025-04-31 is not a date from 1970 on"
  "${jane}" "## 1.0.0 (2025-04-31)\n\n- first\n")
refuses(changelog.refuses_a_date_before_1970 converter "CHANGELOG.md:1: 1969-12-31 is not a date from 1970 on"
  "${jane}" "## 1.0.0 (1969-12-31)\n\n- first\n")
refuses(changelog.refuses_a_version_that_goes_up converter "CHANGELOG.md:5: 1.0.10 is not older than 1.0.0 above it: the newest release comes first"
  "${jane}" "${one}\n## 1.0.10 (2024-01-01)\n\n- older\n")
refuses(changelog.refuses_the_same_version_twice converter "CHANGELOG.md:5: 1.0.0 is not older than 1.0.0 above it: the newest release comes first"
  "${jane}" "${one}\n## 1.0.0 (2024-01-01)\n\n- older\n")
refuses(changelog.refuses_a_release_with_no_items converter "CHANGELOG.md:3: the release above has no items"
  "${jane}" "## 1.1.0 (2024-03-01)\n\n${one}")
refuses(changelog.refuses_a_group_with_no_items converter "CHANGELOG.md:3: the last group has no items"
  "${jane}" "## 1.0.0 (2024-02-29)\n\n### Fixed\n")
refuses(changelog.refuses_a_group_with_no_items_before_a_release converter "CHANGELOG.md:6: the group above has no items"
  "${jane}" "## 1.1.0 (2024-03-01)\n\n- x\n\n### Fixed\n${one}")
refuses(changelog.refuses_a_group_with_no_items_before_a_group converter "CHANGELOG.md:4: the group above has no items"
  "${jane}" "## 1.0.0 (2024-02-29)\n\n### Fixed\n### Added\n\n- x\n")
refuses(changelog.refuses_a_group_with_no_items_and_a_blank_line_before_a_release converter "CHANGELOG.md:7: the group above has no items"
  "${jane}" "## 1.1.0 (2024-03-01)\n\n- x\n\n### Fixed\n\n${one}")
refuses(changelog.refuses_a_group_with_no_items_and_a_blank_line_before_a_group converter "CHANGELOG.md:5: the group above has no items"
  "${jane}" "## 1.0.0 (2024-02-29)\n\n### Fixed\n\n### Added\n\n- x\n")
refuses(changelog.refuses_a_group_with_no_items_and_a_blank_line_at_the_end converter "CHANGELOG.md:4: the last group has no items"
  "${jane}" "## 1.0.0 (2024-02-29)\n\n### Fixed\n\n")
refuses(changelog.refuses_a_file_with_no_release converter "CHANGELOG.md:3: no release heading (\"## <version> (<yyyy-mm-dd>)\")"
  "${jane}" "# Changes\n\nNothing yet.\n")
refuses(changelog.refuses_a_line_of_81_columns_in_debian converter "CHANGELOG.md:4: this line is 81 columns in Debian's changelog, over 80: wrap it"
  "${jane}" "${one}- 34567890123456789012345678901234567890123456789012345678901234567890123456789\n")
refuses(changelog.refuses_a_line_too_long_for_debian converter "CHANGELOG.md:4: this line is 82 columns in Debian's changelog, over 80: wrap it"
  "${jane}" "${one}- 345678901234567890123456789012345678901234567890123456789012345678901234567890\n")

# changelog_case.cmake's own cases: each expects what the converter does not
# do (the Debian changelog, or the line of the error, and RPM and FACTS), and
# passes only when changelog_case.cmake fails it with that report.
refuses(changelog.reports_a_wrong_rpm_changelog changelog_case "got-rpm: expected:\n* Thu Feb 29 2024 ${jane} - 1.0.0-1\n- second\n\ngot:\n* Thu Feb 29 2024 ${jane} - 1.0.0-1\n- first\n"
  "${jane}" "${one}"
  "pkg (1.0.0) unstable; urgency=medium\n\n  * first\n${jane_2024_02_29}"
  RPM "* Thu Feb 29 2024 ${jane} - 1.0.0-1\n- second\n")
refuses(changelog.reports_wrong_facts changelog_case "got-facts: expected:\nset(release_version 1.0.0)\nset(release_date 2024-02-29)\nset(release_epoch 1709251200)\n\ngot:\nset(release_version 1.0.0)\nset(release_date 2024-02-29)\nset(release_epoch 1709164800)\n"
  "${jane}" "${one}"
  "pkg (1.0.0) unstable; urgency=medium\n\n  * first\n${jane_2024_02_29}"
  FACTS "set(release_version 1.0.0)\nset(release_date 2024-02-29)\nset(release_epoch 1709251200)\n")
refuses(changelog.reports_a_wrong_refusal changelog_case "expected the converter to fail with\n  CHANGELOG.md:3: a tab: indent with spaces\ngot status 1, and on standard error:\nCHANGELOG.md:4: white space at the end of the line\n"
  "${jane}" "${one}- two \n"
  "CHANGELOG.md:3: a tab: indent with spaces")

# A word that a function does not take, a keyword misspelt or an argument
# more than it takes, stops configuring, and the message names the word and
# the call: dropped, it would leave a case testing something else.
# Configuring with the call (checker configure) must stop, saying the
# report. Each function that a table calls has a case, and so does each that
# takes keywords.
set(keywords "ARGS, ENVIRONMENT, LAUNCHER, MISMATCH, REDIRECT, STATUS, STDERR, UNREAD, WINDOWS_STDERR, WINDOWS_UNREAD")
refuses(test_case.refuses_an_unknown_keyword configure
  "test_case(modsucc x): \"STAUTS\" is not one of its keywords (${keywords})\n"
  [[test_case(modsucc x "5" "6" STAUTS 1)]])
refuses(test_case.refuses_an_empty_argument_more configure
  "test_case(modsucc x): \"\" is not one of its keywords (${keywords})\n"
  [[test_case(modsucc x "5" "6" "")]])
refuses(changelog_case.refuses_an_unknown_keyword configure
  "changelog_case(x): \"RMP\" is not one of its keywords (FACTS, RPM)\n"
  [[changelog_case(x "Jane" "" "" RMP "")]])
refuses(expect_failure_case.refuses_an_argument_more configure
  "expect_failure_case(x): \"ON\" is not one of its keywords (LIST)\n"
  [[expect_failure_case(x OFF "one\n" "one\n" ON)]])
refuses(epoch_case.refuses_an_argument_more configure
  "epoch_case(x): \"0\" is one argument more than the 4 it takes\n"
  [[epoch_case(x 0 0 0 0)]])
refuses(argument_refused.refuses_an_argument_more configure
  "refuses(x configure): \"w\" is one argument more than the 3 it takes\n"
  [[refuses(x configure "y" "z" w)]])
refuses(link_check_refuses.refuses_an_unknown_keyword configure
  "refuses(x link_check): \"TEST_PROGRAM_DIRS\" is not one of its keywords (TEST_PROGRAM_DIR)\n"
  [[refuses(x link_check "reason" program ON TEST_PROGRAM_DIRS dir)]])
refuses(build_depends_case.refuses_an_unknown_keyword configure
  "build_depends_case(x): \"REFUSE\" is one argument more than the 4 it takes\n"
  [[build_depends_case(x "" "" "" REFUSE "")]])
refuses(architecture.refuses_an_unknown_keyword configure
  "architecture(amd64): \"OPTINAL\" is not one of its keywords (OPTIONAL)\n"
  [[architecture(amd64 OPTINAL)]])
# A script run without a setting it needs stops, naming itself and the
# setting (script_needs, cmake/stop.cmake).
refuses(script_needs.refuses_a_setting_not_given script "installed_files.cmake needs -DFILES=\n"
  tests/installed_files.cmake -DPREFIX=@CASE@ -DMANIFEST=@CASE@/install_manifest.txt)
refuses(need.refuses_an_unknown_keyword configure
  "need(sh): \"SETING\" is not one of its keywords (SETTING)\n"
  [[need(sh dash "to run" SETING LINT)]])


# `cmake --install --strip` (the strip cases' tree, in a Linux build with
# strip and readelf): a strip that fails stops the install, naming the file
# and strip's reason; and, installed as links to the tree's programs, which
# strip would follow, the programs keep .comment. The check itself refuses
# the programs as built, which keep .comment, and a reader that lists
# nothing.
refuses(strip.stops_naming_the_file_and_the_reason strip_install
  "could not strip @CASE@/stage/usr/local/bin/revdigits: --remove-section=.comment --remove-section=.note @CASE@/stage/usr/local/bin/revdigits: a strip that always fails\n"
  FAILING_STRIP)
refuses(strip.leaves_a_link_alone strip_install
  "@CASE@/stage/usr/local/bin/revdigits keeps its .comment section\n" MODE SYMLINK)
refuses(strip.check_refuses_a_program_not_stripped strip_check
  "$<TARGET_FILE:revdigits> keeps its .comment section\n" ${CMAKE_READELF})
refuses(strip.check_refuses_an_empty_listing strip_check
  "true lists no .text section in $<TARGET_FILE:revdigits>\n" true)

# cpack, in a tree that tests packages: an epoch no package can hold, past
# 2106, and one too long for CMake's own arithmetic.
refuses(packages.refuse_an_epoch_after_2106 cpack_epoch
  "SOURCE_DATE_EPOCH is \"4294967296\" seconds since 1970-01-01 00:00 UTC: it must be a whole number from 0 to 4294967295"
  4294967296)
refuses(packages.refuse_an_epoch_of_21_digits cpack_epoch
  "SOURCE_DATE_EPOCH is \"100000000000000000000\" seconds since 1970-01-01 00:00 UTC: it must be a whole number from 0 to 4294967295"
  100000000000000000000)

# The source tarball's check (source_tarball.cmake), in a git checkout: the
# suite's tarball with one thing changed by a sh command.
set(top ${PROJECT_NAME}-${PROJECT_VERSION})
refuses(source.check_refuses_a_file_not_tracked source
  "in the tarball, but not tracked: -rw-r--r-- ${top}/untracked\n" ": >untracked")
refuses(source.check_refuses_a_tracked_file_left_out source
  "tracked, but not in the tarball: -rw-r--r-- ${top}/LICENSE\n" "rm LICENSE")
refuses(source.check_refuses_a_file_of_another_mode source
  "in the tarball, but not tracked: -rwxr-xr-x ${top}/LICENSE\n" "chmod +x LICENSE")
refuses(source.check_refuses_a_file_of_other_bytes source
  "${top}/LICENSE in the tarball is not the blob git tracks (" "echo >>LICENSE")
refuses(source.check_refuses_another_commit source
  "@CASE@/doctored.tar.gz's COMMIT names \"0000000000000000000000000000000000000000\", not HEAD ("
  "echo 0000000000000000000000000000000000000000 >COMMIT")

# The install check (installed_files.cmake): a folder with a file more than
# the README says, one without modsucc, and a manifest that leaves out a file.
#        test                                     checker  report
#          more            less         unlisted
refuses(install.check_refuses_a_file_more         install  "installed where the README does not say: @CASE@/prefix/etc/revdigits\n"
           etc/revdigits   ""           "")
refuses(install.check_refuses_modsucc_missing     install  "the README says it is installed, but it is not: @CASE@/prefix/bin/modsucc\n"
           ""              bin/modsucc  "")
refuses(install.check_refuses_a_manifest_without_a_file install
  "@CASE@/install_manifest.txt does not list @CASE@/prefix/share/doc/${PROJECT_NAME}/LICENSE: the README's removal would leave it\n"
           ""              ""           share/doc/${PROJECT_NAME}/LICENSE)
