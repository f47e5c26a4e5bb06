# The changelog check's cases (changelog_check.cmake, $CHECKER), on a
# CHANGELOG.md of three releases ($THREE), which packaging/changelog.cmake
# turned into a Debian changelog ($DEBIAN_CHANGELOG) and an .rpm's %changelog
# (the .rpm $RPM_PACKAGE, which holds nothing else, made by the fixture
# changelog_check.makes_an_rpm). Each case changes an entry of the Debian
# changelog, or hands the check another CHANGELOG.md, and the check must
# refuse it naming that entry: the newest, or an older one, which a check of
# the newest alone would pass. Guards against a package whose changelog
# lacks a release of CHANGELOG.md's, holds one it does not, or dates one
# otherwise.

# debian / rpm: the check of changelog.gz, the Debian changelog as changed
# here (or as made), or of the .rpm, against ./CHANGELOG.md (or $THREE).
debian() {
  [ -e changelog ] || cp "$DEBIAN_CHANGELOG" changelog
  [ -e CHANGELOG.md ] || cp "$THREE" CHANGELOG.md
  gzip -n -c changelog >changelog.gz &&
    "$CMAKE" -DCHANGELOG=CHANGELOG.md "-DDEBIAN=$PWD/changelog.gz" "-DTOOL=$DPKG_PARSECHANGELOG" -P "$CHECKER"
}
rpm() {
  [ -e CHANGELOG.md ] || cp "$THREE" CHANGELOG.md
  "$CMAKE" -DCHANGELOG=CHANGELOG.md "-DRPM=$RPM_PACKAGE" "-DTOOL=$RPM" "-DRPM_DBPATH=$RPM_DBPATH" -P "$CHECKER"
}
# The other CHANGELOG.md texts: one release more before the oldest, or after
# the newest; the oldest on another day; the oldest left out.
older='{ cat "$THREE" && printf "\n## 0.9.0 (2022-12-01)\n\n- zero\n"; } >CHANGELOG.md'
newer='sed "s/^# Changes$/&\n\n## 3.0.0 (2025-01-01)\n\n- three/" "$THREE" >CHANGELOG.md'
redated='sed "s/^## 1.0.0 (2023-01-01)$/## 1.0.0 (2023-01-02)/" "$THREE" >CHANGELOG.md'
fewer='sed "/^## 1.0.0 /,\$d" "$THREE" | sed "\$d" >CHANGELOG.md'

begin accepts_on_debian_three_releases
run 0 debian

begin accepts_on_rpm_three_releases
run 0 rpm

begin refuses_on_debian_a_release_before_the_oldest
change "$older"
run 1 debian
stderr <<END
$PWD/changelog.gz has no entry for 0.9.0 (2022-12-01): it ends after entry 3
END

begin refuses_on_rpm_a_release_before_the_oldest
change "$older"
run 1 rpm
stderr <<END
$RPM_PACKAGE's %changelog has no entry for 0.9.0 (2022-12-01): it ends after entry 3
END

begin refuses_on_debian_a_release_after_the_newest
change "$newer"
run 1 debian
stderr <<END
$PWD/changelog.gz has no entry for 3.0.0 (2025-01-01): its entry 1 is 2.0.0, signed 2024-02-29 00:00:00 UTC, not 3.0.0, signed 2025-01-01 00:00:00 UTC
END

begin refuses_on_rpm_a_release_after_the_newest
change "$newer"
run 1 rpm
stderr <<END
$RPM_PACKAGE's %changelog has no entry for 3.0.0 (2025-01-01): its entry 1 is 2.0.0, signed 2024-02-29 12:00:00 UTC, not 3.0.0, signed 2025-01-01 12:00:00 UTC
END

begin refuses_on_debian_the_oldest_release_on_another_day
change "$redated"
run 1 debian
stderr <<END
$PWD/changelog.gz has no entry for 1.0.0 (2023-01-02): its entry 3 is 1.0.0, signed 2023-01-01 00:00:00 UTC, not 1.0.0, signed 2023-01-02 00:00:00 UTC
END

begin refuses_on_rpm_the_oldest_release_on_another_day
change "$redated"
run 1 rpm
stderr <<END
$RPM_PACKAGE's %changelog has no entry for 1.0.0 (2023-01-02): its entry 3 is 1.0.0, signed 2023-01-01 12:00:00 UTC, not 1.0.0, signed 2023-01-02 12:00:00 UTC
END

begin refuses_on_debian_an_entry_not_in_CHANGELOG_md
change "$fewer"
run 1 debian
stderr <<END
$PWD/changelog.gz has an entry that CHANGELOG.md has no release for: its entry 3, 1.0.0, signed 2023-01-01 00:00:00 UTC
END

begin refuses_on_rpm_an_entry_not_in_CHANGELOG_md
change "$fewer"
run 1 rpm
stderr <<END
$RPM_PACKAGE's %changelog has an entry that CHANGELOG.md has no release for: its entry 3, 1.0.0, signed 2023-01-01 12:00:00 UTC
END

# An entry's trailer changed. dpkg-parsechangelog reads a broken trailer
# (its " -- " made "  - ") with a warning, and the entry with no date; a
# trailer with one space before its date, with a warning alone.
begin refuses_a_broken_newest_trailer
change 'sed "s/^ -- \(.*  Thu, 29 Feb 2024\)/  - \1/" "$DEBIAN_CHANGELOG" >changelog'
run 1 debian
stderr <<END
$PWD/changelog.gz has no entry for 2.0.0 (2024-02-29): its entry 1 is 2.0.0, with no date, not 2.0.0, signed 2024-02-29 00:00:00 UTC
END

begin refuses_a_broken_oldest_trailer
change 'sed "s/^ -- \(.*  Sun, 01 Jan 2023\)/  - \1/" "$DEBIAN_CHANGELOG" >changelog'
run 1 debian
stderr <<END
$PWD/changelog.gz has no entry for 1.0.0 (2023-01-01): its entry 3 is 1.0.0, with no date, not 1.0.0, signed 2023-01-01 00:00:00 UTC
END

begin refuses_a_warning_on_an_older_entry
change 'sed "s/^\( -- .*>\)  \(Thu, 01 Jun 2023\)/\1 \2/" "$DEBIAN_CHANGELOG" >changelog'
run 1 debian
stderr <<END
dpkg-parsechangelog: warning: $PWD/changelog(l11): badly formatted trailer line
LINE:  -- Jane Doe <jane@example.org> Thu, 01 Jun 2023 00:00:00 +0000
END
