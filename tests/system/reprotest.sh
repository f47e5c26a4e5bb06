#!/usr/bin/env bash
# reprotest builds a release target's packages twice from the release's
# source tarball, the second time varying all it can here: build path, file
# order (disorderfs), time, umask, locales, time zone, number of CPUs, home,
# exec path, kernel, ASLR, domain and host; any difference prints
# diffoscope's report. Its user variation is left out, as the hostile
# builder (tests/system/hostile-builder.sh) is another user. It changes the
# domain and host in a user namespace of its own, which the kernel refuses
# in a chroot; there that variation is left out, and it says so. Its two
# builds are what it compares, so the target is built again here, untested.
#
#   tests/system/reprotest.sh <release folder> <preset>...
#
# The presets are release targets: amd64, windows, arm64, ... (each is tried
# in turn). Changes nothing on the machine: reprotest mounts and undoes its
# own.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
(($# >= 2)) || { echo "usage: $0 <release folder> <preset>..." >&2; exit 2; }
dist=$(realpath "$1")
release_facts "$dist"
vary=-user_group
if ! unshare --user --map-root-user --uts true 2>/dev/null; then
    echo "no user namespace here (a chroot?): reprotest will not vary the domain and host"
    vary+=,-domain_host
fi
for preset in "${@:2}"; do
    # The packages the preset makes, which reprotest compares.
    case $preset in
    windows) made="build-$preset/*.zip" ;;
    amd64) made="build-$preset/*.deb build-$preset/*.rpm build-$preset/*.tar.gz" ;;
    arm64 | armhf | i386) made="build-$preset/*.deb build-$preset/*.rpm" ;;
    *) echo "$preset: not a release target this knows the packages of" >&2; exit 1 ;;
    esac
    tree=$scratch/$preset
    mkdir "$tree"
    tar -xzf "$dist/$project-$version.tar.gz" -C "$tree" --strip-components=1
    (cd "$tree" && reprotest --vary="$vary" --min-cpus=2 -c "cmake --preset $preset -DBUILD_TESTING=OFF \
        >/dev/null && cmake --build --preset $preset >/dev/null && cpack --preset $preset >/dev/null" . "$made")
done
