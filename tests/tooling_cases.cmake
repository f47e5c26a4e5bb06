# The cases that the release's own tools must pass (tooling.cmake).

# The changelog converter's cases, changelog.<behaviour>: changelog_case(
# <behaviour> <maintainer> <CHANGELOG.md> <the Debian changelog> [RPM <the
# RPM %changelog>] [FACTS <the facts for the build>]). What it must refuse is
# in tooling_refusals.cmake.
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
# fail is in tooling_refusals.cmake.
#                   behaviour                           fails  says            report
expect_failure_case(passes_a_failure_saying_so           ON    "one\ntwo\n"    "one\ntwo\n")
# Split on its way to the check, the list would leave the check "a" alone.
expect_failure_case(passes_a_list_argument_whole         ON    "given "        "given a;b\n"  LIST a b)

# use_source_date_epoch's cases, source_date_epoch.<behaviour>: epoch_case(
# <behaviour> <SOURCE_DATE_EPOCH in the environment, or UNSET> <the newest
# release's epoch> <the epoch it must use>); what it must refuse is in
# tooling_refusals.cmake. It takes a whole number of seconds from 0 to 4294967295,
# the last an .rpm can hold, written as the number alone, and the caller's
# before the release's.
#          behaviour                                 SOURCE_DATE_EPOCH      release's   used
epoch_case(takes_0                                   0                      1709164800  0)
epoch_case(takes_the_last_second_an_rpm_holds        4294967295             1709164800  4294967295)
epoch_case(takes_the_release_date_when_unset         UNSET                  1709164800  1709164800)

# build_depends()'s cases, build_depends.<behaviour>: build_depends_case(
# <behaviour> <the file's lines> <the presets asked for> <the packages it
# gives>); what it must refuse is in tooling_refusals.cmake. A package is for every
# preset its line names, and for all builds with "all" and the release with
# "release".
build_depends_case(takes_every_preset_of_a_line   "qemu-user arm64 armhf i386 s390x;rpm amd64 i386" "armhf" "qemu-user")
build_depends_case(takes_all_and_release          "cmake all;git release;valgrind memcheck" "amd64" "cmake;git")
build_depends_case(keeps_the_file_s_order         "rpm amd64;cmake all;lintian amd64" "amd64;windows" "rpm;cmake;lintian")
