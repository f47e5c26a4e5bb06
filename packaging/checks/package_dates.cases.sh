# The dates check's cases (package_dates.cmake), run by tests/cases.sh:
# each on this tree's package of the kind its name begins with ($PACKAGE, its
# files unpacked in $UNPACKED, its top folder $TOP), after the change that
# makes it wrong, and the line the check must refuse it with.

# dates [<package> <its files>]: the check ($CHECKER) on them, or on $PACKAGE
# and $UNPACKED.
dates() {
  "$CMAKE" "-DPACKAGE=${1:-$PACKAGE}" "-DUNPACKED=${2:-$UNPACKED}" ${RPM:+"-DRPM=$RPM" "-DRPM_DBPATH=$RPM_DBPATH"} \
    "-DRELEASE_EPOCH=$RELEASE_EPOCH" "-DRELEASE_DATE=$RELEASE_DATE" -P "$CHECKER"
}

# Each kind's package held against another epoch, 1: 1970-01-01 00:00:01 as
# tar shows it, the first time a .zip entry holds (zip_time).
begin deb.refuses_another_epoch
change 'export SOURCE_DATE_EPOCH=1'
run 1 dates
stderr <<END
ar member debian-binary is dated $RELEASE_EPOCH, not 1
END

begin rpm.refuses_another_epoch
change 'export SOURCE_DATE_EPOCH=1'
run 1 dates
stderr <<END
/usr/bin/modsucc is dated $RELEASE_EPOCH, not 1
END

begin tgz.refuses_another_epoch
change 'export SOURCE_DATE_EPOCH=1'
run 1 dates
stderr <<END
entry $TOP/ is dated $RELEASE_DATE 00:00:00, not 1970-01-01 00:00:01
END

begin zip.refuses_another_epoch
change 'export SOURCE_DATE_EPOCH=1'
run 1 dates
stderr <<END
entry $TOP/LICENSE is dated $RELEASE_ZIP_TIME, not 19800101.120100
END

# A .deb remade with its ar members of another date: dpkg-deb dates them
# SOURCE_DATE_EPOCH, and moves no file's date on to it.
begin deb.refuses_ar_members_of_another_date
change 'dpkg-deb --raw-extract "$PACKAGE" tree && SOURCE_DATE_EPOCH=1000000000 dpkg-deb --root-owner-group -Zxz -z6 --build tree remade.deb >/dev/null'
run 1 dates remade.deb
stderr <<END
ar member debian-binary is dated 1000000000, not $RELEASE_EPOCH
END

# A manual page compressed keeping its time, and one of another day, in a
# copy of the unpacked files.
begin deb.refuses_a_gzip_stream_with_a_time
change 'cp -R "$UNPACKED" copy && gzip -dc copy/usr/share/man/man1/revdigits.1.gz >page && touch -d @1000000000 page && gzip -9 -c page >copy/usr/share/man/man1/revdigits.1.gz'
run 1 dates "$PACKAGE" copy
stderr <<END
the gzip stream of $PWD/copy/usr/share/man/man1/revdigits.1.gz is dated 0x00ca9a3b, not 0x00000000
END

begin deb.refuses_a_manual_page_of_another_day
change 'cp -R "$UNPACKED" copy && gzip -dc copy/usr/share/man/man1/revdigits.1.gz | sed "s/^\(\.TH [^ ]* [^ ]* \)[^ ]*/\12000-01-01/" | gzip -9n >page.gz && mv page.gz copy/usr/share/man/man1/revdigits.1.gz'
run 1 dates "$PACKAGE" copy
stderr <<END
the manual page $PWD/copy/usr/share/man/man1/revdigits.1.gz is dated 2000-01-01, not $RELEASE_DATE
END

# The check ($CHECKER) on the tree's .zip ($PACKAGE) dated again as
# normalise.cmake dates it, by strip-nondeterminism, at an epoch a .zip
# cannot hold as it stands: its entries must be read as dated that epoch
# (reproducible.cmake's zip_time). $RELEASE_EPOCH and $RELEASE_DATE are the
# tree's release's.
dated() {
  cp "$PACKAGE" package.zip && strip-nondeterminism --type zip --timestamp "$1" package.zip >/dev/null &&
  SOURCE_DATE_EPOCH=$1 "$CMAKE" -DPACKAGE="$PWD/package.zip" -DUNPACKED="$UNPACKED" \
    -DRELEASE_EPOCH="$RELEASE_EPOCH" -DRELEASE_DATE="$RELEASE_DATE" -P "$CHECKER"
}

# Guards against the last second before 1980, which DOS times cannot hold:
# strip-nondeterminism dates the entries 1980-01-01 12:01:00 UTC, the first
# time it trusts.
begin zip.dated_the_last_second_of_1979
run 0 dated 315532799
stderr <<END
$PWD/package.zip: all 5 dates are SOURCE_DATE_EPOCH=315532799's (1979-12-31 23:59:59 UTC), its gzip streams hold none, its manual pages are dated $RELEASE_DATE
END

# Guards against the first second of 1980 read as itself: it is before the
# first time strip-nondeterminism trusts, too.
begin zip.dated_the_first_second_of_1980
run 0 dated 315532800
stderr <<END
$PWD/package.zip: all 5 dates are SOURCE_DATE_EPOCH=315532800's (1980-01-01 00:00:00 UTC), its gzip streams hold none, its manual pages are dated $RELEASE_DATE
END

# Guards against an odd second read a second off, as the DOS fields' steps
# of two would have it: zipinfo reads the exact Unix time field.
begin zip.dated_an_odd_second
run 0 dated 1798761601
stderr <<END
$PWD/package.zip: all 5 dates are SOURCE_DATE_EPOCH=1798761601's (2027-01-01 00:00:01 UTC), its gzip streams hold none, its manual pages are dated $RELEASE_DATE
END
