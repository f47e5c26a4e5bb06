# installed_files.cmake ($CHECK) on a package's files as the README says it
# holds them ($FILES_<kind>, as tests/release.cmake gives them).

# Guards against a .zip without LICENSE, or any file the README says it
# holds: its folder copied from the tree's .zip unpacked, LICENSE removed.
begin zip.refuses_a_zip_without_license
change 'cp -R "$UNPACKED/$TOP" . && rm "$TOP/LICENSE"'
run 1 sh -c '"$CMAKE" -DPREFIX="$PWD/$TOP" "-DFILES=$(printf "%s" "$FILES_zip" | tr " " ";")" -P "$CHECK"'
stderr <<END
the README says it is installed, but it is not: $PWD/$TOP/LICENSE

the install is not what the README says
END
