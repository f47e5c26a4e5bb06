# use_source_date_epoch's cases (packaging/reproducible.cmake, called by
# source_date_epoch.cmake as cpack-options.cmake and release.cmake
# call it): SOURCE_DATE_EPOCH in the environment, or unset, and the newest
# release's epoch; the epoch it uses, or its refusal. It takes a whole
# number of seconds from 0 to 4294967295, the last an .rpm can hold, written
# as the number alone, and the caller's before the release's. Guards against
# packages dated by an epoch no .rpm can hold, whose dates would wrap.

# epoch <SOURCE_DATE_EPOCH, or unset> <the release's epoch>
epoch() {
  if [ "$1" = unset ]; then
    env -u SOURCE_DATE_EPOCH "$CMAKE" "-DDEFAULT=$2" -P "$CALLER"
  else
    env "SOURCE_DATE_EPOCH=$1" "$CMAKE" "-DDEFAULT=$2" -P "$CALLER"
  fi
}
past_an_rpm='seconds since 1970-01-01 00:00 UTC: it must be a whole number from 0 to 4294967295 (2106-02-07 06:28:15 UTC), the latest time an .rpm can hold; nothing was packed'

begin takes_0
run 0 epoch 0 1709164800
stderr <<'END'
SOURCE_DATE_EPOCH=0
END

begin takes_the_last_second_an_rpm_holds
run 0 epoch 4294967295 1709164800
stderr <<'END'
SOURCE_DATE_EPOCH=4294967295
END

begin takes_the_release_date_when_unset
run 0 epoch unset 1709164800
stderr <<'END'
SOURCE_DATE_EPOCH=1709164800
END

begin refuses_the_second_after_it
run 1 epoch 4294967296 1709164800
stderr <<END
SOURCE_DATE_EPOCH is "4294967296" $past_an_rpm
END

begin refuses_the_largest_of_ten_digits
run 1 epoch 9999999999 1709164800
stderr <<END
SOURCE_DATE_EPOCH is "9999999999" $past_an_rpm
END

begin refuses_eleven_digits
run 1 epoch 10000000000 1709164800
stderr <<END
SOURCE_DATE_EPOCH is "10000000000" $past_an_rpm
END

begin refuses_twenty_one_digits
run 1 epoch 100000000000000000000 1709164800
stderr <<END
SOURCE_DATE_EPOCH is "100000000000000000000" $past_an_rpm
END

begin refuses_a_leading_zero
run 1 epoch 01 1709164800
stderr <<END
SOURCE_DATE_EPOCH is "01" $past_an_rpm
END

begin refuses_a_sign
run 1 epoch -1 1709164800
stderr <<END
SOURCE_DATE_EPOCH is "-1" $past_an_rpm
END

begin refuses_an_exponent
run 1 epoch 1e3 1709164800
stderr <<END
SOURCE_DATE_EPOCH is "1e3" $past_an_rpm
END

begin refuses_an_empty_one
run 1 epoch '' 1709164800
stderr <<END
SOURCE_DATE_EPOCH is "" $past_an_rpm
END

begin refuses_a_release_date_past_it
run 1 epoch unset 4294967296
stderr <<END
The newest release's date in CHANGELOG.md is "4294967296" $past_an_rpm
END
