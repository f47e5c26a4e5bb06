# cpack's cases (packaging/cpack-options.cmake.in, which cpack reads before
# each package), cpack run on the tree ($CONFIG) into packed/.

# An epoch no package can hold: past 2106, and one too long for CMake's own
# arithmetic. cpack must refuse it, leaving no package, not even an earlier
# run's ($NAMES), which go first.

# pack <epoch>: cpack so; if a package is left in packed/, it says so and
# exits 3.
pack() {
  mkdir packed && for name in $NAMES; do : >"packed/$name"; done
  status=0
  SOURCE_DATE_EPOCH=$1 "$CPACK" --config "$CONFIG" -B packed || status=$?
  for left in packed/*; do
    if [ -e "$left" ] && [ "${left#packed/}" != _CPack_Packages ]; then echo "$left is left" >&2; return 3; fi
  done
  return $status
}
past_an_rpm='seconds since 1970-01-01 00:00 UTC: it must be a whole number from 0 to 4294967295 (2106-02-07 06:28:15 UTC), the latest time an .rpm can hold; nothing was packed'

begin refuses_an_epoch_after_2106
run 1 pack 4294967296
stderr <<END
SOURCE_DATE_EPOCH is "4294967296" $past_an_rpm
END

begin refuses_an_epoch_of_21_digits
run 1 pack 100000000000000000000
stderr <<END
SOURCE_DATE_EPOCH is "100000000000000000000" $past_an_rpm
END

# A builder whose HOME holds an ~/.rpmmacros that would change the .rpm, as
# `cmake --build <tree> --target package` runs cpack.
# Guards against the builder's ~/.rpmmacros reaching rpmbuild: the .rpm is
# the tree's own ($PACKAGE), byte for byte, and names no distribution.
begin rpm.reads_no_rpmmacros_of_the_builder
change 'mkdir home rpmdb && rpm --initdb --dbpath "$PWD/rpmdb"'
input home/.rpmmacros <<'END'
%distribution A builder's own
%_binary_payload w1.gzdio
END
run 0 env HOME="$PWD/home" "$CPACK" --config "$CONFIG" -G RPM -B packed
run 0 sh -c 'rpm --dbpath "$PWD/rpmdb" -qp --nosignature --queryformat "%{DISTRIBUTION}\n" packed/*.rpm'
stdout <<'END'
(none)
END
run 0 sh -c 'cmp packed/*.rpm "$PACKAGE"'
