# build-depends.cmake run as a script, as CI runs it ($READER): the apt-get
# line of what this machine lacks for PRESETS, dpkg's database being the
# case's own folder, whose status file is the case's input.
depends() { DPKG_ADMINDIR=$PWD "$CMAKE" "-DPRESETS=$1" -P "$READER"; }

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
run 0 depends lint
stdout <<'END'
apt-get install -y --no-install-recommends make g++ git clang-format groff-base
END

# Guards against a typo in PRESETS taken, which would install nothing for
# the preset meant.
begin refuses_a_typo_in_presets
run 1 depends 'lint;amd46'
stderr <<'END'
PRESETS names "amd46", which is no preset (cmake --list-presets) nor ci
END
