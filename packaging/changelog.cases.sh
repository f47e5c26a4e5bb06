# The changelog converter's cases (packaging/changelog.cmake), run by
# tests/cases.sh: each a CHANGELOG.md, and what the converter prints of it,
# or the line it refuses it with.

# convert [<maintainer>]: the converter ($CONVERTER) on CHANGELOG.md, signing
# as <maintainer>, or as Jane Doe; then each file it wrote after a line
# "--- <file>", and "--- end". A converter that fails must write nothing.
convert() {
  "$CMAKE" -DCHANGELOG=CHANGELOG.md -DDEBIAN=debian -DRPM=rpm -DRELEASE=1 -DFACTS=facts -DPACKAGE=pkg \
    "-DMAINTAINER=${1:-Jane Doe <jane@example.org>}" -P "$CONVERTER" || {
    failed=$?
    for file in debian rpm facts; do
      [ ! -e $file ] || { echo "the converter failed, and wrote $file" >&2; return 2; }
    done
    return $failed
  }
  for file in debian rpm facts; do echo "--- $file"; cat $file; done
  echo "--- end"
}

begin one_release
input CHANGELOG.md <<'END'
# Changes

What changed, newest first.

## 1.0.0 (2024-02-29)

- first
END
run 0 convert
stdout <<'END'
--- debian
pkg (1.0.0) unstable; urgency=medium

  * first

 -- Jane Doe <jane@example.org>  Thu, 29 Feb 2024 00:00:00 +0000
--- rpm
END

begin keeps_continuations_and_nested_items
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

- one
  more of one
  - within one
    more within
- two
END
run 0 convert
stdout <<'END'
--- debian
pkg (1.0.0) unstable; urgency=medium

  * one
    more of one
    - within one
      more within
  * two

 -- Jane Doe <jane@example.org>  Thu, 29 Feb 2024 00:00:00 +0000
--- rpm
* Thu Feb 29 2024 Jane Doe <jane@example.org> - 1.0.0-1
- one
  more of one
  - within one
    more within
- two
--- facts
END

begin keeps_groups
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

### Added

- one

### Fixed

- two
END
run 0 convert
stdout <<'END'
--- debian
pkg (1.0.0) unstable; urgency=medium

  [ Added ]
  * one

  [ Fixed ]
  * two

 -- Jane Doe <jane@example.org>  Thu, 29 Feb 2024 00:00:00 +0000
--- rpm
* Thu Feb 29 2024 Jane Doe <jane@example.org> - 1.0.0-1
[ Added ]
- one

[ Fixed ]
- two
--- facts
END

begin reads_crlf_line_ends
printf '## 1.0.0 (2024-02-29)\r\n\r\n- first\r\n  more\r\n' | input CHANGELOG.md
run 0 convert
stdout <<'END'
--- debian
pkg (1.0.0) unstable; urgency=medium

  * first
    more

 -- Jane Doe <jane@example.org>  Thu, 29 Feb 2024 00:00:00 +0000
--- rpm
END

begin keeps_text_as_written
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

- a; b [c] <open> `d` 100% \
- e
END
run 0 convert
stdout <<'END'
--- debian
pkg (1.0.0) unstable; urgency=medium

  * a; b [c] <open> `d` 100% \
  * e

 -- Jane Doe <jane@example.org>  Thu, 29 Feb 2024 00:00:00 +0000
--- rpm
* Thu Feb 29 2024 Jane Doe <jane@example.org> - 1.0.0-1
- a; b [c] <open> `d` 100%% \
- e
--- facts
END

begin signs_each_release_on_its_date
input CHANGELOG.md <<'END'
## 2.0.0 (2024-02-29)

- two

## 1.10.0 (2000-02-29)

- one
END
run 0 convert
stdout <<'END'
--- debian
pkg (2.0.0) unstable; urgency=medium

  * two

 -- Jane Doe <jane@example.org>  Thu, 29 Feb 2024 00:00:00 +0000

pkg (1.10.0) unstable; urgency=medium

  * one

 -- Jane Doe <jane@example.org>  Tue, 29 Feb 2000 00:00:00 +0000
--- rpm
* Thu Feb 29 2024 Jane Doe <jane@example.org> - 2.0.0-1
- two

* Tue Feb 29 2000 Jane Doe <jane@example.org> - 1.10.0-1
- one
--- facts
set(release_version 2.0.0)
set(release_date 2024-02-29)
set(release_epoch 1709164800)
set(release_versions 2.0.0;1.10.0)
set(release_dates 2024-02-29;2000-02-29)
--- end
END

begin compares_versions_number_by_number
input CHANGELOG.md <<'END'
## 1.10.0 (2024-02-29)

