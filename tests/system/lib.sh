#!/usr/bin/env bash
# What the scripts of tests/system/ share; each sources it first. Each script
# is one scenario, run as root on Debian 12 from anywhere, with the release
# folder it checks (dist/<version>/, as packaging/release.cmake leaves it) as
# its argument; its header says what it needs and what of the machine it
# changes, and puts back.
#
# Sourcing this sets the shell's options, `checkout` (the project's checkout,
# which holds the scripts), `project` and `scratch`, a folder of the script's
# own. At exit, however the script ends, its function `cleanup`, if it has
# one, undoes what it changed on the machine; then the gpg-agents of the keys
# made by throwaway_key are stopped and the scratch folder is removed.
set -euo pipefail
# shellcheck disable=SC2034 # the scripts use them
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck disable=SC2034
project=revdigits-modsucc
# The packages must be reproducible with nothing set by the caller.
unset SOURCE_DATE_EPOCH
scratch=$(mktemp -d)
chmod 0755 "$scratch"
on_exit() {
    local status=$? keyring
    if declare -F cleanup >/dev/null; then cleanup || status=1; fi
    for keyring in "$scratch"/gnupg-*; do
        [[ ! -d $keyring ]] || gpgconf --homedir "$keyring" --kill all 2>/dev/null || true
    done
    rm -rf --one-file-system "$scratch"
    exit "$status"
}
trap on_exit EXIT

# fails_saying <what> <reason> <command>...: the command must fail, and say
# <reason> (an extended regular expression) in its output; the line that
# says it is shown. This is the one way these scripts say "must fail".
fails_saying() {
    local output
    if output=$("${@:3}" 2>&1); then
        printf '%s\n' "$output" >&2
        echo "took $1: ${*:3}" >&2
        exit 1
    fi
    grep -qE -- "$2" <<<"$output" || { printf '%s\n' "$output" >&2; echo "refused $1, but not saying $2" >&2; exit 1; }
    echo "refused $1: $(grep -m1 -E -- "$2" <<<"$output" | sed 's/^ *//')"
}
# Its own cases, run wherever this is sourced, each in a subshell (where its
# stop ends the subshell alone): a command that passes, saying the reason,
# and one that fails saying something else, must each be taken as a failed
# check; one that fails saying the reason, as a refusal shown.
if (fails_saying "a command that passes" 'expected' echo expected) >/dev/null 2>&1 ||
    (fails_saying "a failure saying another thing" 'expected' sh -c 'echo other; exit 1') >/dev/null 2>&1 ||
    [[ $(fails_saying "a failure saying it" 'exp.cted' sh -c 'echo "  it: expected"; exit 1') != \
        "refused a failure saying it: it: expected" ]]; then
    echo "${BASH_SOURCE[0]}: fails_saying does not refuse a command that passes, or that fails saying another thing, or show what it said" >&2
    exit 1
fi

# quiet <command>...: the command, its output shown only if it fails.
quiet() {
    local output status
    output=$("$@" 2>&1) && return
    status=$?
    printf '%s\n' "$output" >&2
    return "$status"
}

# list_of <name> <command>...: the lines the command writes, into the array
# <name>. An empty list stops, so that no check passes having checked
# nothing.
list_of() {
    local list
    list=$("${@:2}") || true
    [[ -n $list ]] || { echo "no $1 found by: ${*:2}" >&2; exit 1; }
    mapfile -t "$1" <<<"$list"
}

# all_ran <JUnit file>...: every test in each of ctest's reports ran. ctest
# counts a skipped test as passed, so a package test skipped because a tool
# is missing would pass unseen in its summary.
all_ran() {
    local report
    for report; do
        grep -q '<testcase ' "$report" || { echo "no test ran, by $report" >&2; exit 1; }
        if grep -E '<testcase .*status="(notrun|disabled)"' "$report" >&2; then
            echo "those tests did not run (in $report)" >&2
            exit 1
        fi
    done
}

