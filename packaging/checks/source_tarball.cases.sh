# The source tarball check's cases (source_tarball.cmake, $CHECKER):
# the tree's tarball ($TARBALL, of $TOP/, made of HEAD by the fixture
# source.tarball) unpacked, one thing changed in it, and packed again.
# Guards against a source tarball that does not hold the commit it names,
# file for file, mode for mode and byte for byte.

# doctor <sh>: doctored.tar.gz, the tarball with <sh> run in its top folder.
doctor() {
  umask 022 && mkdir tree && tar -xzf "$TARBALL" -C tree && (cd "tree/$TOP" && eval "$1") &&
    tar -czf doctored.tar.gz -C tree "$TOP"
}
check() {
  "$CMAKE" "-DTOP=$TOP" "-DROOT=$ROOT" "-DGIT=$GIT" -DTARBALL=doctored.tar.gz -DUNPACKED=unpacked -P "$CHECKER"
}

begin refuses_a_file_not_tracked
change 'doctor ": >untracked"'
run 1 check
stderr <<END
in the tarball, but not tracked: -rw-r--r-- $TOP/untracked
END

begin refuses_a_tracked_file_left_out
change 'doctor "rm LICENSE"'
run 1 check
stderr <<END
tracked, but not in the tarball: -rw-r--r-- $TOP/LICENSE
END

begin refuses_a_file_of_another_mode
change 'doctor "chmod +x LICENSE"'
run 1 check
stderr <<END
in the tarball, but not tracked: -rwxr-xr-x $TOP/LICENSE
END

begin refuses_a_file_of_other_bytes
change 'doctor "echo >>LICENSE"'
run 1 check
stderr <<END
$TOP/LICENSE in the tarball is not the blob git tracks ($("$GIT" -C "$ROOT" rev-parse HEAD:LICENSE))
END

begin refuses_another_commit
change 'doctor "echo 0000000000000000000000000000000000000000 >COMMIT"'
run 1 check
stderr <<END
$PWD/doctored.tar.gz's COMMIT names "0000000000000000000000000000000000000000", not HEAD ($("$GIT" -C "$ROOT" rev-parse HEAD))
END
