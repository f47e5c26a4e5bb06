#!/usr/bin/env bash
# The release as a user gets it: its files are those SHA256SUMS names, with
# their sums, and are published 0644, its folders 0755, whatever the
# releaser's umask; its signatures hold, checked with the key as the release
# exports it, as a user checks them; and each .rpm is the one built, but for
# its signature header.
#
#   tests/system/published.sh <release folder> <fingerprint of the key that signed it>
#
# Run in the checkout that made the release: each .rpm is compared with the
# one its build tree (build-<preset>/) holds. Changes nothing on the machine.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
(($# == 2)) || { echo "usage: $0 <release folder> <fingerprint of the key that signed it>" >&2; exit 2; }
dist=${1%/} key=$2
exported=$dist/$project-archive-keyring

(cd "$dist" && sha256sum --strict -c SHA256SUMS)
modes=$(find "$dist" \( -type f ! -perm 0644 \) -o \( -type d ! -perm 0755 \))
[[ -z $modes ]] || { echo "published with another mode than 0644 or 0755: $modes" >&2; exit 1; }
echo "$dist: every file 0644, every folder 0755"

# The exported key, in both forms, is the releaser's; gpg reads it in a
# keyring of its own, and not in ~/.gnupg.
mkdir -m 0700 "$scratch/gnupg-show"
for form in gpg asc; do
    signer=$(gpg --homedir "$scratch/gnupg-show" --show-keys --with-colons "$exported.$form" |
        awk -F: '$1 == "fpr" { print $10; exit }')
    [[ $signer == "$key" ]] || { echo "${exported##*/}.$form holds $signer, not $key" >&2; exit 1; }
done
cmp "$exported.asc" "$dist/repodata/repomd.xml.key"
echo "the exported key is $key"

# gpgv verifies SHA256SUMS.asc, and refuses it of SHA256SUMS with its first
# line changed; InRelease, whose text is Release; and repomd.xml.asc.
gpgv --keyring "$exported.gpg" "$dist/SHA256SUMS.asc" "$dist/SHA256SUMS"
sed '1y/0123456789abcdef/123456789abcdef0/' "$dist/SHA256SUMS" >"$scratch/SHA256SUMS.changed"
fails_saying "SHA256SUMS.asc for a changed SHA256SUMS" 'BAD signature' \
    gpgv --keyring "$exported.gpg" "$dist/SHA256SUMS.asc" "$scratch/SHA256SUMS.changed"
gpgv --keyring "$exported.gpg" --output - "$dist/InRelease" 2>/dev/null | cmp - "$dist/Release"
gpgv --keyring "$exported.gpg" "$dist/repodata/repomd.xml.asc" "$dist/repodata/repomd.xml"

# rpm -K, in an empty root, refuses each .rpm's signature before the key is
# imported and says it is OK after. Each .rpm is signed in place: its lead,
# header and payload are the built .rpm's, byte for byte.
rpmroot=$scratch/rpm-keys
mkdir "$rpmroot"
rpm --root "$rpmroot" --initdb
starts=() rpms=()
list_of starts header_starts "$dist"
list_of rpms find "$dist" -maxdepth 1 -name '*.rpm'
((${#starts[@]} == ${#rpms[@]})) || { echo "repodata/ lists ${#starts[@]} .rpm files, not ${#rpms[@]}" >&2; exit 1; }
for line in "${starts[@]}"; do
    read -r name start <<<"$line"
    fails_saying "$name with no key imported" 'SIGNATURES NOT OK|NOKEY' rpm --root "$rpmroot" -K "$dist/$name"
done
rpm --root "$rpmroot" --import "$exported.asc"
for line in "${starts[@]}"; do
    read -r name start <<<"$line"
    output=$(rpm --root "$rpmroot" -K "$dist/$name")
    [[ $output == "$dist/$name: digests signatures OK" ]] || { echo "key imported: $output" >&2; exit 1; }
    built=("$checkout"/build-*/"$name")
    [[ -f ${built[0]} ]] || { echo "no build tree of $checkout holds $name" >&2; exit 1; }
    cmp -n 96 "$dist/$name" "${built[0]}"
    cmp -i "$start" "$dist/$name" "${built[0]}"
    echo "$output; bytes 0-95 and from $start on are ${built[0]}'s"
done
