#!/usr/bin/env bash
# The release made again from its tag, v<version>, by another user, who is
# not root, in a clone on a tmpfs, under umask 022, in another time zone and
# locale, and as unlike the release's builder as can be: each variable set
# below is one that a tool run by the release reads and that would change
# the bytes if it reached it (packaging/hermetic.cmake lets none of them in
# but TMPDIR). The clone is made with git told to write CRLF line ends, and
# its $GIT_DIR/info/attributes tells git to make every file text with CRLF;
# a ~/.rpmmacros changes the .rpm's payload, its digests and a file's date;
# the compiler, its flags and its search paths are changed (CXX, CXXFLAGS,
# LDFLAGS, CPATH, LIBRARY_PATH, MAKEFLAGS overriding make's CXX_FLAGS, a
# compiler launcher and a linker launcher that add flags, a
# CMAKE_PREFIX_PATH and a PATH whose first folder holds another
# x86_64-w64-mingw32-g++); the install, gzip, tar and dpkg-deb are told to
# do otherwise; and dpkg's database, which the build record is read from, is
# one that gives tar another version. It has no key: the rebuild must be
# the release but for the signatures (same_but_signatures), and end saying
# it is unsigned, with no tag to make. It builds and packs every release
# target but does not test them (-DTEST=OFF): the bytes are what it compares.
#
#   [RELEASE_KEYS=<folder>] tests/system/hostile-builder.sh <release folder> [<git repository>]
#
# RELEASE_KEYS names the folder of keys of a rehearsal's release, as it
# named it to the release, so that the rebuild makes the same keyring
# packages.
# The repository (this checkout's without one) holds the release's commit;
# if it has no tag v<version>, its clone here is given one, as the release
# is tagged once published. The release is best made under umask 077, so
# that a mode taken from the umask shows as other bytes here.
#
# Changes the machine while it runs, and puts it back at its end: it adds
# the system user ci-builder, if there is none, and removes it; mounts a
# tmpfs in its scratch folder; and opens / to other users (chmod go+rx) if
# it is closed to them, as in a root made by mktemp, and closes it again.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
(($# == 1 || $# == 2)) || { echo "usage: $0 <release folder> [<git repository>]" >&2; exit 2; }
dist=$(realpath "$1")
repository=${2:-$checkout}
release_facts "$dist"
commit=$(tar -xzOf "$dist/$project-$version.tar.gz" "$project-$version/COMMIT")
top=$project-$version
other=$scratch/tmpfs made_user='' root_mode=''
cleanup() {
    ! mountpoint -q "$other" || umount "$other"
    [[ -z $made_user ]] || userdel ci-builder
    [[ -z $root_mode ]] || chmod "$root_mode" /
}

# The tag, in a clone of the repository.
git clone --quiet --no-hardlinks "$repository" "$scratch/tagged"
if ! git -C "$scratch/tagged" rev-parse --quiet --verify "refs/tags/v$version" >/dev/null; then
    git -C "$scratch/tagged" -c user.name="the hostile builder" -c user.email=ci@example.invalid \
        tag -a "v$version" -m "$project $version" "$commit"
fi
[[ $(git -C "$scratch/tagged" rev-parse "v$version^{commit}") == "$commit" ]] ||
    { echo "the tag v$version of $repository is not the release's commit $commit" >&2; exit 1; }

mkdir "$other"
mount -t tmpfs -o mode=0755 tmpfs "$other"
if ! id -u ci-builder >/dev/null 2>&1; then
    useradd --system --no-create-home ci-builder
    made_user=yes
fi
# A root made in a folder of mktemp's (a chroot, say) is closed to every user
# but root, so no other user could run a program in it.
if ! runuser -u ci-builder -- true 2>/dev/null; then
    root_mode=$(stat -c %a /)
    echo "/ is $(stat -c %A /): opening it to other users for this build"
    chmod go+rx /
fi
home=$other/home
mkdir "$home" "$other/tmp" "$other/decoy"
printf '[core]\n\tautocrlf = true\n\teol = crlf\n[tar]\n\tumask = 0\n' >"$home/.gitconfig"
printf '%s\n' '%_binary_payload w19.zstdio' '%_binary_filedigest_algorithm 10' \
    '%__spec_install_post /usr/bin/touch -d @0 %{buildroot}/usr/bin/revdigits' >"$home/.rpmmacros"
HOME=$home git -c advice.detachedHead=false clone --quiet --no-hardlinks --branch "v$version" "$scratch/tagged" "$other/$top"
echo '* text eol=crlf' >"$other/$top/.git/info/attributes"
# The decoys: another MinGW-w64 compiler, launchers that add flags, and a
# dpkg database in which tar is at another version.
decoy=$other/decoy
mkdir "$decoy/bin"
printf '#!/bin/sh\nexec /usr/bin/x86_64-w64-mingw32-g++ "$@" -O0\n' >"$decoy/bin/x86_64-w64-mingw32-g++"
printf '#!/bin/sh\nexec "$@" -O0\n' >"$decoy/compile"
printf '#!/bin/sh\nexec "$@" -Wl,--build-id=sha1\n' >"$decoy/link"
chmod 0755 "$decoy/bin/x86_64-w64-mingw32-g++" "$decoy/compile" "$decoy/link"
cp -a /var/lib/dpkg "$decoy/dpkg"
awk '/^Package: / { package = $2 } package == "tar" && /^Version: / { $0 = $0 "+decoy" } { print }' \
    /var/lib/dpkg/status >"$decoy/dpkg/status"
chown -R ci-builder: "$other"
hostile=(HOME="$home" TMPDIR="$other/tmp" TZ=Pacific/Chatham LC_ALL=C.UTF-8 LANGUAGE=fr
    PATH="$decoy/bin:$PATH" CMAKE_PREFIX_PATH="$decoy"
    CXX=clang++ CXXFLAGS=-O0 LDFLAGS="-Xlinker --build-id=sha1" CPATH="$other/tmp" LIBRARY_PATH="$other/tmp"
    MAKEFLAGS=CXX_FLAGS=-O0 CMAKE_CXX_COMPILER_LAUNCHER="$decoy/compile" CMAKE_CXX_LINKER_LAUNCHER="$decoy/link"
    DESTDIR="$other/elsewhere" CMAKE_INSTALL_MODE=REL_SYMLINK GZIP=--rsyncable TAR_OPTIONS=--format=posix
    DPKG_DEB_COMPRESSOR_TYPE=gzip DPKG_DEB_COMPRESSOR_LEVEL=1 DPKG_ADMINDIR="$decoy/dpkg")
# A rehearsal's release is made again with its folder of keys.
[[ -z ${RELEASE_KEYS-} ]] || hostile+=(RELEASE_KEYS="$RELEASE_KEYS")
rebuilt_as_released "$dist" "$other/$top" \
    runuser -u ci-builder -- env -i "${hostile[@]}" bash -c 'umask 022 && cmake -DTEST=OFF -P packaging/release.cmake'
