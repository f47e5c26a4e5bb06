# What the release's own tools and checkers must refuse (tooling.cmake), in
# the form of tooling_refusals.cmake, whose header says how to read a row.

# Guards against a .deb whose copyright file's licence is not LICENSE's
# (lintian checks the file's form, not what it says). The copyright file
# with <text> replaced.
#                 test                                           report                                            text                replacement
copyright_refuses(copyright_check.refuses_a_licence_word_changed "the copyright file's licence is not LICENSE's"   "WITHOUT WARRANTY"  "WITH WARRANTY")
copyright_refuses(copyright_check.refuses_other_holders          "copyright holders: LICENSE says"                 "\nCopyright: "     "\nCopyright: 2025 Someone Else, ")


# The package fixture (unpack_package.cmake), which each package's tests
# need. Guards against a package tested as unpacked when its tool failed on
# it or gave no file, or that lacks a program. Its inputs, in cases/unpack/:
# lacks-modsucc.tar.gz, whose bin holds revdigits alone, refused told to look
# for modsucc alone and over an earlier unpack that left a modsucc behind; an
# empty list of names, refused whatever the package holds; cut-short.tar.gz,
# its first half, and cut-short.deb, the same; empty.tar.gz, which holds no
# file; package.tar.bz2, of a kind the script does not know.
if(packages_tested)
  set(in ${CMAKE_CURRENT_BINARY_DIR}/cases/unpack)
  file(WRITE ${in}/bin/revdigits "")
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf lacks-modsucc.tar.gz bin WORKING_DIRECTORY ${in}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(SIZE ${in}/lacks-modsucc.tar.gz size)
  math(EXPR half "${size} / 2")
  execute_process(COMMAND head -c ${half} ${in}/lacks-modsucc.tar.gz OUTPUT_FILE ${in}/cut-short.tar.gz
                  COMMAND_ERROR_IS_FATAL ANY)
  configure_file(${in}/cut-short.tar.gz ${in}/cut-short.deb COPYONLY)
  # tar says it makes an empty archive, and exits 0.
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${in}/empty.tar.gz --files-from=/dev/null
                  ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(WRITE ${in}/package.tar.bz2 "")
  unpack_refuses(unpack.refuses_a_package_without_a_program
    "${in}/lacks-modsucc.tar.gz holds no @CASE@/unpacked/bin/modsucc" ${in}/lacks-modsucc.tar.gz)
  unpack_refuses(unpack.refuses_a_package_without_its_one_program
    "${in}/lacks-modsucc.tar.gz holds no @CASE@/unpacked/bin/modsucc" ${in}/lacks-modsucc.tar.gz NAMES modsucc)
  unpack_refuses(unpack.refuses_what_an_earlier_unpack_left
    "${in}/lacks-modsucc.tar.gz holds no @CASE@/unpacked/bin/modsucc" ${in}/lacks-modsucc.tar.gz LEFT bin/modsucc)
  unpack_refuses(unpack.refuses_an_empty_list_of_names
    "no program's name was given (NAMES) to look for in ${in}/lacks-modsucc.tar.gz" ${in}/lacks-modsucc.tar.gz NAMES "")
  unpack_refuses(unpack.refuses_a_package_cut_short
    "unpacking ${in}/cut-short.tar.gz failed (1):" ${in}/cut-short.tar.gz)
  if("deb" IN_LIST packages_tested)
    unpack_refuses(unpack.refuses_a_deb_dpkg_deb_fails_on
      "unpacking ${in}/cut-short.deb failed (2):" ${in}/cut-short.deb)
  endif()
  unpack_refuses(unpack.refuses_an_unpack_that_yields_no_file
    "unpacking ${in}/empty.tar.gz gave status 0 and no file:" ${in}/empty.tar.gz)
  unpack_refuses(unpack.refuses_a_package_not_made
    "@CASE@/not-made.tar.gz was not made: cpack makes it" @CASE@/not-made.tar.gz)
  unpack_refuses(unpack.refuses_an_unknown_kind
    "${in}/package.tar.bz2: a kind of package this script does not know" ${in}/package.tar.bz2)
