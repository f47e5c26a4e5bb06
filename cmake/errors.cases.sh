# script_needs' cases (cmake/errors.cmake): a script run without a setting it
# needs stops, naming itself and the setting. Guards against a check of a
# package run with no package to read, which would pass on nothing.

begin script_needs_refuses_a_setting_not_given
run 1 "$CMAKE" "-DPREFIX=$PWD" "-DMANIFEST=$PWD/install_manifest.txt" -P "$INSTALLED_FILES"
stderr <<'END'
installed_files.cmake needs -DFILES=
END