# sh_block <file> <text>: the one ```sh block of the Markdown file that holds
# <text>. block <file> <language> <text>: the same of a ```<language> block.
sh_block() { block "$1" sh "$2"; }
block() {
    awk -v fence="\`\`\`$2" -v text="$3" '
        $0 == fence { block = ""; on = 1; next }
        on && /^```$/ { if (index(block, text)) { printf "%s", block; n++ } on = 0; next }
        on { block = block $0 "\n" }
        END { exit n != 1 }' "$1" || { echo "$1 has not one $2 block holding: $3" >&2; exit 1; }
}

# start <name> <command>...: the command run in the background, its output
# kept; finish waits for every command started, prints each one's output in
# the order they started, and stops naming those that failed. Builds run side
# by side, as the release makes its targets (packaging/release.cmake says
# why), and so do the clients, each in a root of its own.
started=() pids=()
start() {
    "${@:2}" >"$scratch/job-$1.log" 2>&1 &
    pids+=("$!") started+=("$1")
}
finish() {
    local i status failed=()
    for i in "${!started[@]}"; do
        status=0
        wait "${pids[i]}" || status=$?
        printf '\n--- %s: exit status %d (at %d s)\n' "${started[i]}" "$status" "$SECONDS"
        cat "$scratch/job-${started[i]}.log"
        ((status == 0)) || failed+=("${started[i]}")
    done
    started=() pids=()
    ((${#failed[@]} == 0)) || { echo "these failed: ${failed[*]}" >&2; exit 1; }
}

# release_facts <release folder>: what packaging/changelog.cmake reads from
# the CHANGELOG.md of the release's source tarball: `version`, `date`, and
# `versions`, every release it holds, newest first. The folder is named for
# its version.
release_facts() {
    local folder=${1%/} named here facts
    named=${folder##*/}
    here=$(mktemp -d "$scratch/facts.XXXXXX")
    tar -xzOf "$folder/$project-$named.tar.gz" "$project-$named/CHANGELOG.md" >"$here/CHANGELOG.md"
    facts=$here/facts.cmake
    cmake -DCHANGELOG="$here/CHANGELOG.md" -DFACTS="$facts" -P "$checkout/packaging/changelog.cmake"
    # shellcheck disable=SC2016 # CMake's variables, for cmake
    printf '%s\n' 'cmake_minimum_required(VERSION 3.20...3.25)' "include($facts)" 'execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${release_version}")' \
        'execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${release_date}")' \
        'string(REPLACE ";" " " versions "${release_versions}")' \
        'execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${versions}")' >"$here/print.cmake"
    { read -r version; read -r date; read -ra versions; } < <(cmake -P "$here/print.cmake")
    [[ $version == "$named" && -n $date && ${#versions[@]} -gt 0 ]] ||
        { echo "$folder: its CHANGELOG.md gives version \"$version\", date \"$date\"" >&2; exit 1; }
}

# throwaway_key <keyring> <name> [<expiry>]: a signing key made by GnuPG in a
# new, empty keyring, with no passphrase; prints its fingerprint. It is
# dated 60 days ago, so that it can sign metadata as of a date past its
# Valid-Until, and expires <expiry> after that date (Expire-Date's form:
# 1y without it, which outlives the 30 days the release asks of a key).
throwaway_key() {
    mkdir -m 0700 "$1"
    printf '%s\n' %no-protection 'Key-Type: eddsa' 'Key-Curve: ed25519' 'Key-Usage: sign' "Name-Real: $2" \
        'Name-Email: ci@example.invalid' "Creation-Date: $(date -u -d '60 days ago' +%Y%m%dT%H%M%S)" \
        "Expire-Date: ${3:-1y}" %commit | gpg --homedir "$1" --batch --quiet --gen-key
    gpg --homedir "$1" --with-colons --list-secret-keys 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }'
}

# public_key <keyring> <fingerprint> <folder>: the key's public half in
# <folder>, made if need be, as <FINGERPRINT>.asc, as packaging/keys/ holds
# a key.
public_key() {
    mkdir -p "$3"
    gpg --homedir "$1" --batch --armor --export "$2" >"$3/$2.asc"
}

# header_starts <release folder>: each .rpm's name and where its header
# starts, as createrepo_c records it in repodata/. A signed .rpm is the
# built one but for its signature header, bytes 96 to that start
# (packaging/repository.cmake).
header_starts() {
    zcat "$1"/repodata/*-primary.xml.gz | awk -F'"' '/<location href=/ { name = $2 } /<rpm:header-range / { print name, $2 }'
}

# same_but_signatures <release folder> <rebuilt release folder>: a release
# made again without a key is the release but for what signing changes, and
# this is the one place that says what that is: the same files but the
# signatures, the exported key and the build record (which names its date
# and machine); each .rpm the release's but for its signature
# header; Release the release's but for its Date and Valid-Until, which are
# when it was made; repodata/, whose names hold the signed .rpm files' sums,
# what createrepo_c makes again of the release's .rpm files, but
# repomd.xml, which holds when it was made (its data files, which it lists,
# are compared); every other file, the keyring packages among them (the
# rebuild is given the release's folder of keys, RELEASE_KEYS for a
# rehearsal), and SHA256SUMS's lines but the .rpm files', the same bytes.
same_but_signatures() {
    local release=${1%/} rebuilt=${2%/} name start same=0 epoch
    local signatures=(SHA256SUMS.asc InRelease repodata/repomd.xml.asc repodata/repomd.xml.key
        "$project-archive-keyring.gpg" "$project-archive-keyring.asc")
    # differs <file>: diffoscope's report of how the rebuild's file differs, then a stop.
    differs() { diffoscope "$release/$1" "$rebuilt/$1" || true; echo "the rebuild's $1 is not the release's" >&2; exit 1; }
    listing() { (cd "$1" && find . -type f ! -path './repodata/*' ! -name '*.buildinfo' | LC_ALL=C sort); }
    diff <(listing "$release") <({ listing "$rebuilt"; printf './%s\n' "${signatures[@]}"; } |
        grep -v '^\./repodata/' | LC_ALL=C sort)
    diff <(grep -v '\.rpm$' "$release/SHA256SUMS") <(grep -v '\.rpm$' "$rebuilt/SHA256SUMS")
    while IFS= read -r name; do
        name=${name#./}
        case $name in
        *.rpm)
            start=$(header_starts "$release" | awk -v name="$name" '$1 == name { print $2 }')
            [[ -n $start ]] || { echo "repodata/ does not list $name" >&2; exit 1; }
            { cmp -s -n 96 "$release/$name" "$rebuilt/$name" && cmp -s -i "$start" "$release/$name" "$rebuilt/$name"; } ||
                differs "$name" ;;
        SHA256SUMS) ;;
        Release)
            diff <(grep -vE '^(Date|Valid-Until): ' "$release/Release") <(grep -vE '^(Date|Valid-Until): ' "$rebuilt/Release") ||
                differs Release ;;
        *) cmp -s "$release/$name" "$rebuilt/$name" || differs "$name" ;;
        esac
        ((++same))
    done < <(listing "$rebuilt")
    epoch=$(sed -n 's/^ SOURCE_DATE_EPOCH="\([0-9]*\)"$/\1/p' "$release/${project}_${release##*/}.buildinfo")
    rm -rf "$scratch/remade" && mkdir "$scratch/remade"
    cp "$release"/*.rpm "$scratch/remade/"
    quiet cmake -DREPOSITORY="$scratch/remade" -DEPOCH="$epoch" -P "$checkout/packaging/repository.cmake"
    diff -r -x repomd.xml -x repomd.xml.asc -x repomd.xml.key "$release/repodata" "$scratch/remade/repodata"
    echo "$rebuilt: the release's but for its signatures: $same files the same bytes (the .rpm files but" \
        "their signature headers), repodata/ what createrepo_c makes of the release's .rpm files"
}

# rebuilt_as_released <release folder> <source tree> <command>...: the
# release made again by <command>, run in <source tree> without a key, ends
# saying it is unsigned, and is the release but for its signatures.
rebuilt_as_released() {
    local release=${1%/} tree=$2 log=$scratch/rebuild.log last
    (cd "$tree" && "${@:3}") >"$log" 2>&1 || { tail -40 "$log" >&2; exit 1; }
    last=$(tail -n 1 "$log")
    [[ $last == "This release is UNSIGNED: "* ]] ||
        { echo "the rebuild in $tree does not end saying it is unsigned, but: $last" >&2; exit 1; }
    same_but_signatures "$release" "$tree/dist/${release##*/}"
}