endif()

# normalise.cmake, on a package it must leave nothing of. Guards against a
# package left half made when the build stops, which cpack would copy out as
# if it were finished. A .tar.gz is unpacked, and the package removed,
# before what it holds is known: here, two folders where one should be; a
# tool that fails on the package (run()): dpkg-deb finds no archive in an
# empty .deb.
if(POSIX_SHELL)
  normalise_refuses(normalise.refuses_a_tar_gz_of_two_folders "@CASE@/two-folders.tar.gz should hold one folder, and holds: one;two\n" two-folders.tar.gz FOLDERS one two)
  normalise_refuses(normalise.refuses_an_unknown_kind "@CASE@/package.tar.bz2: a kind of package this script does not know\n" package.tar.bz2)
  normalise_refuses(normalise.refuses_a_deb_its_tool_fails_on "unpacking @CASE@/package.deb failed (2): dpkg-deb --raw-extract @CASE@/package.deb @CASE@/package.deb.tree\n"
    package.deb)
endif()

# The dates check (package_dates.cmake), in a tree that tests packages.
# Guards against a package dated other than its epoch, which would not be
# made again the same. Each kind's package, held against another epoch: 1,
# where 1970-01-01 00:00:01 is what tar shows and the .zip holds its first
# DOS time; a kind this tree does not make has no case.
#             test                               report                            kind  epoch
if(packages_tested)
  dates_refuses(deb.dates_refuses_another_epoch      ", not 1\n"                       deb   1)
  dates_refuses(rpm.dates_refuses_another_epoch      ", not 1\n"                       rpm   1)
  dates_refuses(tgz.dates_refuses_another_epoch      ", not 1970-01-01 00:00:01\n"     tgz   1)
  dates_refuses(zip.dates_refuses_another_epoch      ", not 19800101.120100\n"         zip   1)
endif()
# A .deb remade with other ar members' dates, a page compressed keeping its
# time and a page of another day, each put in a copy of the unpacked files.
# dpkg-deb dates its ar members SOURCE_DATE_EPOCH, and moves no file's date
# on to it: only the members' dates change.
if("deb" IN_LIST packages_tested)
  deb_dates_refuses(deb.dates_refuses_ar_members_of_another_date "ar member debian-binary is dated "
    [[dpkg-deb --raw-extract "$deb" tree && SOURCE_DATE_EPOCH=$((epoch + 2)) dpkg-deb --root-owner-group -Zxz -z6 --build tree remade.deb >/dev/null]])
  deb_dates_refuses(deb.dates_refuses_a_gzip_stream_with_a_time "/copy/usr/share/man/man1/revdigits.1.gz is dated 0x"
    [[cp "$deb" remade.deb && gzip -dc copy/usr/share/man/man1/revdigits.1.gz >page && touch -d @$epoch page && gzip -9 -c page >copy/usr/share/man/man1/revdigits.1.gz]])
  deb_dates_refuses(deb.dates_refuses_a_manual_page_of_another_day "/copy/usr/share/man/man1/revdigits.1.gz is dated 2000-01-01, not ${release_date}"
    [[cp "$deb" remade.deb && gzip -dc copy/usr/share/man/man1/revdigits.1.gz | sed 's/^\(\.TH [^ ]* [^ ]* \)[^ ]*/\12000-01-01/' | gzip -9n >page.gz && mv page.gz copy/usr/share/man/man1/revdigits.1.gz]])
endif()

