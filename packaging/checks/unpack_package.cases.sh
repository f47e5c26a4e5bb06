# The package fixture's cases (unpack_package.cmake, $UNPACK), which
# each package's tests need: told to unpack a package into unpacked/, whose
# bin/ holds the programs, and to look there for revdigits and modsucc, it
# must refuse. Guards against a package tested as unpacked when its tool
# failed on it or gave no file, or that lacks a program. The packages:
# lacks-modsucc.tar.gz, whose bin/ holds revdigits alone; cut-short.tar.gz,
# its first half, and cut-short.deb, the same bytes; empty.tar.gz, which
# holds no file; package.tar.bz2, of a kind the script does not know.

# unpack <package> [<names>]: the fixture on <package>, looking for <names>
# (a list), or for revdigits and modsucc.
unpack() {
  "$CMAKE" "-DPACKAGE=$PWD/$1" "-DINTO=$PWD/unpacked" "-DPROGRAMS=$PWD/unpacked/bin" \
    "-DNAMES=${2-revdigits;modsucc}" -P "$UNPACK"
}
lacks_modsucc='mkdir -p in/bin && : >in/bin/revdigits && tar -czf lacks-modsucc.tar.gz -C in bin'
cut_short="$lacks_modsucc"' && head -c $(($(wc -c <lacks-modsucc.tar.gz) / 2)) lacks-modsucc.tar.gz >cut-short.tar.gz'

begin refuses_a_package_without_a_program
change "$lacks_modsucc"
run 1 unpack lacks-modsucc.tar.gz
stderr <<END
$PWD/lacks-modsucc.tar.gz holds no $PWD/unpacked/bin/modsucc
END

begin refuses_a_package_without_its_one_program
change "$lacks_modsucc"
run 1 unpack lacks-modsucc.tar.gz modsucc
stderr <<END
$PWD/lacks-modsucc.tar.gz holds no $PWD/unpacked/bin/modsucc
END

# An earlier unpack left a modsucc behind.
begin refuses_what_an_earlier_unpack_left
change "$lacks_modsucc"' && mkdir -p unpacked/bin && : >unpacked/bin/modsucc'
run 1 unpack lacks-modsucc.tar.gz
stderr <<END
$PWD/lacks-modsucc.tar.gz holds no $PWD/unpacked/bin/modsucc
END

# An empty list of names is refused, whatever the package holds.
begin refuses_an_empty_list_of_names
change "$lacks_modsucc"
run 1 unpack lacks-modsucc.tar.gz ''
stderr <<END
no program's name was given (NAMES) to look for in $PWD/lacks-modsucc.tar.gz
END

begin refuses_a_package_cut_short
change "$cut_short"
run 1 unpack cut-short.tar.gz
stderr <<END
unpacking $PWD/cut-short.tar.gz failed (1):
END

begin dpkg_deb.refuses_a_deb_dpkg_deb_fails_on
change "$cut_short"' && cp cut-short.tar.gz cut-short.deb'
run 1 unpack cut-short.deb
stderr <<END
unpacking $PWD/cut-short.deb failed (2):
dpkg-deb: error: '$PWD/cut-short.deb' is not a Debian format archive
END

# tar makes an empty archive, saying so, and exits 0.
begin refuses_an_unpack_that_yields_no_file
change 'tar -czf empty.tar.gz --files-from=/dev/null 2>/dev/null'
run 1 unpack empty.tar.gz
stderr <<END
unpacking $PWD/empty.tar.gz gave status 0 and no file:
END

begin refuses_a_package_not_made
run 1 unpack not-made.tar.gz
stderr <<END
$PWD/not-made.tar.gz was not made: cpack makes it (cpack --preset <target>, or cmake --build <build> --target package)
END

begin refuses_an_unknown_kind
change ': >package.tar.bz2'
run 1 unpack package.tar.bz2
stderr <<END
$PWD/package.tar.bz2: a kind of package this script does not know
END
