# build-depends.cmake's cases, run by tests/cases.sh.
#
# build_depends() (through $READER): a build-depends file, the presets asked
# for, and the packages it gives them, in the file's order, or its refusal. A
# package is for every preset its line names, and for all builds with "all"
# and the release with "release".
# depends <presets>: build_depends() on ./build-depends for <presets> (a list).
depends() { "$CMAKE" "-DFILE=$PWD/build-depends" "-DPRESETS=$1" -P "$READER"; }
# The script as CI runs it ($SCRIPT): the apt-get line of what this machine
# lacks for PRESETS, dpkg's database being the case's own folder, whose status
# file is the case's input.
# lacks <presets>: that line for <presets>.
lacks() { DPKG_ADMINDIR=$PWD "$CMAKE" "-DPRESETS=$1" -P "$SCRIPT"; }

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

# Guards against a package counted as there that dpkg knows but has not
# installed: removed (config-files), marked for removal, half unpacked,
# purged, or never heard of (git). A held one is installed.
begin names_each_package_dpkg_has_not_installed
input status <<'END'
Package: cmake
Status: install ok installed
Architecture: amd64
Maintainer: M <m@example.org>
Version: 1
Description: d

Package: make
Status: deinstall ok config-files
Architecture: amd64
Maintainer: M <m@example.org>
Version: 1
Description: d

Package: gzip
Status: hold ok installed
Architecture: amd64
Maintainer: M <m@example.org>
Version: 1
Description: d

Package: g++
Status: install ok unpacked
Architecture: amd64
Maintainer: M <m@example.org>
Version: 1
Description: d

Package: gnupg
Status: install ok installed
Architecture: amd64
Maintainer: M <m@example.org>
Version: 1
Description: d

Package: gpgv
Status: install ok installed
Architecture: amd64
Maintainer: M <m@example.org>
Version: 1
Description: d

Package: apt-utils
Status: install ok installed
Architecture: amd64
Maintainer: M <m@example.org>
Version: 1
Description: d

Package: createrepo-c
Status: install ok installed
Architecture: amd64
Maintainer: M <m@example.org>
Version: 1
Description: d

Package: clang-tidy
Status: install ok installed
Architecture: amd64
Maintainer: M <m@example.org>
Version: 1
Description: d

Package: cppcheck
Status: install ok installed
Architecture: amd64
Maintainer: M <m@example.org>
Version: 1
Description: d

Package: clang-format
Status: deinstall ok installed
Architecture: amd64
Maintainer: M <m@example.org>
Version: 1
Description: d

Package: shellcheck
Status: install ok installed
Architecture: amd64
Maintainer: M <m@example.org>
Version: 1
Description: d

Package: groff-base
Status: purge ok not-installed
Architecture: amd64
Maintainer: M <m@example.org>
Version: 1
Description: d
END
run 0 lacks lint
stdout <<'END'
apt-get install -y --no-install-recommends make g++ git clang-format groff-base
END

# Guards against a typo in PRESETS taken, which would install nothing for
# the preset meant.
begin refuses_a_typo_in_presets
run 1 lacks 'lint;amd46'
stderr <<'END'
PRESETS names "amd46", which is no preset (cmake --list-presets) nor ci
END