# use_source_date_epoch (source_date_epoch.cmake), with SOURCE_DATE_EPOCH
# <epoch> in the environment, or UNSET, and the newest release's epoch.
# Guards against packages dated by an epoch no .rpm can hold, whose dates
# would wrap: it refuses the epoch, naming whose it is and giving it as it
# stands.
set(past_an_rpm " seconds since 1970-01-01 00:00 UTC: it must be a whole number from 0 to 4294967295 (2106-02-07 06:28:15 UTC), the latest time an .rpm can hold; nothing was packed\n")
#             test                                           report                                      SOURCE_DATE_EPOCH      release's
epoch_refuses(source_date_epoch.refuses_the_second_after_it  "SOURCE_DATE_EPOCH is \"4294967296\"${past_an_rpm}"   4294967296   1709164800)
epoch_refuses(source_date_epoch.refuses_the_largest_of_ten_digits "SOURCE_DATE_EPOCH is \"9999999999\"${past_an_rpm}" 9999999999 1709164800)
epoch_refuses(source_date_epoch.refuses_eleven_digits        "SOURCE_DATE_EPOCH is \"10000000000\"${past_an_rpm}"  10000000000  1709164800)
epoch_refuses(source_date_epoch.refuses_twenty_one_digits    "SOURCE_DATE_EPOCH is \"100000000000000000000\"${past_an_rpm}"
                                                                                                      100000000000000000000 1709164800)
epoch_refuses(source_date_epoch.refuses_a_leading_zero       "SOURCE_DATE_EPOCH is \"01\"${past_an_rpm}"           01           1709164800)
epoch_refuses(source_date_epoch.refuses_a_sign               "SOURCE_DATE_EPOCH is \"-1\"${past_an_rpm}"           -1           1709164800)
epoch_refuses(source_date_epoch.refuses_an_exponent          "SOURCE_DATE_EPOCH is \"1e3\"${past_an_rpm}"          1e3          1709164800)
epoch_refuses(source_date_epoch.refuses_an_empty_one         "SOURCE_DATE_EPOCH is \"\"${past_an_rpm}"             ""           1709164800)
epoch_refuses(source_date_epoch.refuses_a_release_date_past_it "The newest release's date in CHANGELOG.md is \"4294967296\"${past_an_rpm}"                               UNSET        4294967296)

# build_depends() (build_depends.cmake), on a file of these lines
# (@CASE@/build-depends), asked for these presets. Guards against a release
# whose record names other build dependencies than the packages were built
# with.
#                     test                                        report
#          lines                  presets
build_depends_refuses(build_depends.refuses_a_preset_there_is_not "@CASE@/build-depends: rpm is for \"amd46\", which is no preset\n"
           "cmake all;rpm amd46"  "amd64")
build_depends_refuses(build_depends.refuses_a_line_of_no_preset   "@CASE@/build-depends: \"cmake\" is not a Debian package and the presets that need it\n"
           "cmake"                "amd64")

# The release's collection of the packages (collect_packages.cmake), of
# build trees a and b, each with the packages.txt that lists these and the
# files a packing made. Guards against a release that publishes a package
# its trees no longer make, or one of two of the same name.
set(made_but "Made, but not in a build tree's packages.txt (or made twice):\n")
# A .deb of another architecture left in a tree that no longer makes it.
collect_packages_refuses(collect_packages.refuses_a_package_no_tree_lists "${made_but}  @CASE@/a/pkg_1_arm64.deb\n" pkg
  A_LISTS pkg_1_amd64.deb A_MADE pkg_1_amd64.deb pkg_1_arm64.deb B_LISTS pkg-1-win64.zip B_MADE pkg-1-win64.zip)
# The same package from two trees: the second stops the release.
collect_packages_refuses(collect_packages.refuses_a_package_made_twice "${made_but}  @CASE@/b/pkg-1.tar.gz\n" pkg
  A_LISTS pkg-1.tar.gz A_MADE pkg-1.tar.gz B_LISTS pkg-1.tar.gz B_MADE pkg-1.tar.gz)

