#!/usr/bin/env bash
# The install from a build and its removal, as the README and HACKING.md's
# "Installing from a build" write them, each sh block run by sh in the
# release's source tarball, unpacked and built by the README's block. First
# HACKING's two blocks: the install into /usr/local, then into a DIR made
# first, with P=DIR in place of P=/usr/local, as HACKING says; then
# /usr/local's removed, then DIR's, and DIR removed. After each install
# every file its manifest lists is there, under its P (the suite's
# install.puts_every_file_where_the_readme_says checks that list against the
# README's); after /usr/local's removal DIR's files are still there, and
# /usr/local holds what it held before, each file and folder by name; at the
# end so does the folder that held DIR. Then the README's own:
# `cmake --install build`, and its removal right after: none of the files
# the install listed is left.
#
#   tests/system/install.sh <release folder>
#
# Changes the machine while it runs: it installs into /usr/local, and
# removes all it put there; at its exit, however it ends, the files it
# installed there and the folders made since it started are removed.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
(($# == 1)) || { echo "usage: $0 <release folder>" >&2; exit 2; }
dist=$(realpath "$1")
release_facts "$dist"
tar -xzf "$dist/$project-$version.tar.gz" -C "$scratch"
unpacked=$scratch/$project-$version
manifest=$unpacked/build/install_manifest.txt
[[ ! -e /usr/local/bin/revdigits && ! -e /usr/local/bin/modsucc ]] ||
    { echo "/usr/local/bin holds revdigits or modsucc already: remove them first" >&2; exit 1; }
# What each install put in /usr/local, and the folders there before.
put_in_local=$scratch/put-in-local
find /usr/local -type d | LC_ALL=C sort >"$scratch/folders-before"
cleanup() {
    [[ ! -s $put_in_local ]] || xargs -d '\n' rm -f -- <"$put_in_local"
    find /usr/local -type d | LC_ALL=C sort | comm -13 "$scratch/folders-before" - | sort -r | xargs -r -d '\n' rmdir --
}

# tree_of <folder>...: every file and folder under them, by name.
tree_of() { find "$@" | LC_ALL=C sort; }
# as_before <listing> <folder>...: the folders hold what the listing, made by
# tree_of before, names.
as_before() {
    local now
    now=$(tree_of "${@:2}")
    [[ $now == "$1" ]] || { diff <(printf '%s\n' "$1") <(printf '%s\n' "$now") >&2; echo "${*:2}: not as before the install" >&2; exit 1; }
}
# all_there <P>: every file the last install's manifest lists is there, under P.
all_there() {
    local files=() file
    list_of files cat "$manifest"
    for file in "${files[@]}"; do
        [[ $file == "$1"/* && -f $file ]] || { echo "the install into $1 did not put $file there" >&2; exit 1; }
    done
    [[ $1 != /usr/local ]] || cat "$manifest" >>"$put_in_local"
    echo "installed into $1: ${#files[@]} files, each there"
}
# as_hacking <block> <P>: HACKING's block run by sh in the unpacked tarball, with P.
as_hacking() {
    [[ $1 == 'P=/usr/local && '* ]] || { printf '%s\n' "HACKING's block does not begin with P=/usr/local:" "$1" >&2; exit 1; }
    (cd "$unpacked" && sh -c "${1/#P=\/usr\/local /P=$2 }")
}

build_block=$(sh_block "$unpacked/README.md" 'build/revdigits')
removal_block=$(sh_block "$unpacked/README.md" 'install_manifest.txt')
install_block=$(sh_block "$unpacked/HACKING.md" 'cmake --install build --prefix')
remove_block=$(sh_block "$unpacked/HACKING.md" 'sort -r')
(cd "$unpacked" && quiet sh -c "$build_block")
holder=$scratch/prefix
mkdir "$holder"
dir=$holder/DIR
local_before=$(tree_of /usr/local)
holder_before=$(tree_of "$holder")
quiet as_hacking "$install_block" /usr/local
all_there /usr/local
mkdir "$dir"
quiet as_hacking "$install_block" "$dir"
all_there "$dir"
dir_files=$(cat "$manifest")
quiet as_hacking "$remove_block" /usr/local
as_before "$local_before" /usr/local
while IFS= read -r file; do
    [[ -f $file ]] || { echo "the removal from /usr/local removed $file" >&2; exit 1; }
done <<<"$dir_files"
quiet as_hacking "$remove_block" "$dir"
rmdir "$dir"
as_before "$holder_before" "$holder"
echo "HACKING's installs into /usr/local and $dir, each removed, left nothing of either"

(cd "$unpacked" && quiet cmake --install build)
all_there /usr/local
(cd "$unpacked" && sh -c "$removal_block")
while IFS= read -r file; do
    [[ ! -e $file ]] || { echo "the README's removal left $file" >&2; exit 1; }
done <"$manifest"
echo "the README's removal: none of the $(grep -c "" "$manifest") files it installed is left (the folders it made stay, as it says)"

