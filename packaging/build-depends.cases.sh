# build_depends()'s cases (packaging/build-depends.cmake), run by
# tests/cases.sh: a build-depends file, the presets asked for, and the
# packages it gives them, in the file's order, or its refusal. A package is
# for every preset its line names, and for all builds with "all" and the
# release with "release".

# depends <presets>: build_depends() on ./build-depends for <presets> (a
# list), through $READER.
depends() { "$CMAKE" "-DFILE=$PWD/build-depends" "-DPRESETS=$1" -P "$READER"; }

begin takes_every_preset_of_a_line
input build-depends <<'END'
qemu-user arm64 armhf i386 s390x
rpm amd64 i386
END
run 0 depends 'armhf'
stderr <<'END'
build depends: qemu-user
END

begin takes_all_and_release
input build-depends <<'END'
cmake all
git release
valgrind memcheck
END
run 0 depends 'amd64'
stderr <<'END'
build depends: cmake;git
END

begin keeps_the_file_s_order
input build-depends <<'END'
rpm amd64
cmake all
lintian amd64
END
run 0 depends 'amd64;windows'
stderr <<'END'
build depends: rpm;cmake;lintian
END

begin refuses_a_preset_there_is_not
input build-depends <<'END'
cmake all
rpm amd46
END
run 1 depends 'amd64'
stderr <<END
$PWD/build-depends: rpm is for "amd46", which is no preset
END

begin refuses_a_line_of_no_preset
input build-depends <<'END'
cmake
END
run 1 depends 'amd64'
stderr <<END
$PWD/build-depends: "cmake" is not a Debian package and the presets that need it
END