# The expected-failure wrapper (expect_failure.cmake), of the suite's core,
# which keeps its cases, running a made-up
# check (says.cmake) that fails or not, and says a text, told to expect a
# report: it must fail, saying what it expected and what it got. Each is
# also <test>.saying_why, the wrapper run on the wrapper
# (expect_failure_refuses in tests/tooling.cmake).
#                      test
#          what the wrapper says                                                                  fails  says       expects
expect_failure_refuses(expect_failure.refuses_a_check_that_passes   "expected a failure that says:\none\ntwo\n\ngot status 0 and this output:\none\ntwo\n"          OFF  "one\ntwo\n" "one\ntwo\n")
expect_failure_refuses(expect_failure.refuses_a_failure_saying_otherwise "expected a failure that says:\none\ntwo\n\ngot status 1 and this output:\nthree\n"             ON   "three\n"    "one\ntwo\n")
expect_failure_refuses(expect_failure.refuses_only_the_first_line   "expected a failure that says:\none\ntwo\n\ngot status 1 and this output:\none\n"               ON   "one\n"      "one\ntwo\n")

# The changelog converter (packaging/changelog.cmake, run by
# changelog_case.cmake), signing as <maintainer>, on a CHANGELOG.md it must
# refuse: its report is the first line of its standard error, which says
# where. Guards against a CHANGELOG.md that the packages' changelogs would
# not render as it stands.
#                 test    the line of the error
#          maintainer  CHANGELOG.md
set(jane "Jane Doe <jane@example.org>")
set(jane_2024_02_29 "\n -- Jane Doe <jane@example.org>  Thu, 29 Feb 2024 00:00:00 +0000\n")
set(one "## 1.0.0 (2024-02-29)\n\n- first\n")
set(not_an_item "not an item (\"- \"), a continuation indented to its item's text, a nested item (\"  - \") or a heading (\"## \", \"### \")")
converter_refuses(changelog.refuses_a_star_item "CHANGELOG.md:4: ${not_an_item}"
  "${jane}" "${one}* two\n")
converter_refuses(changelog.refuses_a_plus_item "CHANGELOG.md:4: ${not_an_item}"
  "${jane}" "${one}+ two\n")
converter_refuses(changelog.refuses_prose_in_a_release "CHANGELOG.md:5: ${not_an_item}"
  "${jane}" "${one}\nA paragraph.\n")
converter_refuses(changelog.refuses_an_unindented_continuation "CHANGELOG.md:4: ${not_an_item}"
  "${jane}" "${one}more of first\n")
converter_refuses(changelog.refuses_a_continuation_after_a_blank_line "CHANGELOG.md:5: ${not_an_item}"
  "${jane}" "${one}\n  more of first\n")
converter_refuses(changelog.refuses_a_nested_item_with_no_item_above "CHANGELOG.md:3: ${not_an_item}"
  "${jane}" "## 1.0.0 (2024-02-29)\n\n  - within\n")
converter_refuses(changelog.refuses_a_fourth_level_heading "CHANGELOG.md:4: ${not_an_item}"
  "${jane}" "${one}#### Four\n")
converter_refuses(changelog.refuses_a_tab "CHANGELOG.md:4: a tab: indent with spaces"
  "${jane}" "${one}-\ttwo\n")
converter_refuses(changelog.refuses_trailing_white_space "CHANGELOG.md:4: white space at the end of the line"
  "${jane}" "${one}- two \n")
converter_refuses(changelog.refuses_a_list_before_the_first_release "CHANGELOG.md:3: a list or a heading before the first release heading (\"## <version> (<date>)\")"
  "${jane}" "# Changes\n\n- early\n${one}")
converter_refuses(changelog.refuses_a_heading_not_a_release "CHANGELOG.md:1: a release heading is \"## <major>.<minor>.<patch> (<yyyy-mm-dd>)\""
  "${jane}" "## Unreleased\n\n- next\n")
converter_refuses(changelog.refuses_a_two_part_version "CHANGELOG.md:1: a release heading is \"## <major>.<minor>.<patch> (<yyyy-mm-dd>)\""
  "${jane}" "## 1.0 (2024-02-29)\n\n- first\n")
converter_refuses(changelog.refuses_month_00 "CHANGELOG.md:1: 00 is not a month"
  "${jane}" "## 1.0.0 (2024-00-10)\n\n- first\n")
converter_refuses(changelog.refuses_month_13 "CHANGELOG.md:1: 13 is not a month"
  "${jane}" "## 1.0.0 (2024-13-01)\n\n- first\n")
