#!/usr/bin/env bash
# The next two releases, rehearsed as a maintainer makes them (HACKING.md's
# "From a change to a release"), in a clone, and every client upgraded
# through them. The release given is tagged, as it is once published; a new
# heading goes on top of CHANGELOG.md (the next patch version, dated today in
# UTC, one item) and is committed; the release command makes it, every
# target and its packages tested, and it is tagged as its last line says.
# Then the one after it, where CHANGELOG.md already holds a release more, is
# made the same way but untested (-DTEST=OFF). Before the first, a tag of the
# new version on another commit, a key the keyring does not hold, and a key
# that expires within the metadata's 30 days, each stop the release before
# anything is built. The two releases change the
# signing key, as HACKING.md's "Changing the signing key" says: a new key is
# made, the next release is signed by the old key and the new, its folder of
# keys holding both, and the one after it by the new key alone, its folder
# holding the new key alone. Then a third, as one who kept the old key would
# make it: signed by the old key alone, its keyring holding it alone, also
# untested. Last, tests/system/clients.sh installs the given release and
# upgrades through the next two, each client set up once, as the README
# says, with the old key; and each refuses the third (RETIRED).
#
#   RELEASE_SIGNING_KEY=<fingerprint> GNUPGHOME=<keyring> RELEASE_KEYS=<folder> tests/system/rehearsal.sh <release folder>
#
# The key is the one that signed the release, the folder that release's
# folder of keys, which holds it alone. The releases are made under umask 077, as the given one may
# have been: a mode taken from the umask shows in what the suite checks.
# Changes the machine as tests/system/clients.sh does, while it runs.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
(($# == 1)) || { echo "usage: RELEASE_SIGNING_KEY=<fingerprint> GNUPGHOME=<keyring> $0 <release folder>" >&2; exit 2; }
[[ -n ${RELEASE_SIGNING_KEY-} && -n ${GNUPGHOME-} && -d ${RELEASE_KEYS-} ]] ||
    { echo "$0: RELEASE_SIGNING_KEY, GNUPGHOME and RELEASE_KEYS name the key that signed the release" >&2; exit 2; }
dist=$(realpath "$1")
release_facts "$dist"
commit=$(tar -xzOf "$dist/$project-$version.tar.gz" "$project-$version/COMMIT")
today=$(date -u +%F)
rehearsal=$scratch/rehearsal
git clone --quiet --no-hardlinks "$checkout" "$rehearsal"
# in_clone git <argument>...: git, in the clone, as its committer.
in_clone() { git -C "$rehearsal" -c user.name="CI rehearsal" -c user.email=ci@example.invalid "${@:2}"; }
in_clone git tag -a "v$version" -m "$project $version" "$commit"

# next_heading <version>: CHANGELOG.md with a heading of that version, dated
# today, on top, committed.
next_heading() {
    awk -v heading="## $1 ($today)" '
        !done && /^## / { print heading "\n\n- A rehearsal of the next release.\n"; done = 1 }
        { print }' "$rehearsal/CHANGELOG.md" >"$scratch/CHANGELOG.md"
    mv "$scratch/CHANGELOG.md" "$rehearsal/CHANGELOG.md"
    in_clone git commit --quiet -am "Release $1"
}
# release <argument>...: the release command, in the clone.
release() { (cd "$rehearsal" && umask 077 && cmake "$@" -P packaging/release.cmake); }
# nothing_built <what>: the refused release left no build tree and no dist/.
nothing_built() {
    local built
    built=$(find "$rehearsal" -maxdepth 1 \( -name 'build-*' ! -name build-dist -o -name dist \))
    [[ -z $built ]] || { echo "$1, refused, built: $built" >&2; exit 1; }
}
# tag_as_told <log> <version>: the release's SHA256SUMS holds, and the tag its
# last line gives is made.
tag_as_told() {
    local last
    (cd "$rehearsal/dist/$2" && sha256sum --strict --quiet -c SHA256SUMS)
    last=$(tail -n 1 "$scratch/$1")
    [[ $last == "Once it is published, tag it: git tag -a v"* ]] ||
        { echo "the release does not end with the tag to make, but: $last" >&2; exit 1; }
    eval "in_clone ${last#Once it is published, tag it: }"
}

# The old key and a new one, in a keyring of the rehearsal's own, and a
# folder of keys for each release: both keys, then the new one alone.
old_key=$RELEASE_SIGNING_KEY
new_key=$(throwaway_key "$scratch/gnupg-new" "revdigits-modsucc CI release key, the next")
mkdir -m 0700 "$scratch/gnupg-rehearsal"
for key in "$old_key:$GNUPGHOME" "$new_key:$scratch/gnupg-new"; do
    gpg --homedir "${key#*:}" --batch --export-secret-keys "${key%%:*}" |
        gpg --homedir "$scratch/gnupg-rehearsal" --batch --quiet --import
    public_key "${key#*:}" "${key%%:*}" "$scratch/keys-both"
done
public_key "$scratch/gnupg-new" "$new_key" "$scratch/keys-new"
first_keys=$RELEASE_KEYS
export GNUPGHOME=$scratch/gnupg-rehearsal
export RELEASE_SIGNING_KEY="$old_key $new_key" RELEASE_KEYS=$scratch/keys-both

IFS=. read -r major minor patch <<<"$version"
next=$major.$minor.$((patch + 1)) after=$major.$minor.$((patch + 2))
next_heading "$next"
in_clone git tag -a "v$next" -m elsewhere "$commit"
fails_saying "a tag v$next of another commit" "The tag v$next names $commit" release
nothing_built "a tag v$next of another commit"
in_clone git tag -d "v$next" >/dev/null
other_key=$(throwaway_key "$scratch/gnupg-other" "a key the keyring does not hold")
RELEASE_SIGNING_KEY=$other_key fails_saying "RELEASE_SIGNING_KEY=$other_key, not in the keyring" \
    "names $other_key, which is not a secret key in $GNUPGHOME" release
nothing_built "a key not in the keyring"
# A key that expires in 10 days, before the 30 days of the metadata it would
# sign: in the keyring and in a folder of keys of its own, and refused,
# naming the day it expires.
short_key=$(throwaway_key "$scratch/gnupg-short" "a key that expires in 10 days" 70d)
gpg --homedir "$scratch/gnupg-short" --batch --export-secret-keys "$short_key" | gpg --batch --quiet --import
public_key "$scratch/gnupg-short" "$short_key" "$scratch/keys-short"
expires=$(gpg --with-colons --list-keys "$short_key" | awk -F: '$1 == "pub" { print $7 }')
expires=$(date -u -d "@$expires" '+%Y-%m-%d %H:%M UTC')
RELEASE_SIGNING_KEY=$short_key RELEASE_KEYS=$scratch/keys-short fails_saying "a key that expires on $expires" \
    "names $short_key, which expires on $expires, before the metadata it would sign expires" release
nothing_built "a key that expires before the metadata"

release >"$scratch/next.log" 2>&1 || { cat "$scratch/next.log" >&2; exit 1; }
# Each target's workflow, as the release's ctest reports it: every test of
# every target, its packages' among them, ran.
grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$scratch/next.log"
all_ran "$rehearsal"/build-*/junit.xml "$rehearsal"/build-*/junit-packages.xml
tag_as_told next.log "$next"
grep -qxF "Signed with $old_key and $new_key: InRelease, repodata/repomd.xml.asc and SHA256SUMS.asc; each .rpm with $old_key." \
    "$scratch/next.log" || { echo "release $next does not say it is signed by $old_key and $new_key" >&2; exit 1; }
echo "release $next, of $(in_clone git rev-parse HEAD): every test of every target ran; signed by $old_key and $new_key; tagged v$next"

next_heading "$after"
export RELEASE_SIGNING_KEY=$new_key RELEASE_KEYS=$scratch/keys-new
release -DTEST=OFF >"$scratch/after.log" 2>&1 || { cat "$scratch/after.log" >&2; exit 1; }
tag_as_told after.log "$after"
grep -qxF "Signed with $new_key: InRelease, repodata/repomd.xml.asc and SHA256SUMS.asc; each .rpm with $new_key." \
    "$scratch/after.log" || { echo "release $after does not say it is signed by $new_key alone" >&2; exit 1; }
echo "release $after, of $(in_clone git rev-parse HEAD), where CHANGELOG.md held $((${#versions[@]} + 1)) releases; signed by $new_key; tagged v$after"

retired=$major.$minor.$((patch + 3))
next_heading "$retired"
RELEASE_SIGNING_KEY=$old_key RELEASE_KEYS=$first_keys release -DTEST=OFF >"$scratch/retired.log" 2>&1 ||
    { cat "$scratch/retired.log" >&2; exit 1; }
tag_as_told retired.log "$retired"
echo "release $retired, signed by the retired key $old_key alone; tagged v$retired"

RELEASE_KEYS=$first_keys RETIRED=$rehearsal/dist/$retired \
    "$checkout/tests/system/clients.sh" "$dist" "$rehearsal/dist/$next" "$rehearsal/dist/$after"