- ten

## 1.9.0 (2024-01-01)

- nine
END
run 0 convert
stdout <<'END'
--- debian
pkg (1.10.0) unstable; urgency=medium

  * ten

 -- Jane Doe <jane@example.org>  Thu, 29 Feb 2024 00:00:00 +0000

pkg (1.9.0) unstable; urgency=medium

  * nine

 -- Jane Doe <jane@example.org>  Mon, 01 Jan 2024 00:00:00 +0000
--- rpm
END

# The text of each item starts in column 3 and its digits count the columns:
# in Debian's changelog "  * " puts it two columns further on.

begin keeps_a_line_of_80_columns_in_debian
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

- 3456789012345678901234567890123456789012345678901234567890123456789012345678
END
run 0 convert
stdout <<'END'
--- debian
pkg (1.0.0) unstable; urgency=medium

  * 3456789012345678901234567890123456789012345678901234567890123456789012345678

 -- Jane Doe <jane@example.org>  Thu, 29 Feb 2024 00:00:00 +0000
--- rpm
END

begin signs_without_an_address_under_invalid
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

- first
END
run 0 convert Someone
stdout <<'END'
--- debian
pkg (1.0.0) unstable; urgency=medium

  * first

 -- Someone <nobody@example.invalid>  Thu, 29 Feb 2024 00:00:00 +0000
--- rpm
END

begin refuses_a_star_item
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

- first
* two
END
run 1 convert
stderr <<'END'
CHANGELOG.md:4: not an item ("- "), a continuation indented to its item's text, a nested item ("  - ") or a heading ("## ", "### ")
END

begin refuses_a_plus_item
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

- first
+ two
END
run 1 convert
stderr <<'END'
CHANGELOG.md:4: not an item ("- "), a continuation indented to its item's text, a nested item ("  - ") or a heading ("## ", "### ")
END

begin refuses_prose_in_a_release
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

- first

A paragraph.
END
run 1 convert
stderr <<'END'
CHANGELOG.md:5: not an item ("- "), a continuation indented to its item's text, a nested item ("  - ") or a heading ("## ", "### ")
END

begin refuses_an_unindented_continuation
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

- first
more of first
END
run 1 convert
stderr <<'END'
CHANGELOG.md:4: not an item ("- "), a continuation indented to its item's text, a nested item ("  - ") or a heading ("## ", "### ")
END

begin refuses_a_continuation_after_a_blank_line
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

- first

  more of first
END
run 1 convert
stderr <<'END'
CHANGELOG.md:5: not an item ("- "), a continuation indented to its item's text, a nested item ("  - ") or a heading ("## ", "### ")
END

begin refuses_a_nested_item_with_no_item_above
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

  - within
END
run 1 convert
stderr <<'END'
CHANGELOG.md:3: not an item ("- "), a continuation indented to its item's text, a nested item ("  - ") or a heading ("## ", "### ")
END

begin refuses_a_fourth_level_heading
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

- first
#### Four
END
run 1 convert
stderr <<'END'
CHANGELOG.md:4: not an item ("- "), a continuation indented to its item's text, a nested item ("  - ") or a heading ("## ", "### ")
END

begin refuses_a_tab
printf '## 1.0.0 (2024-02-29)\n\n- first\n-\ttwo\n' | input CHANGELOG.md
run 1 convert
stderr <<'END'
CHANGELOG.md:4: a tab: indent with spaces
END

begin refuses_trailing_white_space
printf '## 1.0.0 (2024-02-29)\n\n- first\n- two \n' | input CHANGELOG.md
run 1 convert
stderr <<'END'
CHANGELOG.md:4: white space at the end of the line
END

begin refuses_a_list_before_the_first_release
input CHANGELOG.md <<'END'
# Changes

- early
## 1.0.0 (2024-02-29)

- first
END
run 1 convert
stderr <<'END'
CHANGELOG.md:3: a list or a heading before the first release heading ("## <version> (<date>)")
END

begin refuses_a_heading_not_a_release
input CHANGELOG.md <<'END'
## Unreleased

- next
END
run 1 convert
stderr <<'END'
CHANGELOG.md:1: a release heading is "## <major>.<minor>.<patch> (<yyyy-mm-dd>)"
END

begin refuses_a_two_part_version
input CHANGELOG.md <<'END'
## 1.0 (2024-02-29)

- first
END
run 1 convert
stderr <<'END'
CHANGELOG.md:1: a release heading is "## <major>.<minor>.<patch> (<yyyy-mm-dd>)"
END

begin refuses_month_00
input CHANGELOG.md <<'END'
## 1.0.0 (2024-00-10)