converter_refuses(changelog.refuses_day_00 "CHANGELOG.md:1: 2024-03-00 is not a date from 1970 on"
  "${jane}" "## 1.0.0 (2024-03-00)\n\n- first\n")
converter_refuses(changelog.refuses_february_30 "CHANGELOG.md:1: 2027-02-30 is not a date from 1970 on"
  "${jane}" "## 1.0.0 (2027-02-30)\n\n- first\n")
converter_refuses(changelog.refuses_february_29_outside_a_leap_year "CHANGELOG.md:1: 2100-02-29 is not a date from 1970 on"
  "${jane}" "## 1.0.0 (2100-02-29)\n\n- first\n")
converter_refuses(changelog.refuses_april_31 "CHANGELOG.md:1: 2025-04-31 is not a date from 1970 on"
  "${jane}" "## 1.0.0 (2025-04-31)\n\n- first\n")
converter_refuses(changelog.refuses_a_date_before_1970 "CHANGELOG.md:1: 1969-12-31 is not a date from 1970 on"
  "${jane}" "## 1.0.0 (1969-12-31)\n\n- first\n")
converter_refuses(changelog.refuses_a_version_that_goes_up "CHANGELOG.md:5: 1.0.10 is not older than 1.0.0 above it: the newest release comes first"
  "${jane}" "${one}\n## 1.0.10 (2024-01-01)\n\n- older\n")
converter_refuses(changelog.refuses_the_same_version_twice "CHANGELOG.md:5: 1.0.0 is not older than 1.0.0 above it: the newest release comes first"
  "${jane}" "${one}\n## 1.0.0 (2024-01-01)\n\n- older\n")
converter_refuses(changelog.refuses_a_release_with_no_items "CHANGELOG.md:3: the release above has no items"
  "${jane}" "## 1.1.0 (2024-03-01)\n\n${one}")
converter_refuses(changelog.refuses_a_group_with_no_items "CHANGELOG.md:3: the last group has no items"
  "${jane}" "## 1.0.0 (2024-02-29)\n\n### Fixed\n")
converter_refuses(changelog.refuses_a_group_with_no_items_before_a_release "CHANGELOG.md:6: the group above has no items"
  "${jane}" "## 1.1.0 (2024-03-01)\n\n- x\n\n### Fixed\n${one}")
converter_refuses(changelog.refuses_a_group_with_no_items_before_a_group "CHANGELOG.md:4: the group above has no items"
  "${jane}" "## 1.0.0 (2024-02-29)\n\n### Fixed\n### Added\n\n- x\n")
converter_refuses(changelog.refuses_a_group_with_no_items_and_a_blank_line_before_a_release "CHANGELOG.md:7: the group above has no items"
  "${jane}" "## 1.1.0 (2024-03-01)\n\n- x\n\n### Fixed\n\n${one}")
converter_refuses(changelog.refuses_a_group_with_no_items_and_a_blank_line_before_a_group "CHANGELOG.md:5: the group above has no items"
  "${jane}" "## 1.0.0 (2024-02-29)\n\n### Fixed\n\n### Added\n\n- x\n")
converter_refuses(changelog.refuses_a_group_with_no_items_and_a_blank_line_at_the_end "CHANGELOG.md:4: the last group has no items"
  "${jane}" "## 1.0.0 (2024-02-29)\n\n### Fixed\n\n")
converter_refuses(changelog.refuses_a_file_with_no_release "CHANGELOG.md:3: no release heading (\"## <version> (<yyyy-mm-dd>)\")"
  "${jane}" "# Changes\n\nNothing yet.\n")
converter_refuses(changelog.refuses_a_line_of_81_columns_in_debian "CHANGELOG.md:4: this line is 81 columns in Debian's changelog, over 80: wrap it"
  "${jane}" "${one}- 34567890123456789012345678901234567890123456789012345678901234567890123456789\n")
converter_refuses(changelog.refuses_a_line_too_long_for_debian "CHANGELOG.md:4: this line is 82 columns in Debian's changelog, over 80: wrap it"
  "${jane}" "${one}- 345678901234567890123456789012345678901234567890123456789012345678901234567890\n")

