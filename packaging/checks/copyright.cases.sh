# The copyright check's cases (copyright.cmake, $CHECKER): a copy of
# the copyright file ($COPYRIGHT) with one thing changed, against LICENSE
# ($LICENSE). Guards against a .deb whose copyright file's licence is not
# LICENSE's (lintian checks the file's form, not what it says).

check() { "$CMAKE" "-DLICENSE=$LICENSE" "-DCOPYRIGHT=$PWD/copyright" -P "$CHECKER"; }
holders=$(sed -n 's/^Copyright (c) //p' "$LICENSE")

begin refuses_a_licence_word_changed
change 'sed "s/WITHOUT WARRANTY/WITH WARRANTY/" "$COPYRIGHT" >copyright'
run 1 check
stderr <<'END'
the copyright file's licence is not LICENSE's:
END

begin refuses_other_holders
change 'sed "s/^Copyright: /Copyright: 2025 Someone Else, /" "$COPYRIGHT" >copyright'
run 1 check
stderr <<END
copyright holders: LICENSE says "$holders", the copyright file "2025 Someone Else, $holders"
END
