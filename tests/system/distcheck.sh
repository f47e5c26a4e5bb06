#!/usr/bin/env bash
# The release's source tarball alone, unpacked where there is no git, in
# another time zone than the release's: the README's commands, as its sh
# blocks write them, build and run the programs and pass their tests; and
# the whole release made again from it, as HACKING.md's "Rebuilding a
# release" says, is the release but for its signatures (same_but_signatures).
# A user's plain build does not make warnings errors; this one does, with
# CXXFLAGS. A file the tarball lacks shows here.
#
#   [RELEASE_KEYS=<folder>] tests/system/distcheck.sh <release folder>
#
# RELEASE_KEYS names the folder of keys of a rehearsal's release, as it
# named it to the release, so that the rebuild makes the same keyring
# packages.
# Changes nothing on the machine.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
(($# == 1)) || { echo "usage: $0 <release folder>" >&2; exit 2; }
dist=$(realpath "$1")
release_facts "$dist"
# A rebuild is made without a key, in another time zone.
unset RELEASE_SIGNING_KEY
export TZ=Asia/Kolkata

tar -xzf "$dist/$project-$version.tar.gz" -C "$scratch"
unpacked=$scratch/$project-$version
if [[ -e $unpacked/.git ]] || git -C "$unpacked" rev-parse >/dev/null 2>&1; then
    echo "$unpacked is in a git checkout: the tarball must be tried without git" >&2
    exit 1
fi
run=$(sh_block "$unpacked/README.md" 'build/revdigits')
test=$(sh_block "$unpacked/README.md" 'ctest --test-dir build')
(
    cd "$unpacked"
    export CXXFLAGS=-Werror
    printf '$ %s\n' "$run"
    output=$(sh -c "$run")
    printf '%s\n' "$output"
    [[ $output == *$'\n 4 3 2\n6' ]] || { echo "the README's run block did not write \" 4 3 2\" and 6" >&2; exit 1; }
    printf '$ %s\n' "$test"
    sh -c "$test"
)

rebuilt_as_released "$dist" "$unpacked" cmake -DTEST=OFF -P packaging/release.cmake