# changelog_case.cmake's own cases, which guard against a converter whose
# %changelog, or whose release facts (the date and epoch every package is
# checked against), are wrong while its cases pass: each expects what the converter does not
# do (the Debian changelog, or the line of the error, and RPM and FACTS), and
# passes only when changelog_case.cmake fails it with that report.
changelog_case_refuses(changelog.reports_a_wrong_rpm_changelog "got-rpm: expected:\n* Thu Feb 29 2024 ${jane} - 1.0.0-1\n- second\n\ngot:\n* Thu Feb 29 2024 ${jane} - 1.0.0-1\n- first\n"
  "${jane}" "${one}"
  "pkg (1.0.0) unstable; urgency=medium\n\n  * first\n${jane_2024_02_29}"
  RPM "* Thu Feb 29 2024 ${jane} - 1.0.0-1\n- second\n")
changelog_case_refuses(changelog.reports_wrong_facts "got-facts: expected:\nset(release_version 1.0.0)\nset(release_date 2024-02-29)\nset(release_epoch 1709251200)\n\ngot:\nset(release_version 1.0.0)\nset(release_date 2024-02-29)\nset(release_epoch 1709164800)\n"
  "${jane}" "${one}"
  "pkg (1.0.0) unstable; urgency=medium\n\n  * first\n${jane_2024_02_29}"
  FACTS "set(release_version 1.0.0)\nset(release_date 2024-02-29)\nset(release_epoch 1709251200)\n")
changelog_case_refuses(changelog.reports_a_wrong_refusal "expected the converter to fail with\n  CHANGELOG.md:3: a tab: indent with spaces\ngot status 1, and on standard error:\nCHANGELOG.md:4: white space at the end of the line\n"
  "${jane}" "${one}- two \n"
  "CHANGELOG.md:3: a tab: indent with spaces")

# A word that a function does not take, a keyword misspelt or an argument
# more than it takes, stops configuring, and the message names the word and
# the call. Guards against a case of the programs or the packages whose
# misspelt keyword is dropped, leaving it to test something else.
# Configuring with the call (configure_refuses) must stop, saying the
# report. Each function that a table calls has a case, and so does each that
# takes keywords.
set(keywords "ARGS, ENVIRONMENT, LAUNCHER, MISMATCH, REDIRECT, STATUS, STDERR, UNREAD, WINDOWS_STDERR, WINDOWS_UNREAD")
configure_refuses(test_case.refuses_an_unknown_keyword "test_case(modsucc x): \"STAUTS\" is not one of its keywords (${keywords})\n"
  [[test_case(modsucc x "5" "6" STAUTS 1)]])
configure_refuses(test_case.refuses_an_empty_argument_more "test_case(modsucc x): \"\" is not one of its keywords (${keywords})\n"
  [[test_case(modsucc x "5" "6" "")]])
configure_refuses(changelog_case.refuses_an_unknown_keyword "changelog_case(x): \"RMP\" is not one of its keywords (FACTS, RPM)\n"
  [[changelog_case(x "Jane" "" "" RMP "")]])
configure_refuses(expect_failure_case.refuses_an_argument_more "expect_failure_case(x): \"ON\" is not one of its keywords (LIST)\n"
  [[expect_failure_case(x OFF "one\n" "one\n" ON)]])
configure_refuses(epoch_case.refuses_an_argument_more "epoch_case(x): \"0\" is one argument more than the 4 it takes\n"
  [[epoch_case(x 0 0 0 0)]])
configure_refuses(configure_refuses.refuses_an_argument_more "configure_refuses(x): \"w\" is one argument more than the 3 it takes\n"
  [[configure_refuses(x "y" "z" w)]])
configure_refuses(link_check_refuses.refuses_an_unknown_keyword "link_check_refuses(x): \"TEST_PROGRAM_DIRS\" is not one of its keywords (TEST_PROGRAM_DIR)\n"
  [[link_check_refuses(x "reason" program ON TEST_PROGRAM_DIRS dir)]])
