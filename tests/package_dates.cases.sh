# package_dates.cmake ($CHECK) on the tree's .zip ($PACKAGE) dated again as
# normalise.cmake dates it, by strip-nondeterminism, at an epoch a .zip
# cannot hold as it stands: its entries must be read as dated that epoch
# (reproducible.cmake's zip_time). $RELEASE_EPOCH and $RELEASE_DATE are the
# tree's release's.
dated() {
  cp "$PACKAGE" package.zip && strip-nondeterminism --type zip --timestamp "$1" package.zip >/dev/null &&
  SOURCE_DATE_EPOCH=$1 "$CMAKE" -DPACKAGE="$PWD/package.zip" -DUNPACKED="$UNPACKED" \
    -DRELEASE_EPOCH="$RELEASE_EPOCH" -DRELEASE_DATE="$RELEASE_DATE" -P "$CHECK"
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