- first
END
run 1 convert
stderr <<'END'
CHANGELOG.md:1: 00 is not a month
END

begin refuses_month_13
input CHANGELOG.md <<'END'
## 1.0.0 (2024-13-01)

- first
END
run 1 convert
stderr <<'END'
CHANGELOG.md:1: 13 is not a month
END

begin refuses_day_00
input CHANGELOG.md <<'END'
## 1.0.0 (2024-03-00)

- first
END
run 1 convert
stderr <<'END'
CHANGELOG.md:1: 2024-03-00 is not a date from 1970 on
END

begin refuses_february_30
input CHANGELOG.md <<'END'
## 1.0.0 (2027-02-30)

- first
END
run 1 convert
stderr <<'END'
CHANGELOG.md:1: 2027-02-30 is not a date from 1970 on
END

begin refuses_february_29_outside_a_leap_year
input CHANGELOG.md <<'END'
## 1.0.0 (2100-02-29)

- first
END
run 1 convert
stderr <<'END'
CHANGELOG.md:1: 2100-02-29 is not a date from 1970 on
END

begin refuses_april_31
input CHANGELOG.md <<'END'
## 1.0.0 (2025-04-31)

- first
END
run 1 convert
stderr <<'END'
CHANGELOG.md:1: 2025-04-31 is not a date from 1970 on
END

begin refuses_a_date_before_1970
input CHANGELOG.md <<'END'
## 1.0.0 (1969-12-31)

- first
END
run 1 convert
stderr <<'END'
CHANGELOG.md:1: 1969-12-31 is not a date from 1970 on
END

begin refuses_a_version_that_goes_up
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

- first

## 1.0.10 (2024-01-01)

- older
END
run 1 convert
stderr <<'END'
CHANGELOG.md:5: 1.0.10 is not older than 1.0.0 above it: the newest release comes first
END

begin refuses_the_same_version_twice
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

- first

## 1.0.0 (2024-01-01)

- older
END
run 1 convert
stderr <<'END'
CHANGELOG.md:5: 1.0.0 is not older than 1.0.0 above it: the newest release comes first
END

begin refuses_a_release_with_no_items
input CHANGELOG.md <<'END'
## 1.1.0 (2024-03-01)

## 1.0.0 (2024-02-29)

- first
END
run 1 convert
stderr <<'END'
CHANGELOG.md:3: the release above has no items
END

begin refuses_a_group_with_no_items
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

### Fixed
END
run 1 convert
stderr <<'END'
CHANGELOG.md:3: the last group has no items
END

begin refuses_a_group_with_no_items_before_a_release
input CHANGELOG.md <<'END'
## 1.1.0 (2024-03-01)

- x

### Fixed
## 1.0.0 (2024-02-29)

- first
END
run 1 convert
stderr <<'END'
CHANGELOG.md:6: the group above has no items
END

begin refuses_a_group_with_no_items_before_a_group
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

### Fixed
### Added

- x
END
run 1 convert
stderr <<'END'
CHANGELOG.md:4: the group above has no items
END

begin refuses_a_group_with_no_items_and_a_blank_line_before_a_release
input CHANGELOG.md <<'END'
## 1.1.0 (2024-03-01)

- x

### Fixed

## 1.0.0 (2024-02-29)

- first
END
run 1 convert
stderr <<'END'
CHANGELOG.md:7: the group above has no items
END

begin refuses_a_group_with_no_items_and_a_blank_line_before_a_group
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

### Fixed

### Added

- x
END
run 1 convert
stderr <<'END'
CHANGELOG.md:5: the group above has no items
END

begin refuses_a_group_with_no_items_and_a_blank_line_at_the_end
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

### Fixed

END
run 1 convert
stderr <<'END'
CHANGELOG.md:4: the last group has no items
END

begin refuses_a_file_with_no_release
input CHANGELOG.md <<'END'
# Changes

Nothing yet.
END
run 1 convert
stderr <<'END'
CHANGELOG.md:3: no release heading ("## <version> (<yyyy-mm-dd>)")
END

begin refuses_a_line_of_81_columns_in_debian
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

- first
- 34567890123456789012345678901234567890123456789012345678901234567890123456789
END
run 1 convert
stderr <<'END'
CHANGELOG.md:4: this line is 81 columns in Debian's changelog, over 80: wrap it
END

begin refuses_a_line_too_long_for_debian
input CHANGELOG.md <<'END'
## 1.0.0 (2024-02-29)

- first
- 345678901234567890123456789012345678901234567890123456789012345678901234567890
END
run 1 convert
stderr <<'END'
CHANGELOG.md:4: this line is 82 columns in Debian's changelog, over 80: wrap it
END
