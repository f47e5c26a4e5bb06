#!/usr/bin/env bash
# Each .rpm of the release installed into an empty root, as rpm does (one
# for another processor too, with --ignorearch), then removed: it must put
# every file it lists in place, and leave none of them behind.
#
#   tests/system/rpm-roots.sh <release folder>
#
# Changes nothing on the machine: each root is a folder of its own.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
(($# == 1)) || { echo "usage: $0 <release folder>" >&2; exit 2; }
dist=${1%/}

rpms=()
list_of rpms find "$dist" -maxdepth 1 -name '*.rpm'
for rpm in "${rpms[@]}"; do
    root=$scratch/${rpm##*/}
    mkdir "$root"
    rpm --root "$root" --initdb
    quiet rpm --root "$root" -i --ignorearch "$rpm"
    listed=()
    list_of listed rpm -qlp --nosignature "$rpm"
    for file in "${listed[@]}"; do
        [[ -e $root$file ]] || { echo "$rpm: $file was not installed in $root" >&2; exit 1; }
    done
    # The program package, or the keyring's.
    quiet rpm --root "$root" -e "$(rpm -qp --nosignature --qf '%{NAME}' "$rpm")"
    for file in "${listed[@]}"; do
        [[ ! -e $root$file ]] || { echo "$rpm: rpm -e left $root$file" >&2; exit 1; }
    done
    echo "$rpm: installed the ${#listed[@]} files it lists, and rpm -e removed them all"
done
