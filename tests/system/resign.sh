#!/usr/bin/env bash
# The published folder signed again (packaging/repository.cmake's RESIGN),
# on copies of the release. A copy that is not the release SHA256SUMS.asc
# signed is refused, naming each file at fault, and keeps every byte, name,
# mode and time it had: a replaced, missing or stray package, and sums
# rewritten to match a replaced package, with the old signature or another
# key's. The release itself is signed again, under umask 077, while a client
# polls it: InRelease, Release, repomd.xml and its signature are never
# missing; after it, everything but those four is the same bytes, each file
# 0644, the new signatures hold, repomd.xml's revision has risen and
# Release keeps its Origin, Label, Suite and Codename. Last, HACKING.md's
# publishing block puts the release, then the next, at an address that a
# client polls meanwhile, which never lacks those files either.
#
#   RELEASE_SIGNING_KEY=<fingerprint> GNUPGHOME=<keyring> RELEASE_KEYS=<folder> tests/system/resign.sh <release folder>
#
# The key is the one that signed the release, the folder that release's
# folder of keys. Changes nothing on the machine.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
(($# == 1)) || { echo "usage: RELEASE_SIGNING_KEY=<fingerprint> GNUPGHOME=<keyring> RELEASE_KEYS=<folder> $0 <release folder>" >&2; exit 2; }
[[ -n ${RELEASE_SIGNING_KEY-} && -n ${GNUPGHOME-} && -d ${RELEASE_KEYS-} ]] ||
    { echo "$0: RELEASE_SIGNING_KEY, GNUPGHOME and RELEASE_KEYS name the key that signed the release" >&2; exit 2; }
dist=$(realpath "$1")

resign() { cmake -DRESIGN="$1" -P "$checkout/packaging/repository.cmake"; }
# state <folder>: every path of the folder with its type, mode, size and
# time, then every file's sum.
state() {
    (cd "$1" && find . -printf '%p %y %m %s %T@\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort)
}
# regex <text>: the text as an extended regular expression that matches it alone.
# shellcheck disable=SC2001 # ${//} cannot put the character it matched back
regex() { sed 's/[.[*^$+?(){}|\\]/\\&/g' <<<"$1"; }

# named <folder> <pattern>: the names of the folder's files that match, sorted.
named() { find "$1" -maxdepth 1 -name "$2" -printf '%f\n' | LC_ALL=C sort; }
debs=() rpms=()
list_of debs named "$dist" "*.deb"
list_of rpms named "$dist" "*.rpm"
((${#debs[@]} >= 2)) || { echo "$dist holds one .deb, not two or more" >&2; exit 1; }
deb=${debs[0]} other_deb=${debs[1]} rpm=${rpms[0]}
stray=$project-99.0-1.x86_64.rpm
other_keyring=$scratch/gnupg-other
other_key=$(throwaway_key "$other_keyring" "a key not in the folder of keys")

# refused <what> <line> <edit>...: a copy of the release, changed by the
# edit (commands run in the copy), is refused, saying the whole line (after
# its indent), and is as it was before.
refused() {
    local copy=$scratch/refused before
    rm -rf "$copy" && cp -a "$dist" "$copy"
    (cd "$copy" && for edit in "${@:3}"; do $edit; done)
    before=$(state "$copy")
    fails_saying "$1" "^  $(regex "$2")\$" resign "$copy"
    diff <(echo "$before") <(state "$copy") || { echo "$1: refused, but the folder changed" >&2; exit 1; }
}
# The edits, each in the copy's folder.
replace_deb() { cp "$other_deb" "$deb"; }
remove_rpm() { rm "$rpm"; }
stray_rpm() { cp "$rpm" "$stray"; }
stray_deb_in_a_folder() { mkdir pool && cp "$deb" pool/; }
rewrite_sums() { { grep -v "  $deb\$" SHA256SUMS; sha256sum "$deb"; } >sums && mv sums SHA256SUMS; }
sign_sums_by_another_key() {
    gpg --homedir "$other_keyring" --batch --yes --local-user "$other_key" --armor --detach-sign --output SHA256SUMS.asc SHA256SUMS
}
unsigned="SHA256SUMS.asc: no good signature of SHA256SUMS by a key of $(realpath "$RELEASE_KEYS"):"
refused "a replaced .deb" "$deb: its SHA-256 is not the one SHA256SUMS gives" replace_deb
refused "a missing .rpm" "$rpm: listed in SHA256SUMS, but not there" remove_rpm
refused "a stray .rpm" "$stray: not listed in SHA256SUMS" stray_rpm
refused "a stray .deb in a folder" "pool/$deb: not listed in SHA256SUMS" stray_deb_in_a_folder
refused "sums rewritten for a replaced .deb" "$unsigned" replace_deb rewrite_sums
refused "sums rewritten for a replaced .deb, signed by another key" "$unsigned" replace_deb rewrite_sums sign_sums_by_another_key

# polled <folder> <command>...: the command, run in the background while a
# client polls the folder, must succeed, and no sample find a file missing
# or empty that a client reads first. Each sample looks at every one of
# them, from the command's start until after it has ended; a bound on the
# samples and the time stops a command that never ends.
read_first=(InRelease Release repodata/repomd.xml repodata/repomd.xml.asc)
polled() {
    local folder=$1 samples=0 ended='' missing=() file pid deadline=$((SECONDS + 300))
    rm -f "$scratch/polled.status"
    (status=0 && { "${@:2}" >"$scratch/polled.log" 2>&1 || status=$?; } && echo "$status" >"$scratch/polled.status") &
    pid=$!
    while ((samples < 10000000 && SECONDS < deadline)); do
        [[ ! -e $scratch/polled.status ]] || ended=yes
        for file in "${read_first[@]}"; do
            [[ -s $folder/$file ]] || missing+=("$file (sample $samples)")
        done
        ((++samples))
        [[ -z $ended ]] || break
    done
    wait "$pid"
    cat "$scratch/polled.log"
    [[ -n $ended ]] || { echo "${*:2} had not ended after $samples samples" >&2; exit 1; }
    [[ $(<"$scratch/polled.status") == 0 ]] || { echo "${*:2} failed" >&2; exit 1; }
    if ((${#missing[@]})); then
        echo "a client polling $folder while ${*:2} ran found missing or empty, in ${#missing[@]} looks of" \
            "$samples samples: ${missing[*]:0:8}" >&2
        exit 1
    fi
    echo "polled $folder $samples times while ${*:2} ran: never missing ${read_first[*]}"
}
umasked() { umask 077 && "$@"; }

# The release signed again under umask 077, once the clock has passed
# repomd.xml's revision (the time it was made, in seconds), while a client
# polls it.
folder=$scratch/signed
cp -a "$dist" "$folder"
revision() { sed -n 's|.*<revision>\([0-9]*\)</revision>.*|\1|p' "$1/repodata/repomd.xml"; }
fields() { grep -E '^(Origin|Label|Suite|Codename): ' "$1/Release"; }
old_revision=$(revision "$folder")
if [[ -z $old_revision ]] || ((old_revision > $(date +%s) + 1)); then
    echo "$dist: repomd.xml's revision \"$old_revision\" is not a time up to now" >&2
    exit 1
fi
while ((old_revision >= $(date +%s))); do sleep 0.1; done
polled "$folder" umasked resign "$folder"
diff -r -x InRelease -x Release -x repomd.xml -x repomd.xml.asc "$dist" "$folder"
modes=$(find "$folder" \( -type f ! -perm 0644 \) -o \( -type d ! -perm 0755 \))
[[ -z $modes ]] || { echo "signed again under umask 077, with another mode than 0644 or 0755: $modes" >&2; exit 1; }
keyring=$folder/$project-archive-keyring.gpg
gpgv --keyring "$keyring" --output - "$folder/InRelease" 2>/dev/null | cmp - "$folder/Release"
gpgv --keyring "$keyring" "$folder/repodata/repomd.xml.asc" "$folder/repodata/repomd.xml"
! cmp -s "$dist/InRelease" "$folder/InRelease" || { echo "InRelease, signed again, is the release's" >&2; exit 1; }
new_revision=$(revision "$folder")
((new_revision > old_revision)) || { echo "repomd.xml's revision went from $old_revision to $new_revision" >&2; exit 1; }
named_by=()
list_of named_by fields "$dist"
((${#named_by[@]} == 4)) || { echo "$dist/Release has not one Origin, Label, Suite and Codename each: ${named_by[*]}" >&2; exit 1; }
diff <(fields "$dist") <(fields "$folder") || { echo "Release, signed again, names the repository otherwise" >&2; exit 1; }
echo "signed again: every file but ${read_first[*]} the same bytes, every file 0644; repomd.xml's revision" \
    "$old_revision, then $new_revision; Release's ${named_by[*]} kept"

# HACKING.md's publishing block, at an address in the scratch folder: the
# release published, then the copy signed again as the next release, while
# a client polls the address, which then serves the next.
www=$scratch/www
publishing=$(sh_block "$checkout/HACKING.md" 'W=/srv/www/')
publishing=${publishing//\/srv\/www\//$www/}
[[ $publishing == *'<version>'* && $publishing != *'/srv/www'* ]] ||
    { echo "HACKING.md's publishing block names no <version>, or /srv/www/ elsewhere than in W: $publishing" >&2; exit 1; }
mkdir -p "$scratch/publisher/dist"
cp -a "$dist" "$scratch/publisher/dist/first"
cp -a "$folder" "$scratch/publisher/dist/next"
publish() { (cd "$scratch/publisher" && sh -eu -c "${publishing//<version>/$1}"); }
publish first
cmp "$www/$project/InRelease" "$dist/InRelease"
polled "$www/$project" publish next
cmp "$www/$project/InRelease" "$folder/InRelease"
echo "HACKING.md's publishing block: $www/$project served the release, then the next, never without its metadata"
