# normalise.cmake's cases ($NORMALISE), on a package it must refuse, of
# which it must leave nothing, neither the package nor the tree it unpacked
# it into, or cpack would copy out a package half made as if it were
# finished. A .tar.gz is unpacked, and the package removed, before what it
# holds is known.

# normalise <package>: normalise.cmake on it, as cpack runs it; if the
# package or its tree is left, it says so and exits 3.
normalise() {
  status=0
  SOURCE_DATE_EPOCH=1709164800 "$CMAKE" "-DCPACK_PACKAGE_FILES=$PWD/$1" -P "$NORMALISE" || status=$?
  for made in "$1" "$1.tree"; do
    if [ -e "$made" ]; then echo "$made is left" >&2; return 3; fi
  done
  return $status
}

# Two folders where one should be.
begin refuses_a_tar_gz_of_two_folders
change 'mkdir one two && : >one/file && : >two/file && tar -czf two-folders.tar.gz one two && rm -r one two'
run 1 normalise two-folders.tar.gz
stderr <<END
$PWD/two-folders.tar.gz should hold one folder, and holds: one;two
END

begin refuses_an_unknown_kind
change ': >package.tar.bz2'
run 1 normalise package.tar.bz2
stderr <<END
$PWD/package.tar.bz2: a kind of package this script does not know
END

# A tool that fails on the package (run()): dpkg-deb finds no archive in an
# empty .deb.
begin dpkg_deb.refuses_a_deb_its_tool_fails_on
change ': >package.deb'
run 1 normalise package.deb
stderr <<END
unpacking $PWD/package.deb failed (2): dpkg-deb --raw-extract $PWD/package.deb $PWD/package.deb.tree
END
