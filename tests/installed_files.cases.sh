# The install check's cases (tests/installed_files.cmake, $CHECKER): a
# folder, prefix/, made as an install would leave it of the files the README
# says ($FILES, a list), with one more or one fewer, and the manifest that
# lists the files there, or all but one. Guards against an install that puts
# a file where the README does not say, misses one, or leaves one the
# README's removal would not remove.

# install <more> <less> <unlisted>: prefix/ and install_manifest.txt so made.
install() {
  for file in $(printf '%s\n' "$FILES" | tr ';' ' ') $1; do
    [ "$file" = "$2" ] && continue
    mkdir -p "prefix/${file%/*}" && : >"prefix/$file"
    [ "$file" = "$3" ] || echo "$PWD/prefix/$file" >>install_manifest.txt
  done
}
check() { "$CMAKE" "-DPREFIX=$PWD/prefix" "-DMANIFEST=$PWD/install_manifest.txt" "-DFILES=$FILES" -P "$CHECKER"; }

begin refuses_a_file_more
change 'install etc/revdigits "" ""'
run 1 check
stderr <<END
installed where the README does not say: $PWD/prefix/etc/revdigits
END

begin refuses_modsucc_missing
change 'install "" bin/modsucc ""'
run 1 check
stderr <<END
the README says it is installed, but it is not: $PWD/prefix/bin/modsucc
END

begin refuses_a_manifest_without_a_file
change 'install "" "" share/doc/$PROJECT/LICENSE'
run 1 check
stderr <<END
$PWD/install_manifest.txt does not list $PWD/prefix/share/doc/$PROJECT/LICENSE: the README's removal would leave it
END

# A package's files as the README says it holds them ($FILES_<kind>, as
# packaging/checks/release.cmake gives them). Guards against a .zip without
# LICENSE, or any file the README says it holds: its folder copied from the
# tree's .zip unpacked, LICENSE removed.
begin zip.refuses_a_zip_without_license
change 'cp -R "$UNPACKED/$TOP" . && rm "$TOP/LICENSE"'
run 1 sh -c '"$CMAKE" -DPREFIX="$PWD/$TOP" "-DFILES=$(printf "%s" "$FILES_zip" | tr " " ";")" -P "$CHECKER"'
stderr <<END
the README says it is installed, but it is not: $PWD/$TOP/LICENSE

the install is not what the README says
END
