# The strip check's cases (tests/strip.sh, $CHECKER) and those of
# `cmake --install --strip` (tests/install.cmake): the programs installed by
# the strip cases' tree ($TREE, of $SOURCE, built again with $CTEST and
# $OPTIONS) into stage/usr/local/bin with DESTDIR and --strip, then checked.
# Guards against programs installed, or packed, with the section that names
# the compiler that built them, and an install that goes on past a strip
# that failed.

# install <strip> [<install mode>]: the tree configured with CMAKE_STRIP
# <strip> and built, its programs linked anew, then installed into
# stage/usr/local/bin with CMAKE_INSTALL_MODE <install mode> and checked.
install() {
  rm -f -- "$TREE/revdigits" "$TREE/modsucc" &&
    "$CTEST" --build-and-test "$SOURCE" "$TREE" --build-generator "$GENERATOR" --build-makeprogram "$MAKE" \
      --build-noclean --build-options $OPTIONS -DCMAKE_INSTALL_PREFIX=/usr/local -DCMAKE_INSTALL_BINDIR=bin \
      "-DCMAKE_STRIP=$1" --test-command sh "$CHECKER" "$READELF" "$PWD/stage/usr/local/bin" \
      env --unset=DESTDIR --unset=CMAKE_INSTALL_MODE ${2:+"CMAKE_INSTALL_MODE=$2"} "DESTDIR=$PWD/stage" \
      "$CMAKE" --install "$TREE" --strip
}

# A strip that fails stops the install, naming the file and strip's reason.
begin stops_naming_the_file_and_the_reason
input failing-strip <<'END'
#!/bin/sh
echo "$*: a strip that always fails" >&2
exit 1
END
change 'chmod +x failing-strip'
run 1 install "$PWD/failing-strip"
stdout <<END
could not strip $PWD/stage/usr/local/bin/revdigits: --remove-section=.comment --remove-section=.note $PWD/stage/usr/local/bin/revdigits: a strip that always fails
END

# Installed as links to the tree's programs, which strip would follow, the
# programs keep .comment.
begin leaves_a_link_alone
run 1 install "$STRIP" SYMLINK
stdout <<END
$PWD/stage/usr/local/bin/revdigits keeps its .comment section
END

# The check itself refuses the programs as built, which keep .comment, and
# a reader that lists nothing.
begin check_refuses_a_program_not_stripped
run 1 sh "$CHECKER" "$READELF" "$BUILT"
stderr <<END
$BUILT/revdigits keeps its .comment section
END

begin check_refuses_an_empty_listing
run 1 sh "$CHECKER" true "$BUILT"
stderr <<END
true lists no .text section in $BUILT/revdigits
END
