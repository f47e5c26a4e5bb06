# The changelog converter's cases: changelog_case(<behaviour> <maintainer>
# <CHANGELOG.md> <the Debian changelog, or the error line> [RPM <%changelog>]).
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
  RPM "* Thu Feb 29 2024 ${jane} - 2.0.0-1\n- two\n\n* Tue Feb 29 2000 ${jane} - 1.10.0-1\n- one\n")
changelog_case(signs_without_an_address_under_invalid "Someone"
  "## 1.0.0 (2024-02-29)\n\n- first\n"
  "pkg (1.0.0) unstable; urgency=medium\n\n  * first\n\n -- Someone <nobody@example.invalid>  Thu, 29 Feb 2024 00:00:00 +0000\n")

# What it must refuse, and say where.
set(one "## 1.0.0 (2024-02-29)\n\n- first\n")
set(not_an_item "not an item (\"- \"), a continuation indented to its item's text, a nested item (\"  - \") or a heading (\"## \", \"### \")")
changelog_case(refuses_a_star_item "${jane}" "${one}* two\n" "CHANGELOG.md:4: ${not_an_item}")
changelog_case(refuses_a_plus_item "${jane}" "${one}+ two\n" "CHANGELOG.md:4: ${not_an_item}")
changelog_case(refuses_prose_in_a_release "${jane}" "${one}\nA paragraph.\n" "CHANGELOG.md:5: ${not_an_item}")
changelog_case(refuses_an_unindented_continuation "${jane}" "${one}more of first\n" "CHANGELOG.md:4: ${not_an_item}")
changelog_case(refuses_a_continuation_after_a_blank_line "${jane}" "${one}\n  more of first\n" "CHANGELOG.md:5: ${not_an_item}")
changelog_case(refuses_a_fourth_level_heading "${jane}" "${one}#### Four\n" "CHANGELOG.md:4: ${not_an_item}")
changelog_case(refuses_a_tab "${jane}" "${one}-\ttwo\n" "CHANGELOG.md:4: a tab: indent with spaces")
changelog_case(refuses_trailing_white_space "${jane}" "${one}- two \n"
  "CHANGELOG.md:4: white space at the end of the line")
changelog_case(refuses_a_list_before_the_first_release "${jane}" "# Changes\n\n- early\n${one}"
  "CHANGELOG.md:3: a list or a heading before the first release heading (\"## <version> (<date>)\")")
changelog_case(refuses_a_heading_not_a_release "${jane}" "## Unreleased\n\n- next\n"
  "CHANGELOG.md:1: a release heading is \"## <major>.<minor>.<patch> (<yyyy-mm-dd>)\"")
changelog_case(refuses_a_two_part_version "${jane}" "## 1.0 (2024-02-29)\n\n- first\n"
  "CHANGELOG.md:1: a release heading is \"## <major>.<minor>.<patch> (<yyyy-mm-dd>)\"")
changelog_case(refuses_month_13 "${jane}" "## 1.0.0 (2024-13-01)\n\n- first\n"
  "CHANGELOG.md:1: 13 is not a month")
changelog_case(refuses_february_30 "${jane}" "## 1.0.0 (2027-02-30)\n\n- first\n"
  "CHANGELOG.md:1: 2027-02-30 is not a date from 1970 on")
changelog_case(refuses_february_29_outside_a_leap_year "${jane}" "## 1.0.0 (2100-02-29)\n\n- first\n"
  "CHANGELOG.md:1: 2100-02-29 is not a date from 1970 on")
changelog_case(refuses_april_31 "${jane}" "## 1.0.0 (2025-04-31)\n\n- first\n"
  "CHANGELOG.md:1: 2025-04-31 is not a date from 1970 on")
changelog_case(refuses_a_date_before_1970 "${jane}" "## 1.0.0 (1969-12-31)\n\n- first\n"
  "CHANGELOG.md:1: 1969-12-31 is not a date from 1970 on")
changelog_case(refuses_a_version_that_goes_up "${jane}" "${one}\n## 1.0.10 (2024-01-01)\n\n- older\n"
  "CHANGELOG.md:5: 1.0.10 is not older than 1.0.0 above it: the newest release comes first")
changelog_case(refuses_the_same_version_twice "${jane}" "${one}\n## 1.0.0 (2024-01-01)\n\n- older\n"
  "CHANGELOG.md:5: 1.0.0 is not older than 1.0.0 above it: the newest release comes first")
changelog_case(refuses_a_release_with_no_items "${jane}" "## 1.1.0 (2024-03-01)\n\n${one}"
  "CHANGELOG.md:3: the release above has no items")
changelog_case(refuses_a_group_with_no_items "${jane}" "## 1.0.0 (2024-02-29)\n\n### Fixed\n"
  "CHANGELOG.md:3: the last release has no items")
changelog_case(refuses_a_file_with_no_release "${jane}" "# Changes\n\nNothing yet.\n"
  "CHANGELOG.md:3: no release heading (\"## <version> (<yyyy-mm-dd>)\")")
changelog_case(refuses_a_line_too_long_for_debian "${jane}"
  "${one}- 345678901234567890123456789012345678901234567890123456789012345678901234567890\n"
  "CHANGELOG.md:4: this line is 82 columns in Debian's changelog, over 80: wrap it")
