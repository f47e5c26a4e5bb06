#!/usr/bin/env bash
# The release's build record (revdigits-modsucc_<version>.buildinfo) holds:
# its checksums are those of every file SHA256SUMS names, with their sizes;
# Debian's BuildInfo parser reads it; it names the commit of the source
# tarball's COMMIT, the .debs' architectures and the SOURCE_DATE_EPOCH the
# release was made with; and each Debian package it names is installed here
# at the version it names, among them every build dependency of the release
# (packaging/build-depends, through its reader).
#
#   tests/system/build-record.sh <release folder>
#
# Run on the machine that made the release. Changes nothing on the machine.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
(($# == 1)) || { echo "usage: $0 <release folder>" >&2; exit 2; }
dist=${1%/}
version=${dist##*/}
record=$dist/${project}_$version.buildinfo

# field <name>: the lines of one of the record's multi-line fields.
field() {
    awk -v name="$1:" '$1 == name { on = 1; next } /^[^ ]/ { on = 0 } on { sub(/^ /, ""); sub(/,$/, ""); print }' "$record"
}

shipped=$(awk '{ print $2 }' "$dist/SHA256SUMS")
for algorithm in Md5:md5sum Sha1:sha1sum Sha256:sha256sum; do
    name=Checksums-${algorithm%%:*}
    sums=()
    list_of sums field "$name"
    named=$(printf '%s\n' "${sums[@]}" | awk '{ print $3 }')
    [[ $named == "$shipped" ]] || { diff <(echo "$shipped") <(echo "$named") >&2; echo "$name names other files than SHA256SUMS" >&2; exit 1; }
    for line in "${sums[@]}"; do
        read -r sum size file <<<"$line"
        [[ $(stat -c %s "$dist/$file") == "$size" ]] || { echo "$name: $file is not $size bytes" >&2; exit 1; }
        [[ $("${algorithm#*:}" <"$dist/$file") == "$sum  -" ]] || { echo "$name: $file's sum is not $sum" >&2; exit 1; }
    done
done
/usr/bin/python3 -c 'import sys; from debian.deb822 import BuildInfo
with open(sys.argv[1]) as f: info = BuildInfo(f)
print(sys.argv[1] + ":", len(info.relations["installed-build-depends"]), "Installed-Build-Depends, read by python3-debian")' "$record"

# Each installed package as "<name>:<architecture> <version>", one of
# architecture all also as the host's, which the record names it by.
depends=()
list_of depends field Installed-Build-Depends
native=$(dpkg --print-architecture)
installed=$(dpkg-query -W -f='${Package}:${Architecture} ${Version}\n' |
    awk -v native="$native" '{ print } sub(/:all /, ":" native " ")')
wanted=$(printf '%s\n' "${depends[@]}" | awk -v native="$native" '
    !/^[^ ]+ \(= [^ ]+\)$/ { print "not a package at a version: " $0; next }
    { name = $1; if (name !~ /:/) name = name ":" native; print name, substr($3, 1, length($3) - 1) }')
not_installed=$(grep -vxF -f <(printf '%s\n' "$installed") <<<"$wanted") || true
[[ -z $not_installed ]] ||
    { printf '%s\n' "$not_installed" >&2; echo "the record names those, not installed at those versions" >&2; exit 1; }

# The release's build dependencies, as build-depends.cmake gives them to the
# release itself: those of every release target, and the release's own.
# shellcheck disable=SC2016 # CMake's variables, for cmake
printf '%s\n' 'cmake_minimum_required(VERSION 3.20...3.25)' "include($checkout/packaging/build-depends.cmake)" 'release_presets(targets)' \
    "build_depends(depends $checkout/packaging/build-depends \${targets})" \
    'string(REPLACE ";" " " depends "${depends}")' 'execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${depends}")' \
    >"$scratch/depends.cmake"
declared=()
read -ra declared < <(cmake -P "$scratch/depends.cmake")
((${#declared[@]})) || { echo "build-depends.cmake gives no build dependency" >&2; exit 1; }
names=$(printf '%s\n' "${depends[@]}" | sed 's/[: ].*//')
for package in "${declared[@]}"; do
    grep -qxF "$package" <<<"$names" || { echo "the record does not name $package" >&2; exit 1; }
done

commit=$(tar -xzOf "$dist/$project-$version.tar.gz" "$project-$version/COMMIT")
grep -qxF "Git-Commit: $commit" "$record" || { echo "$record does not name the commit $commit" >&2; exit 1; }
# Architecture: the .debs' architectures, and no source package.
[[ $(sed -n 's/^Architecture: //p' "$record") == "$(find "$dist" -maxdepth 1 -name '*.deb' -printf '%f\n' | sed 's/^.*_\([^_]*\)\.deb$/\1/' | LC_ALL=C sort | xargs)" ]] ||
    { echo "$record: its Architecture is not its .debs' architectures" >&2; exit 1; }
grep -qE '^SOURCE_DATE_EPOCH="[0-9]+"$' <(field Environment) || { echo "$record: its Environment holds no SOURCE_DATE_EPOCH" >&2; exit 1; }
echo "${record##*/}: the sums of ${shipped//$'\n'/ } are true; ${#depends[@]} packages, each installed at its version," \
    "the ${#declared[@]} build dependencies among them; it names $commit"
