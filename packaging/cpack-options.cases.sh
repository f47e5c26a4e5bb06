# cpack, which reads cpack-options.cmake before each package, run on the
# tree ($CONFIG) as `cmake --build <tree> --target package` runs it, into
# packed/, by a builder whose HOME holds an ~/.rpmmacros that would change
# the .rpm.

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