configure_refuses(build_depends_case.refuses_an_unknown_keyword "build_depends_case(x): \"REFUSE\" is one argument more than the 4 it takes\n"
  [[build_depends_case(x "" "" "" REFUSE "")]])
configure_refuses(architecture.refuses_an_unknown_keyword "architecture(amd64): \"OPTINAL\" is not one of its keywords (OPTIONAL)\n"
  [[architecture(amd64 OPTINAL)]])
# A script run without a setting it needs stops, naming itself and the
# setting (script_needs, cmake/stop.cmake): a check of a package run with
# no package to read would pass on nothing.
script_refuses(script_needs.refuses_a_setting_not_given "installed_files.cmake needs -DFILES=\n"
  tests/installed_files.cmake -DPREFIX=@CASE@ -DMANIFEST=@CASE@/install_manifest.txt)
configure_refuses(need.refuses_an_unknown_keyword "need(sh): \"SETING\" is not one of its keywords (SETTING)\n"
  [[need(sh dash "to run" SETING LINT)]])

# cpack, in a tree that tests packages: an epoch no package can hold, past
# 2106, and one too long for CMake's own arithmetic. Guards against packages
# made, or an earlier run's left, with an epoch no package can hold.
if(packages_tested)
  cpack_epoch_refuses(packages.refuse_an_epoch_after_2106 "SOURCE_DATE_EPOCH is \"4294967296\" seconds since 1970-01-01 00:00 UTC: it must be a whole number from 0 to 4294967295"
    4294967296)
  cpack_epoch_refuses(packages.refuse_an_epoch_of_21_digits "SOURCE_DATE_EPOCH is \"100000000000000000000\" seconds since 1970-01-01 00:00 UTC: it must be a whole number from 0 to 4294967295"
    100000000000000000000)
endif()

# The source tarball's check (source_tarball.cmake), in a git checkout: the
# suite's tarball with one thing changed by a sh command. Guards against a
# source tarball that does not hold the commit it names, file for file,
# mode for mode and byte for byte.
if(source_tarball)
  set(top ${PROJECT_NAME}-${PROJECT_VERSION})
  source_refuses(source.check_refuses_a_file_not_tracked "in the tarball, but not tracked: -rw-r--r-- ${top}/untracked\n" ": >untracked")
  source_refuses(source.check_refuses_a_tracked_file_left_out "tracked, but not in the tarball: -rw-r--r-- ${top}/LICENSE\n" "rm LICENSE")
  source_refuses(source.check_refuses_a_file_of_another_mode "in the tarball, but not tracked: -rwxr-xr-x ${top}/LICENSE\n" "chmod +x LICENSE")
  source_refuses(source.check_refuses_a_file_of_other_bytes "${top}/LICENSE in the tarball is not the blob git tracks (" "echo >>LICENSE")
  source_refuses(source.check_refuses_another_commit "@CASE@/doctored.tar.gz's COMMIT names \"0000000000000000000000000000000000000000\", not HEAD ("
    "echo 0000000000000000000000000000000000000000 >COMMIT")
endif()

# The install check (installed_files.cmake): a folder with a file more than
# the README says, one without modsucc, and a manifest that leaves out a
# file. Guards against an install that puts a file where the README does not
# say, misses one, or leaves one the README's removal would not remove.
#                 test                                     report
#                   more            less         unlisted
if(install_check)
  install_refuses(install.check_refuses_a_file_more         "installed where the README does not say: @CASE@/prefix/etc/revdigits\n"
             etc/revdigits   ""           "")
  install_refuses(install.check_refuses_modsucc_missing     "the README says it is installed, but it is not: @CASE@/prefix/bin/modsucc\n"
             ""              bin/modsucc  "")
  install_refuses(install.check_refuses_a_manifest_without_a_file "@CASE@/install_manifest.txt does not list @CASE@/prefix/share/doc/${PROJECT_NAME}/LICENSE: the README's removal would leave it\n"
             ""              ""           share/doc/${PROJECT_NAME}/LICENSE)
endif()
