#!/usr/bin/env bash
# The releases published as a user reaches them, over HTTP, and every client
# upgraded through them: each installs the first, then, for each later one,
# refuses three copies of it and keeps what it has, and upgrades to it; at
# the end it removes the package. The copies: tampered/, a byte of each
# package changed; forged/, its InRelease and repomd.xml.asc made by a key no
# client trusts, and the key files beside it replaced by that key; altered/,
# its InRelease and repomd.xml changed after they were signed. apt, dnf and
# zypper are each set up by the README's "Install a release" blocks, run as
# written (as_written): the key file fetched from the server and shown, its
# fingerprints compared with the folder of keys (RELEASE_KEYS, standing in
# for packaging/keys/), installed where the README puts it; then apt-get on
# this machine, from the README's source line in a folder of apt's
# configuration of its own (unattended-upgrades' file of the README read by
# unattended-upgrade and the update before it alone), dnf in an installroot, from the README's .repo
# file, and zypper in a root, the key imported and the repository added as
# the README's lines say; each installs the keyring package with the
# programs, and upgrades both (apt by the README's line, then by
# unattended-upgrades, told of the repository by the README's file). rpm
# alone, which has no repository, installs from the files, the key
# imported. After each install every file is the package's, byte for byte,
# the programs run, the manual pages name its version and date, and its
# changelog holds every release that the release's CHANGELOG.md holds;
# after removal nothing of it is left. At the end of the releases, each
# client is served, where it reads them: metadata of a key that has
# expired; the release before the last again, which dnf's distro-sync and
# zypper's dist-upgrade take, keyring package and all, as TRUST.md says;
# the last release with a signed package of another name, base 99, which
# no client installs; and RETIRED. apt, once set up, fails its update, by
# the README's lines, when another of its repositories does not answer.
# Beside the clients, the README's check of a downloaded package, and its
# table's commands for each client, refuse an attacker's keyring packages
# (download).
#
#   RELEASE_KEYS=<folder> [RETIRED=<release folder>] tests/system/clients.sh <release folder> <later release folder>...
#
# The folder holds the public keys that sign the first release, as
# packaging/keys/ would. Each folder is as packaging/release.cmake leaves
# it, oldest first, signed by a key the release before it carries. RETIRED
# is a later release signed by a key the last one no longer holds: served
# where the clients read the releases, at the end, each client refuses it,
# apt as it is, dnf, zypper and rpm once TRUST.md's lines for the end of a
# change of keys have removed the retired key (and each takes it before).
# Each refused copy of a release is served at an address of its own and
# then where the client read the release before it, and refused there by
# the README's own upgrade line.
#
# Changes the machine while it runs, and puts it back at its end: apt
# installs the package on this machine, from a source entry,
# keyring and lists of its own, which it removes with the package (its
# keyring where the README puts it, /usr/share/keyrings/); a static
# HTTP server listens on 127.0.0.1, on a port the kernel gives it.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
if (($# < 2)) || [[ ! -d ${RELEASE_KEYS-} ]]; then
    echo "usage: RELEASE_KEYS=<folder> $0 <release folder> <later release folder>..." >&2
    exit 2
fi
releases=("${@%/}")
keyring_package=$project-archive-keyring

# What the tests read of the README's lines: apt's source line, and the
# keyring it names; dnf's .repo file, and where it reads the key; zypper's
# addrepo and the key it imports; the packages each installs; and the
# commands of its table of downloaded packages.
readme=$checkout/README.md trust=$checkout/TRUST.md
# readme_line <block's text> <sed expression>: what the expression prints
# of the README's sh block holding the text, which must be something.
readme_line() {
    local block line
    block=$(sh_block "$readme" "$1")
    line=$(sed -n "$2" <<<"$block")
    [[ -n $line ]] || { echo "$readme: its sh block holding \"$1\" has no line for: $2" >&2; exit 1; }
    echo "$line"
}
apt_line=$(readme_line 'signed-by=' "s/^echo '\(deb .*\)' >.*/\1/p")
apt_keyring=${apt_line#*signed-by=} apt_keyring=${apt_keyring%%]*}
words=$(readme_line 'signed-by=' 's/^apt-get update .*&& apt-get install -y //p') && read -ra apt_packages <<<"$words"
words=$(readme_line 'dnf install' 's/^dnf install //p') && read -ra dnf_packages <<<"$words"
dnf_file=$(block "$readme" ini 'baseurl=<url>/')
dnf_key=$(sed -n 's|^gpgkey=file://||p' <<<"$dnf_file")
words=$(readme_line 'zypper addrepo' 's|^zypper addrepo ||p') && read -ra zypper_add <<<"$words"
words=$(readme_line 'zypper addrepo' 's/^zypper install //p') && read -ra zypper_packages <<<"$words"
zypper_key=$(readme_line 'zypper addrepo' 's/^rpm --import //p')
[[ $apt_keyring == /* && $dnf_key == /* && $zypper_key == /* && ${zypper_add[*]} == *'<url>/ '* ]] ||
    { echo "$readme: no keyring in apt's line ($apt_keyring), key in dnf's file ($dnf_key), or zypper's" >&2; exit 1; }
# as_written <document> <block's text> [<line>]: the document's sh block
# holding the text (its lines matching the extended regular expression
# <line>, without it all of them), run as written (run_as_written).
as_written() {
    local block
    block=$(sh_block "$1" "$2") || exit 1
    [[ -z ${3-} ]] || block=$(grep -E -- "$3" <<<"$block") ||
        { echo "$1: its sh block holding \"$2\" has no line matching: $3" >&2; exit 1; }
    run_as_written "$block"
}
# table_command <for> <command's start>: the one command that starts so in
# the README's table of downloaded packages, in its one row for <for>.
table_command() {
    local commands command
    commands=$(awk -F'|' -v name="$1" '/^\|/ { f = $3; gsub(/^ +| +$/, "", f); if (f == name) { print $4; n++ } }
        END { exit n != 1 }' "$readme") || { echo "$readme has not one table row for: $1" >&2; exit 1; }
    # shellcheck disable=SC2016 # Markdown's backquotes
    commands=$(grep -o '`[^`]*`' <<<"$commands" | tr -d '`') || true
    command=$(awk -v start="$2" 'index($0, start) == 1' <<<"$commands")
    [[ -n $command && $command != *$'\n'* ]] ||
        { echo "$readme: its table row for $1 has not one command starting: $2" >&2; exit 1; }
    echo "$command"
}
deb_install=$(table_command 'Debian and Ubuntu' 'apt-get install ')
dnf_import=$(table_command 'Fedora, RHEL and its rebuilds' 'rpm --import ')
dnf_install=$(table_command 'Fedora, RHEL and its rebuilds' 'dnf install ')
zypper_import=$(table_command openSUSE 'rpm --import ')
zypper_install=$(table_command openSUSE 'zypper install ')
rpm_check=$(table_command 'any system with rpm alone' 'rpm -K ')
rpm_install=$(table_command 'any system with rpm alone' 'rpm -i ')
# on_package <command> <package>: the table's command run as written, the
# package copied into the client's folder and <package> its name.
on_package() {
    local folder=$scratch/in-$client
    mkdir -p "$folder" && cp "$2" "$folder/"
    run_as_written "${1//<package>/${2##*/}}"
}
# run_as_written <lines>: the lines run by bash as the client's user runs
# them, going on after a line that fails, in a folder of the client's own,
# with <url> the address the client reads, <host> its host and
# <FINGERPRINT> the retired key's. apt's /etc/apt/ is etc_apt, which
# APT_CONFIG names to every apt-get here; for the other clients each path
# under /etc/ and /var/ is their root's, and rpm, dnf and zypper are the
# client's commands in it.
run_as_written() {
    local block=$1
    block=${block//<url>/$url/$client/current} block=${block//<host>/127.0.0.1} block=${block//<FINGERPRINT>/$retired_key}
    if [[ $client == apt ]]; then
        block=${block//\/etc\/apt\//$etc_apt/}
    elif [[ -n ${root-} ]]; then
        block=${block// \/etc\// $root/etc/} block=${block// \/var\// $root/var/}
        block="$(declare -p project root dnf zypper 2>/dev/null || true); $(declare -f rpm_in dnf_in zypper_in)
            rpm() { rpm_in \"\$@\"; }; dnf() { dnf_in \"\$@\"; }; zypper() { zypper_in \"\$@\"; }
            $block"
    fi
    mkdir -p "$scratch/in-$client"
    (cd "$scratch/in-$client" && bash -c "$block")
}
# The rpm clients' commands, in the client's root: dnf reads the project's
# repository alone.
rpm_in() { command rpm --root "$root" "$@"; }
dnf_in() { command "${dnf[@]}" --enablerepo="$project" "$@"; }
zypper_in() { command "${zypper[@]}" "$@"; }

! dpkg-query -W "$project" >/dev/null 2>&1 ||
    { echo "$project is installed on this machine already: apt's install here would not be the first" >&2; exit 1; }
[[ ! -e $apt_keyring ]] || { echo "$apt_keyring is on this machine already: apt's setup here would not be the first" >&2; exit 1; }
[[ $(dpkg-query -W -f='${db:Status-Status}' base 2>/dev/null) != installed ]] || { echo "a package base is installed on this machine: the stand-in for apt would replace it" >&2; exit 1; }

http_pid=''
# apt's configuration: the folder that stands for /etc/apt/ in the README's
# lines, which APT_CONFIG names to every apt-get, apt-cache and
# unattended-upgrade here, so that they read the README's files alone and
# not this machine's sources. apt checks the dates of Release as it does by
# default, which this machine's configuration may turn off (for a mirror of
# old snapshots, say); it answers its own questions yes, as the README's
# user does; it keeps the lists of this machine's sources; and it tries a
# server that does not answer once, not again seconds later (apt_unserved).
etc_apt=$scratch/etc-apt
mkdir -p "$etc_apt/sources.list.d" "$etc_apt/preferences.d" "$etc_apt/apt.conf.d"
touch "$etc_apt/sources.list"
apt_source=$etc_apt/sources.list.d/$project.list
printf '%s\n' "Dir::Etc \"$etc_apt/\";" 'Acquire::Check-Valid-Until "true";' 'Acquire::Check-Date "true";' \
    'APT::Get::List-Cleanup "false";' 'APT::Get::Assume-Yes "true";' 'Acquire::Retries "0";' >"$scratch/apt-daily.conf"
mkdir "$scratch/no-apt-parts"
{ cat "$scratch/apt-daily.conf" && echo "Dir::Etc::Parts \"$scratch/no-apt-parts\";"; } >"$scratch/apt.conf"
export APT_CONFIG=$scratch/apt.conf DEBIAN_FRONTEND=noninteractive
faketime_files() { find /dev/shm -maxdepth 1 \( -name 'faketime_shm_*' -o -name 'sem.faketime_sem_*' \) | LC_ALL=C sort; }
faketime_before=$(faketime_files)
cleanup() {
    local package file
    [[ -z $http_pid ]] || kill "$http_pid" 2>/dev/null || true
    local base=''
    [[ ! -e $scratch/base-installed ]] || base=base
    for package in "$project" "$keyring_package" $base; do
        if dpkg-query -W "$package" >/dev/null 2>&1; then dpkg --purge "$package" >/dev/null; fi
    done
    rm -f "$apt_keyring" /var/lib/apt/lists/127.0.0.1:* /var/cache/apt/archives/"$project"*_*.deb
    while IFS= read -r file; do
        kill -0 "${file##*_}" 2>/dev/null || rm -f "$file"
    done < <(comm -13 <(printf '%s\n' "$faketime_before") <(faketime_files))
}

arch_deb=$(dpkg --print-architecture)
arch_rpm=$(rpm --eval '%{_arch}')
# deb_of, rpm_of <release folder>: the release's package for this machine.
deb_of() { echo "$1/${project}_${1##*/}_$arch_deb.deb"; }
rpm_of() { echo "$1/$project-${1##*/}-1.$arch_rpm.rpm"; }

# installed_as <root> <package> <release folder>: every file of the package
# is in <root>, with its bytes; the package's documents folder holds its
# files and no other; the programs run; the manual pages name the release's
# version and date.
installed_as() {
    local root=$1 ref=$scratch/ref-$client/${2##*/} file page text version date versions
    release_facts "$3"
    unpacked "$2" "$ref"
    while IFS= read -r file; do
        cmp "$ref/$file" "$root/$file" || { echo "$root/$file is not $2's" >&2; exit 1; }
    done < <(cd "$ref" && find . -type f)
    diff <(cd "$ref/usr/share/doc/$project" && ls -A) <(cd "$root/usr/share/doc/$project" && ls -A) ||
        { echo "$root/usr/share/doc/$project holds other files than $2" >&2; exit 1; }
    [[ $("$root/usr/bin/revdigits") == " 4 3 2" && $(echo 12 | "$root/usr/bin/modsucc") == 6 ]] ||
        { echo "$root/usr/bin: the programs do not write \" 4 3 2\" and 6" >&2; exit 1; }
    for page in revdigits modsucc; do
        text=$(gzip -dc "$root/usr/share/man/man1/$page.1.gz")
        grep -q "^\.TH [A-Z]* 1 $date \"$project $version\"" <<<"$text" ||
            { echo "$root: $page(1) does not name $version of $date" >&2; exit 1; }
    done
}
# unpacked <package> <folder>: the package's files, unpacked into <folder>.
unpacked() {
    [[ ! -d $2 ]] || return 0
    mkdir -p "$2"
    case $1 in
    *.deb) dpkg-deb -x "$1" "$2" ;;
    *.rpm) (package=$(realpath "$1") && cd "$2" && cmake -E tar xf "$package") ;;
    esac
}
# removed <root> <package>: nothing the package put in place is left.
removed() {
    local ref=$scratch/ref-$client/${2##*/} path
    while IFS= read -r path; do
        [[ ! -e $1/$path ]] || { echo "removal left $1/$path" >&2; exit 1; }
    done < <(cd "$ref" && find . -type f && echo "./usr/share/doc/$project")
}
# flip <file>: one byte of the file, near its end, changed.
flip() {
    local offset byte
    offset=$(($(stat -c %s "$1") - 100))
    byte=$(od -An -tu1 -j "$offset" -N1 "$1")
    # shellcheck disable=SC2059 # the format is the byte, in octal
    printf "\\$(printf %03o $((byte ^ 1)))" | dd of="$1" bs=1 seek="$offset" conv=notrunc status=none
}

# signers <release folder>: the primary fingerprints of the keys that
# signed its InRelease, as gpgv reads them with the keys the release holds.
signers() {
    gpgv --keyring "$1/$project-archive-keyring.gpg" --status-fd 1 "$1/InRelease" 2>/dev/null |
        awk '$2 == "VALIDSIG" { printf "%s%s", sep, $NF; sep = " " }'
}
# at <offset> <command>...: the command, at the clock's time moved by the
# offset (libfaketime's FAKETIME; the files' own times left as they are:
# NO_FAKE_STAT). libfaketime is preloaded itself, not through the faketime
# wrapper: each process that loads it makes a semaphore and a shared memory
# file in /dev/shm named by its process id, which apt's methods, ended
# early, leave there, and a wrapper whose process has that id later stops
# ("sem_open: File exists"). cleanup removes those this run left.
listing=$(dpkg -L libfaketime)
faketime_library=$(grep -m1 '/libfaketime\.so\.1$' <<<"$listing") ||
    { echo "libfaketime holds no libfaketime.so.1" >&2; exit 1; }
at() { env LD_PRELOAD="$faketime_library" FAKETIME="$1" NO_FAKE_STAT=1 "${@:2}"; }
# signed_again <folder> [<offset>]: the folder's metadata made again and
# signed by the keys that signed it, as the releaser does
# (packaging/repository.cmake's RESIGN), at the clock's time moved by the
# offset (at's; createrepo_c records the files' own times).
signed_again() {
    local keys key signing sums users
    keys=$(mktemp -d "$scratch/keys.XXXXXX")
    signing=$(signers "$1")
    [[ -n $signing ]] || { echo "$1: no key of the release signed its InRelease" >&2; exit 1; }
    for key in $signing; do public_key "$GNUPGHOME" "$key" "$keys"; done
    # A copy whose packages were changed or added to has its SHA256SUMS
    # made again, the added packages last, and signed by the same keys, as
    # the re-sign signs only a folder whose SHA256SUMS.asc vouches for every
    # package; another keeps its own.
    sums=$(cd "$1" && { awk '{ print $2 }' SHA256SUMS
        comm -13 <(awk '{ print $2 }' SHA256SUMS | LC_ALL=C sort) <(printf '%s\n' *.deb *.rpm | LC_ALL=C sort); } | xargs sha256sum)
    if [[ $sums != "$(cat "$1/SHA256SUMS")" ]]; then
        printf '%s\n' "$sums" >"$1/SHA256SUMS"
        read -ra users <<<"$signing"
        gpg --batch --yes "${users[@]/#/--local-user=}" --armor --detach-sign --output "$1/SHA256SUMS.asc" "$1/SHA256SUMS"
    fi
    RELEASE_SIGNING_KEY=$signing RELEASE_KEYS=$keys ${2:+at "$2"} \
        cmake -DRESIGN="$1" -P "$checkout/packaging/repository.cmake" >/dev/null
}

# What is served: each client's current/, and each later release's
# copies, made here.
www=$scratch/www
mkdir "$www"
other_keyring=$scratch/gnupg-other
other_key=$(throwaway_key "$other_keyring" "a key no client trusts")
other_gpg=(gpg --homedir "$other_keyring" --batch --yes --local-user "$other_key")
for release in "${releases[@]:1}"; do
    served=$www/${release##*/}
    mkdir "$served"
    cp -a "$release" "$served/tampered"
    flip "$served/tampered/$(basename "$(deb_of "$release")")"
    flip "$served/tampered/$(basename "$(rpm_of "$release")")"
    cp -a "$release" "$served/forged"
    "${other_gpg[@]}" --clearsign --output "$served/forged/InRelease" "$served/forged/Release"
    "${other_gpg[@]}" --armor --detach-sign --output "$served/forged/repodata/repomd.xml.asc" "$served/forged/repodata/repomd.xml"
    "${other_gpg[@]}" --export --output "$served/forged/$project-archive-keyring.gpg" "$other_key"
    "${other_gpg[@]}" --armor --export --output "$served/forged/$project-archive-keyring.asc" "$other_key"
    cp "$served/forged/$project-archive-keyring.asc" "$served/forged/repodata/repomd.xml.key"
    cp -a "$release" "$served/altered"
    sed -i 's/^Date: /Date: Mon, 01 Jan 2035 00:00:00 +0000\nX-Date: /' "$served/altered/InRelease"
    sed -i 's|<revision>[0-9]*</revision>|<revision>1</revision>|' "$served/altered/repodata/repomd.xml"
    for file in InRelease repodata/repomd.xml; do
        ! cmp -s "$release/$file" "$served/altered/$file" || { echo "altered/$file is not altered" >&2; exit 1; }
    done
    # other-rpm/: each .rpm signed by the other key in place of the
    # release's, and the metadata made of them signed again by the
    # release's keys.
    cp -a "$release" "$served/other-rpm"
    GPG_TTY='' quiet rpmsign --define "__gpg $(command -v gpg)" --define "_gpg_path $other_keyring" --define "_gpg_name $other_key" --resign "$served/other-rpm"/*.rpm
    signed_again "$served/other-rpm"
    # stale/: the metadata signed again as of 40 days ago, its Valid-Until
    # 10 days ago.
    cp -a "$release" "$served/stale"
    signed_again "$served/stale" -40d
    # Signed again, the folder is the release but for Release, InRelease,
    # repomd.xml and its signature: the packages, SHA256SUMS, its signature
    # and the indexes the same bytes; Release the same but for its Date and
    # Valid-Until, 30 days apart.
    diff -r -x Release -x InRelease -x repomd.xml -x repomd.xml.asc "$release" "$served/stale"
    diff <(grep -vE '^(Date|Valid-Until): ' "$release/Release") <(grep -vE '^(Date|Valid-Until): ' "$served/stale/Release")
    signed=$(sed -n 's/^Date: //p' "$served/stale/Release") until=$(sed -n 's/^Valid-Until: //p' "$served/stale/Release")
    if [[ -z $signed || -z $until ]] || (($(date -d "$until" +%s) - $(date -d "$signed" +%s) != 30 * 86400)) ||
        [[ $(sed -n 's/^Date: //p' "$release/Release") == "$signed" ]]; then
        echo "$served/stale/Release, signed again, is dated $signed, valid until $until" >&2
        exit 1
    fi
    echo "${release##*/} signed again as of 40 days ago: Date $signed, Valid-Until $until; every package, SHA256SUMS and index the same bytes"
done
# late/: the last release signed again 270 days from now, valid until 300
# days from now, which each client reads 310 days from now, when the keys
# that signed it, which expire a year after they were made (60 days ago),
# have expired.
cp -a "${releases[-1]}" "$www/late"
signed_again "$www/late" +270d
later=(at +310d)
# missed/: the last release, where no key that signed it is in the first
# release's keyring (a change of keys), for a machine that has only the
# first release's keys, as one that missed every release signed by both.
mkdir -m 0700 "$scratch/gnupg-first"
first_keys=$(gpg --homedir "$scratch/gnupg-first" --show-keys --with-colons "${releases[0]}/$project-archive-keyring.gpg" |
    awk -F: '$1 == "pub" { getline; print $10 }')
missed=yes
for key in $(signers "${releases[-1]}"); do
    ! grep -qxF "$key" <<<"$first_keys" || missed=''
done
[[ -z $missed ]] || ln -s "$(realpath "${releases[-1]}")" "$www/missed"
# replayed/: the release before the last, signed by a key the last release
# holds, as a server that replays it serves it (publish dates it anew).
cp -a "${releases[-2]}" "$www/replayed"
# retired/: RETIRED, a later release signed by a key that the last
# release's keyring no longer holds (the key a change of keys retired), as
# a server that holds that key may serve it; and that key.
retired_key=''
if [[ -n ${RETIRED-} ]]; then
    cp -a "$RETIRED" "$www/retired"
    retired_key=$(signers "$RETIRED")
    for key in $retired_key; do
        ! grep -qF "$key" <(gpg --homedir "$scratch/gnupg-first" --show-keys --with-colons "${releases[-1]}/$project-archive-keyring.gpg") ||
            { echo "RETIRED=$RETIRED is signed by $key, which the last release's keyring holds" >&2; exit 1; }
    done
fi
# publish <release folder>: the release copied, as HACKING.md says to publish
# it, in place of the last one, to the client's current/ (<client>/current/):
# its files are newer than those the client has read, as a release published
# later is, whenever it was made: each publish dates them a second after
# the last (a server answers "not modified" to a client that read a file of
# the same second). Its copies are <version>/<copy>/, each at an address of
# its own, which no client has read before, and then at current/ too.
published=$(date +%s)
publish() {
    rm -rf "$www/$client/current" && mkdir -p "$www/$client" && cp -r "$1" "$www/$client/current"
    published=$((published + 1))
    find "$www/$client/current" -exec touch -h -d "@$published" {} +
}
copies=(tampered forged altered other-rpm stale)
client=apt && publish "${releases[0]}"
# python3's http.server, on a free port that the kernel gives it and it prints.
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$www" >"$scratch/http.out" 2>"$scratch/http.log" &
http_pid=$!
port=''
for _ in {1..100}; do
    port=$(sed -n 's/^Serving HTTP on 127\.0\.0\.1 port \([0-9]*\) .*/\1/p' "$scratch/http.out")
    if [[ -n $port ]] || ! kill -0 "$http_pid" 2>/dev/null; then break; fi
    sleep 0.1
done
url=http://127.0.0.1:$port
# It answers once it has printed its port, as it listens before it prints.
if [[ -z $port ]] || ! python3 -c 'import sys, urllib.request; urllib.request.urlopen(sys.argv[1])' "$url/apt/current/Release"; then
    cat "$scratch/http.log" >&2
    echo "the HTTP server did not answer" >&2
    exit 1
fi
echo "serving $www on $url"

# rpm, dnf and zypper read rpm's macros, and Debian's rpm keeps its database
# in ~/.rpmdb: the clients run with a home of their own whose ~/.rpmmacros
# puts it where Fedora's and openSUSE's rpm do. Each rpm root holds, as a
# system does, another package, a stand-in made here: libzypp cannot read
# back a database that the last package has left ("Failed to cache rpm
# database").
export HOME=$scratch/home
mkdir -p "$HOME/top"
printf '%s\n' '%_dbpath /var/lib/rpm' >"$HOME/.rpmmacros"
# base_rpm <version> <vendor>: the stand-in, base, of that version and vendor.
base_rpm() {
    printf '%s\n' 'Name: base' "Version: $1" 'Release: 1' 'Summary: a system' 'License: MIT' 'BuildArch: noarch' \
        "Vendor: $2" '%description' 'What every root holds besides the package.' '%files' >"$HOME/base.spec"
    rpmbuild --quiet -bb --define "_topdir $HOME/top" "$HOME/base.spec"
}
base_rpm 1 'a system'
base=$HOME/top/RPMS/noarch/base-1-1.noarch.rpm
# base_deb <version>: the same for apt, which this machine installs from a
# file before apt's setup.
base_deb() {
    mkdir -p "$scratch/base-$1/DEBIAN"
    printf '%s\n' 'Package: base' "Version: $1" 'Architecture: all' 'Maintainer: a system <ci@example.invalid>' \
        'Description: a stand-in for a package of the system' >"$scratch/base-$1/DEBIAN/control"
    dpkg-deb --root-owner-group -b "$scratch/base-$1" "$scratch/base_$1_all.deb" >/dev/null
}
base_deb 1
# foreign/: the last release, with a base 99 beside its packages, signed by
# its keys, the .rpm of the project's vendor (as the release's .rpm names
# it), and the metadata made again (signed_again lists them in SHA256SUMS): the project's repository offering to replace a package of the
# system.
signing=$(signers "${releases[-1]}") && read -ra signing <<<"$signing"
cp -a "${releases[-1]}" "$www/foreign"
base_rpm 99 "$(rpm -qp --qf '%{VENDOR}' "$(rpm_of "${releases[-1]}")" 2>/dev/null)"
cp "$HOME/top/RPMS/noarch/base-99-1.noarch.rpm" "$www/foreign/"
GPG_TTY='' quiet rpmsign --define "__gpg $(command -v gpg)" --define "_gpg_name ${signing[0]}" --resign "$www/foreign/base-99-1.noarch.rpm"
base_deb 99
cp "$scratch/base_99_all.deb" "$www/foreign/"
signed_again "$www/foreign"
# rpm_root <client>: a root holding the stand-in.
rpm_root() {
    root=$scratch/$1-root
    mkdir "$root"
    rpm --root "$root" --initdb
    quiet rpm --root "$root" -i "$base"
}
# shown_keys <output>: what the README's gpg --show-keys line printed, as
# its user reads it: the fingerprints (the lines under pub) are those of
# RELEASE_KEYS, and no other.
shown_keys() {
    local shown wanted
    shown=$(awk '/^pub / { getline; print $1 }' <<<"$1" | LC_ALL=C sort)
    wanted=$(find "$RELEASE_KEYS" -name '*.asc' -printf '%f\n' | sed 's/\.asc$//' | LC_ALL=C sort)
    [[ -n $shown && $shown == "$wanted" ]] ||
        { printf '%s\n' "$1" >&2; echo "$client: the key on the server holds the keys $shown, and RELEASE_KEYS $wanted" >&2; exit 1; }
    echo "$client: the README's gpg --show-keys shows the keys of RELEASE_KEYS, $shown"
}

# Each client's verbs: first (install the first release), refusals (of the
# copies of the release published, whose folder is the argument), upgrade
# (to it) and remove.
apt=(apt-get -q)
apt_from() { echo "${apt_line/<url>/$url/$1}" >"$apt_source"; quiet "${apt[@]}" update; }
# apt is set up by the README's two blocks, as written: the key fetched and
# shown, its fingerprints those of RELEASE_KEYS; then installed where the
# source line's signed-by reads it, and the packages installed.
apt_first() {
    # A .deb of the project that apt kept from an earlier run would be
    # installed without being downloaded, changed or not.
    rm -f /var/cache/apt/archives/"$project"*_*.deb
    touch "$scratch/base-installed"
    quiet dpkg -i "$scratch/base_1_all.deb"
    shown_keys "$(as_written "$readme" 'gpg --show-keys revdigits' 2>&1)"
    quiet as_written "$readme" 'signed-by='
    apt_unserved
}
# apt_unserved: beside the project's repository, one that does not answer,
# as a server that is down: the HTTP server's port on 127.0.0.2, where no
# server can listen on every address while this one listens on 127.0.0.1.
# The README's update line fails, and so does apt.systemd.daily's update,
# by the README's Error-Mode: without them each only warns.
apt_unserved() {
    local unserved="E: Failed to fetch http://127\\.0\\.0\\.2:$port/.*Connection refused"
    echo "deb [signed-by=$apt_keyring] http://127.0.0.2:$port/ ./" >"$etc_apt/sources.list.d/unserved.list"
    fails_saying "apt: a repository that does not answer, by the README's upgrade line" "$unserved" as_written "$readme" 'apt-get upgrade'
    fails_saying "apt: a repository that does not answer, by apt.systemd.daily's update" "$unserved" daily_update
    rm "$etc_apt/sources.list.d/unserved.list"
}
# says <copy>: what the client says as it refuses the copy, an extended
# regular expression; nothing for a copy it does not read.
says() {
    case $client:$1 in
    apt:tampered) echo 'Hash Sum mismatch' ;;
    apt:forged) echo 'NO_PUBKEY' ;;
    apt:altered) echo 'BADSIG' ;;
    apt:stale) echo 'is expired' ;;
    dnf:tampered) echo "checksum doesn't match" ;;
    dnf:forged | dnf:altered) echo 'GPG signature verification error' ;;
    dnf:other-rpm) echo 'GPG check FAILED|not installed' ;;
    zypper:tampered) echo 'corrupted during transfer|[Dd]igest verification failed|Signature does not verify' ;;
    zypper:forged | zypper:altered) echo '[Ss]ignature verification failed|unknown key|not trusted' ;;
    zypper:other-rpm) echo '[Ss]ignature verification failed|NOKEY|unknown key' ;;
    esac
}
apt_refusals() {
    apt_from "${1##*/}/tampered"
    fails_saying "apt: a changed .deb" "$(says tampered)" "${apt[@]}" install -y "$project"
    fails_saying "apt: InRelease by another key" "$(says forged)" apt_from "${1##*/}/forged"
    fails_saying "apt: InRelease changed after signing" "$(says altered)" apt_from "${1##*/}/altered"
    fails_saying "apt: InRelease past its Valid-Until" "$(says stale)" apt_from "${1##*/}/stale"
    echo "${apt_line/<url>/$url/apt/current}" >"$apt_source"
}
# The first upgrade is the README's line; each later one unattended-upgrades',
# told of the repository's origin by the README's file, after the update
# that apt.systemd.daily runs before it, as the system's updates are.
block "$readme" text 'Unattended-Upgrade::Origins-Pattern' >"$etc_apt/apt.conf.d/51revdigits-modsucc"
grep -qF "\`/etc/apt/apt.conf.d/51revdigits-modsucc\`" "$readme" ||
    { echo "$readme: it names no /etc/apt/apt.conf.d/51revdigits-modsucc for its Origins-Pattern" >&2; exit 1; }
daily_update() { APT_CONFIG=$scratch/apt-daily.conf apt-get -y update; }
unattended() { APT_CONFIG=$scratch/apt-daily.conf unattended-upgrade -v; }
apt_upgrade() {
    if [[ ${1-} == "${releases[1]}" ]]; then quiet as_written "$readme" 'apt-get upgrade'
    else quiet daily_update && quiet unattended; fi
}
# read_again <copy>: the copy, published where the client has read the
# release before it, refused by the README's own upgrade line, as it is at
# an address of its own (<client>_refusals). On apt, apt.systemd.daily's
# update fails too, with the README's Error-Mode, and the unattended-upgrade
# that it runs after it all the same installs nothing: without them, the
# update of an index read before only warns, with status 0, and keeps the
# previous index.
read_again() {
    local reason line
    reason=$(says "$1")
    [[ -n $reason ]] || return 0
    case $client in
    apt) line='apt-get upgrade' ;;
    dnf) line='dnf --refresh upgrade' ;;
    zypper) line='zypper update' && zypper_only "$project" ;;
    esac
    fails_saying "$client: $1/ at its own address, by the README's upgrade line" "$reason" as_written "$readme" "$line"
    if [[ $client == apt && $1 != tampered ]]; then
        fails_saying "apt: $1/ at its own address, by apt.systemd.daily's update" "$reason" daily_update
        quiet unattended
    fi
}
# apt's update of an older Release than the one it has: taken without a
# word, and the newer index kept.
apt_missed() { fails_saying "apt: the new key's metadata, with the old key alone" 'NO_PUBKEY' apt_from missed; }
apt_expired() {
    echo "${apt_line/<url>/$url/late}" >"$apt_source"
    fails_saying "apt: metadata signed by a key that has expired" 'EXPKEYSIG' "${later[@]}" "${apt[@]}" update
    echo "${apt_line/<url>/$url/apt/current}" >"$apt_source"
}
apt_replayed() {
    local candidate
    apt_upgrade ''
    candidate=$(apt-cache policy "$project")
    candidate=$(sed -n 's/^  Candidate: //p' <<<"$candidate")
    [[ $candidate == "$installed" ]] || { echo "apt: the candidate is $candidate after the old metadata, not $installed" >&2; exit 1; }
    echo "apt: its candidate is still $candidate"
}
# <client>_foreign: foreign/, published where the client reads the
# releases: the README's upgrade line, and unattended-upgrades, leave the
# stand-in as it is.
base_version() {
    if [[ $client == apt ]]; then dpkg-query -W -f='${Version}' base
    else rpm --root "$root" -q --qf '%{VERSION}' base; fi
}
kept_base() {
    local version
    version=$(base_version)
    [[ $version == 1 ]] || { echo "$client: base $version is installed from the project's repository by $1, not base 1 kept" >&2; exit 1; }
    echo "$client: base 99, signed, in the project's repository: base $version kept by $1"
}
apt_foreign() {
    quiet as_written "$readme" 'apt-get upgrade' && kept_base "the README's upgrade line"
    quiet daily_update && quiet unattended && kept_base unattended-upgrades
    quiet apt-get install -y base && kept_base "apt-get install base"
}
dnf_foreign() {
    quiet as_written "$readme" 'dnf --refresh upgrade' && kept_base "the README's upgrade line"
}
zypper_foreign() {
    zypper_only "$project"
    quiet as_written "$readme" 'zypper update' && kept_base "the README's upgrade line"
}
# <client>_retired: RETIRED, published where the client reads the releases,
# refused; where the client keeps the retired key on its own (rpm's
# database, dnf's keyring of the repository), taken until the user runs
# TRUST.md's lines for the end of a change of keys, and refused after them.
apt_retired() {
    fails_saying "apt: a release signed by the retired key, by the README's upgrade line" 'NO_PUBKEY' as_written "$readme" 'apt-get upgrade'
}
# retired_rpm_checked <taken | refused>: rpm -K of RETIRED's .rpm, in the
# client's root, with the keys rpm holds.
retired_rpm_checked() {
    local package output
    package=$(rpm_of "$RETIRED")
    if [[ $1 == taken ]]; then
        if ! output=$(rpm --root "$root" -K "$package" 2>&1) || [[ $output != *": digests signatures OK" ]]; then
            printf '%s\n' "$output" >&2
            echo "$client: rpm -K of RETIRED's .rpm, before TRUST.md's lines: not OK" >&2
            exit 1
        fi
        echo "$client: before TRUST.md's lines, rpm -K of the retired key's .rpm says: ${output##*: }"
    else
        fails_saying "$client: rpm -K of the retired key's .rpm, after TRUST.md's lines" 'SIGNATURES NOT OK' rpm --root "$root" -K "$package"
    fi
}
retire() { quiet as_written "$trust" 'gpg-pubkey'; echo "$client: TRUST.md's lines for the end of a change of keys, run"; }
rpm_retired() { retired_rpm_checked taken && retire && retired_rpm_checked refused; }
apt_remove() { quiet apt-get remove -y -q "${apt_packages[@]}"; }

rpm_first() {
    rpm_root rpm
    rpm --root "$root" --import "${releases[0]}/$project-archive-keyring.asc"
    quiet rpm --root "$root" -i "$(rpm_of "${releases[0]}")"
}
rpm_refusals() {
    cp "$(rpm_of "$1")" "$scratch/changed.rpm"
    flip "$scratch/changed.rpm"
    fails_saying "rpm: a changed .rpm" 'does not verify: .*digest: BAD' rpm --root "$root" -U "$scratch/changed.rpm"
}
rpm_upgrade() { quiet rpm --root "$root" -U "$(rpm_of "$1")"; }
rpm_remove() { quiet rpm --root "$root" -e "$project"; }

# dnf_repo <id> <path>: the README's .repo file, as repository <id>, served
# at <path>. dnf, in an installroot, reads a gpgkey=file:// path on this
# machine's disk, not the root's: the path is the root's key file.
dnf_repo() {
    sed -e "s|^\[$project\]\$|[$1]|" -e "s|^baseurl=<url>/\$|baseurl=$url/$2/|" -e "s|^gpgkey=file://|&$root|" \
        <<<"$dnf_file" >"$scratch/dnf-repos/$1.repo"
    if ! grep -qxF "[$1]" "$scratch/dnf-repos/$1.repo" || ! grep -qxF "baseurl=$url/$2/" "$scratch/dnf-repos/$1.repo"; then
        echo "$readme: its .repo file has no [$project] and baseurl=<url>/ lines" >&2
        exit 1
    fi
}
dnf_first() {
    local release copy
    mkdir "$scratch/dnf-repos" "$scratch/dnf-root"
    root=$scratch/dnf-root
    dnf_repo "$project" dnf/current
    dnf_repo late late
    dnf_repo missed missed
    for release in "${releases[@]:1}"; do
        for copy in "${copies[@]}"; do dnf_repo "$copy-${release##*/}" "${release##*/}/$copy"; done
    done
    rpm --root "$root" --initdb
    quiet rpm --root "$root" -i "$base"
    dnf=(dnf -y "--installroot=$root" --releasever=12 "--setopt=reposdir=$scratch/dnf-repos" --disablerepo='*')
    rpm_key_as_written
    quiet as_written "$readme" 'dnf install'
}
# rpm_key_as_written: the README's dnf blocks that fetch the key, show it,
# and install it, as written; zypper's user does the same ("as for dnf").
rpm_key_as_written() {
    shown_keys "$(as_written "$readme" 'gpg --show-keys RPM' 2>&1)"
    as_written "$readme" 'install -D -m 0644 RPM-GPG-KEY'
}
dnf_refusals() {
    fails_saying "dnf: a changed .rpm" "$(says tampered)" "${dnf[@]}" --enablerepo="tampered-${1##*/}" upgrade "$project"
    fails_saying "dnf: repomd.xml.asc by another key" "$(says forged)" "${dnf[@]}" --enablerepo="forged-${1##*/}" upgrade "$project"
    fails_saying "dnf: repomd.xml changed after signing" "$(says altered)" "${dnf[@]}" --enablerepo="altered-${1##*/}" upgrade "$project"
    fails_saying "dnf: an .rpm signed by another key" "$(says other-rpm)" "${dnf[@]}" --enablerepo="other-rpm-${1##*/}" upgrade "$project"
}
# current/ has changed since dnf last read it, which it notices once its
# copy is metadata_expire old: here at once.
dnf_upgrade() { quiet as_written "$readme" 'dnf --refresh upgrade'; }
dnf_missed() {
    fails_saying "dnf: the new key's metadata, with the old key alone" 'GPG signature verification error' \
        "${dnf[@]}" --enablerepo=missed upgrade "$project"
}
dnf_expired() {
    fails_saying "dnf: metadata signed by a key that has expired" 'GPG signature verification error|expired' \
        "${later[@]}" "${dnf[@]}" --enablerepo=late upgrade
}
# A key dnf imported for the .rpm files is rpm's, trusted for every
# repository (the README says so): a repository that names no key, and
# checks no metadata, gives the same .rpm again.
dnf_elsewhere() {
    printf '%s\n' '[elsewhere]' 'name=a repository that names no key' "baseurl=$url/dnf/current/" gpgcheck=1 \
        repo_gpgcheck=0 >"$scratch/dnf-repos/elsewhere.repo"
    quiet "${dnf[@]}" --enablerepo=elsewhere reinstall "$project"
    echo "dnf: reinstalled $project from a repository that names no key, with the key rpm holds"
}
dnf_retired() {
    quiet dnf_in --refresh makecache
    echo "$client: before TRUST.md's lines, dnf takes the retired key's metadata (dnf --refresh makecache)"
    retired_rpm_checked taken
    retire
    fails_saying "dnf: a release signed by the retired key, by the README's upgrade line" 'GPG signature verification error' \
        as_written "$readme" 'dnf --refresh upgrade'
    retired_rpm_checked refused
}
dnf_replayed() { dnf_upgrade; }
dnf_synced() { quiet "${dnf[@]}" --enablerepo="$project" distro-sync; }
dnf_remove() { quiet "${dnf[@]}" remove "${dnf_packages[@]}"; }

# zypper_add <alias> <path>: the README's addrepo line, the repository
# <alias> served at <path>, disabled.
zypper_add() {
    local words=("${zypper_add[@]/<url>\//$url/$2/}")
    words[-1]=$1
    "${zypper[@]}" addrepo --disable "${words[@]}" >/dev/null
}
zypper_first() {
    local release copy
    rpm_root zypper
    zypper=(zypper -q --root "$root" --non-interactive)
    rpm_key_as_written
    quiet as_written "$readme" 'zypper addrepo'
    zypper_add late late
    zypper_add missed missed
    # Each copy to refuse is enabled only while it is tried.
    for release in "${releases[@]:1}"; do
        for copy in "${copies[@]}"; do zypper_add "$copy-${release##*/}" "${release##*/}/$copy"; done
    done
}
# zypper_only <repository>: that repository enabled, and no other.
zypper_only() {
    "${zypper[@]}" modifyrepo --disable --all >/dev/null
    "${zypper[@]}" modifyrepo --enable "$1" >/dev/null
}
# zypper_from <repository>: the package upgraded from that repository alone,
# read afresh (zypper reads again one it read less than ten minutes ago
# only when told to).
zypper_from() {
    zypper_only "$1"
    "${zypper[@]}" refresh --force "$1" && "${zypper[@]}" install "${zypper_packages[@]}"
}
zypper_refusals() {
    fails_saying "zypper: a changed .rpm" "$(says tampered)" zypper_from "tampered-${1##*/}"
    fails_saying "zypper: repomd.xml.asc by another key" "$(says forged)" zypper_from "forged-${1##*/}"
    fails_saying "zypper: repomd.xml changed after signing" "$(says altered)" zypper_from "altered-${1##*/}"
    fails_saying "zypper: an .rpm signed by another key" "$(says other-rpm)" zypper_from "other-rpm-${1##*/}"
}
# When the keyring package brings a new key, its user imports the file again,
# once, as the README says: zypper takes a new key only with a prompt.
zypper_upgrade() {
    local before
    before=$(cat "$root$zypper_key" 2>/dev/null) || true
    quiet zypper_from "$project"
    if [[ $(cat "$root$zypper_key") != "$before" && -n $before ]]; then
        as_written "$readme" 'zypper addrepo' '^rpm --import '
        echo "zypper: the keyring package brought other keys: imported, as the README says"
    fi
}
zypper_missed() {
    fails_saying "zypper: the new key's metadata, with the old key alone" 'New repository or package signing key received' \
        zypper_from missed
}
zypper_expired() {
    zypper_only late
    # zypper takes it, showing the key as expired: what the README tells its
    # user to look for.
    local output
    output=$("${later[@]}" "${zypper[@]}" refresh --force late 2>&1) ||
        { printf '%s\n' "$output" >&2; echo "zypper: refused the metadata of a key that has expired" >&2; exit 1; }
    grep -q '^  Key Expires: .*(EXPIRED)$' <<<"$output" ||
        { printf '%s\n' "$output" >&2; echo "zypper: took the metadata of a key that has expired, not saying (EXPIRED)" >&2; exit 1; }
    echo "zypper: took the metadata of a key that has expired, showing: $(grep -m1 '(EXPIRED)' <<<"$output" | sed 's/^ *//')"
}
zypper_retired() {
    zypper_only "$project"
    quiet "${zypper[@]}" refresh
    echo "$client: before TRUST.md's lines, zypper takes the retired key's metadata (zypper refresh)"
    retired_rpm_checked taken
    retire
    fails_saying "zypper: a release signed by the retired key, by the README's upgrade line" '[Ss]ignature verification failed|unknown key|not trusted' \
        as_written "$readme" 'zypper update'
    fails_saying "zypper: the retired key's metadata, read again" '[Ss]ignature verification failed for repomd.xml' "${zypper[@]}" refresh --force
    retired_rpm_checked refused
}
zypper_replayed() {
    zypper_only "$project"
    quiet "${zypper[@]}" refresh --force "$project" && quiet "${zypper[@]}" update
}
zypper_synced() { quiet "${zypper[@]}" dist-upgrade; }
zypper_remove() { quiet "${zypper[@]}" remove "${zypper_packages[@]}"; }

# installed: the version installed. changelog: the package's changelog, as
# the client shows it. entries: the pattern of a release's line in it.
installed() {
    if [[ $client == apt ]]; then dpkg-query -W -f='${Version}' "$project"
    else rpm --root "$root" -q --qf '%{VERSION}-%{RELEASE}' "$project"; fi
}
# keyring_installed <release folder>: the keyring package of that release
# is installed, and owns the key file the README's lines point at, which
# holds the release's keys.
keyring_installed() {
    local version owner file keys
    if [[ $client == apt ]]; then
        version=$(dpkg-query -W -f='${Version}' "$keyring_package") file=$apt_keyring
        owner=$(dpkg-query -S "$file") owner=${owner%%:*}
    else
        file=$root$dnf_key
        version=$(rpm --root "$root" -q --qf '%{VERSION}' "$keyring_package")
        owner=$(rpm --root "$root" -q --qf '%{NAME}' -f "$dnf_key")
    fi
    [[ $version == "${1##*/}" && $owner == "$keyring_package" ]] ||
        { echo "$client: $keyring_package $version is installed, not ${1##*/}, and $file is $owner's" >&2; exit 1; }
    keys=$(gpg --homedir "$scratch/gnupg-show-$client" --show-keys --with-colons "$file" | awk -F: '$1 == "pub" { getline; printf " %s", $10 }')
    [[ $keys == "$(gpg --homedir "$scratch/gnupg-show-$client" --show-keys --with-colons "$1/$project-archive-keyring.gpg" |
        awk -F: '$1 == "pub" { getline; printf " %s", $10 }')" ]] ||
        { echo "$client: $file holds the keys$keys, not the release's" >&2; exit 1; }
    echo "$client: $keyring_package $version installed, $file its, holding the keys$keys"
}
changelog() {
    if [[ $client == apt ]]; then gzip -dc "/usr/share/doc/$project/changelog.gz"
    else rpm --root "$root" -q --changelog "$project"; fi
}
entries() { if [[ $client == apt ]]; then echo "^$project \\("; else echo '^\* .* - [0-9.]*-1$'; fi; }

# run_client <name>: the client installs the first release, then refuses the
# copies of each later one and upgrades to it, then removes the package.
run_client() {
    local began=$SECONDS
    client=$1 root=''
    mkdir -m 0700 "$scratch/gnupg-show-$client"
    package_of=rpm_of
    [[ $client != apt ]] || package_of=deb_of
    release=${releases[0]}
    publish "$release"
    "${client}_first"
    [[ -z $missed || $client == rpm ]] || "${client}_missed"
    for next in "${releases[@]:1}" ''; do
        installed=$(installed)
        [[ $installed == "${release##*/}"* ]] || { echo "$client: $installed is installed, not ${release##*/}" >&2; exit 1; }
        installed_as "${root:-/}" "$($package_of "$release")" "$release"
        [[ $client == rpm ]] || keyring_installed "$release"
        release_facts "$release"
        changelog=$(changelog)
        entries=$(grep -cE "$(entries)" <<<"$changelog") || true
        ((entries == ${#versions[@]})) ||
            { printf '%s\n' "$changelog" >&2; echo "$client: the changelog has $entries releases, not ${#versions[@]}" >&2; exit 1; }
        echo "$client: installed $installed, every file the package's, its changelog the $entries releases" \
            "${versions[*]}; revdigits writes \"$("${root:-}/usr/bin/revdigits")\", modsucc of 12 \"$(echo 12 | "${root:-}/usr/bin/modsucc")\""
        [[ -n $next ]] || break
        publish "$next"
        "${client}_refusals" "$next"
        if [[ $client != rpm ]]; then
            # zypper checks the signature of a repomd.xml it has not read: forged/,
            # whose repomd.xml is the release's, comes while the client holds
            # the release before.
            for copy in forged altered stale other-rpm tampered; do
                publish "$www/${next##*/}/$copy"
                read_again "$copy"
            done
            still=$(installed)
            [[ $still == "$installed" ]] || { echo "$client: $still is installed after the copies at its own address, not $installed" >&2; exit 1; }
            publish "$next"
        fi
        still=$(installed)
        [[ $still == "$installed" ]] || { echo "$client: $still is installed after the refusals, not $installed" >&2; exit 1; }
        "${client}_upgrade" "$next"
        release=$next
    done
    # Old metadata served again: the first release, as it was signed, at
    # current/. apt keeps the newer index it has; dnf and zypper take the
    # old one without a word: their upgrade installs no older version, but
    # dnf distro-sync and zypper dist-upgrade do (the README says so).
    [[ $client != dnf ]] || dnf_elsewhere
    if [[ $client != rpm ]]; then
        "${client}_expired"
        publish "$www/replayed"
        "${client}_replayed"
        still=$(installed)
        [[ $still == "$installed" ]] || { echo "$client: $still is installed after the old metadata, not $installed" >&2; exit 1; }
        echo "$client: ${releases[-2]##*/}'s metadata served again: $installed kept"
        if [[ $client != apt ]]; then
            "${client}_synced"
            still=$(installed)
            [[ $still == "${releases[-2]##*/}"* ]] || { echo "$client: $still is installed after syncing, not ${releases[-2]##*/}" >&2; exit 1; }
            keyring_installed "${releases[-2]}"
            echo "$client: syncing with it installed $still and its keyring package, as TRUST.md warns"
            publish "$release"
            "${client}_upgrade" "$release"
            still=$(installed)
            [[ $still == "$installed" ]] || { echo "$client: $still is installed after upgrading again, not $installed" >&2; exit 1; }
            keyring_installed "$release"
        fi
    fi
    if [[ $client != rpm ]]; then
        publish "$www/foreign"
        "${client}_foreign"
        publish "$release"
    fi
    # The retired key's release, on a machine at the end of the change of
    # keys, as the README's lines and TRUST.md's leave it.
    if [[ -n $retired_key ]]; then
        publish "$www/retired"
        "${client}_retired"
        still=$(installed)
        [[ $still == "$installed" ]] || { echo "$client: $still is installed after the retired key's release, not $installed" >&2; exit 1; }
        # The release, read again with the keys the keyring package's file
        # holds (dnf's keyring of the repository filled from it anew).
        if [[ $client != rpm ]]; then
            publish "$release"
            "${client}_upgrade" "$release"
            echo "$client: ${release##*/} read again, and taken, after TRUST.md's lines"
        fi
    fi
    "${client}_remove"
    ! dpkg-query -W "$project" >/dev/null 2>&1 || [[ $client != apt ]] || { echo "apt: $project is still installed" >&2; exit 1; }
    [[ -z $root ]] || ! rpm --root "$root" -q "$project" >/dev/null || { echo "$client: $project is still installed" >&2; exit 1; }
    [[ $client == rpm ]] || [[ ! -e ${root:-}${dnf_key} && ! -e ${root:-}$apt_keyring ]] ||
        { echo "$client: the keyring package's key file is left" >&2; exit 1; }
    removed "${root:-/}" "$($package_of "$release")"
    [[ $client != apt ]] || rm -f "$apt_keyring" /var/lib/apt/lists/127.0.0.1:* /var/cache/apt/archives/"$project"*_*.deb
    echo "$client: removed: nothing left ($((SECONDS - began)) s)"
}
# download: the README's "A downloaded package", on a keyring .deb and .rpm
# made by an attacker (the release's, their key file holding the other key,
# the .rpm signed by it), under the release's names. Its check refuses them
# with the release's SHA256SUMS, and with one of their own signed by the
# other key, and takes the release's own packages. rpm -K, with the
# release's key imported, refuses the attacker's .rpm, and so do dnf with
# localpkg_gpgcheck and zypper; rpm -i and dnf without it take it.
download() {
    local last=${releases[-1]} deb rpm made=$scratch/attacker here=$scratch/in-download output
    root=''
    deb=$(basename "$last"/"$keyring_package"_*_all.deb) rpm=$(basename "$last"/"$keyring_package"-*.noarch.rpm)
    mkdir -p "$made/deb" "$made/top" "$here"
    dpkg-deb -R "$last/$deb" "$made/deb"
    "${other_gpg[@]}" --export --output "$made/deb/usr/share/keyrings/$keyring_package.gpg" "$other_key"
    (cd "$made/deb" && find usr -type f -exec md5sum {} + >DEBIAN/md5sums)
    dpkg-deb --root-owner-group -b "$made/deb" "$made/$deb" >/dev/null
    "${other_gpg[@]}" --armor --export --output "$made/key" "$other_key"
    printf '%s\n' "Name: $keyring_package" "Version: $(rpm -qp --qf '%{VERSION}' "$last/$rpm" 2>/dev/null)" 'Release: 1' \
        'Summary: keys' 'License: MIT' 'BuildArch: noarch' '%description' 'An attacker'"'"'s keys.' '%install' \
        "install -D -m 0644 $made/key %{buildroot}$dnf_key" '%files' "$dnf_key" >"$made/keyring.spec"
    rpmbuild --quiet -bb --define "_topdir $made/top" "$made/keyring.spec"
    cp "$made/top/RPMS/noarch/$rpm" "$made/$rpm"
    GPG_TTY='' quiet rpmsign --define "__gpg $(command -v gpg)" --define "_gpg_path $other_keyring" --define "_gpg_name $other_key" --resign "$made/$rpm"
    cp "$last/$project-archive-keyring.gpg" "$last/$project-archive-keyring.asc" "$here/"

    cp "$made/$deb" "$made/$rpm" "$last/SHA256SUMS" "$last/SHA256SUMS.asc" "$here/"
    fails_saying "download: the attacker's keyring packages, with the release's SHA256SUMS" 'FAILED' \
        as_written "$readme" 'gpgv --keyring'
    (cd "$here" && sha256sum "$deb" "$rpm" >SHA256SUMS)
    "${other_gpg[@]}" --armor --detach-sign --output "$here/SHA256SUMS.asc" "$here/SHA256SUMS"
    fails_saying "download: the attacker's keyring packages, with their SHA256SUMS signed by their key" 'No public key|BAD signature' \
        as_written "$readme" 'gpgv --keyring'
    cp "$last/$deb" "$last/$rpm" "$last/SHA256SUMS" "$last/SHA256SUMS.asc" "$here/"
    quiet as_written "$readme" 'gpgv --keyring'
    echo "download: the release's own keyring packages pass the README's check"

    rpm_root download
    zypper=(zypper --root "$root" --non-interactive)
    dnf=(dnf -y "--installroot=$root" --releasever=12 --disablerepo='*')
    # No repository here: dnf reads the file it is given alone.
    # shellcheck disable=SC2317 # run_as_written's lines call it
    dnf_in() { command "${dnf[@]}" "$@"; }
    quiet run_as_written "$dnf_import" && quiet run_as_written "$zypper_import"
    fails_saying "download: the table's $rpm_check of the attacker's .rpm" 'SIGNATURES NOT OK' on_package "$rpm_check" "$made/$rpm"
    if ! output=$(on_package "$rpm_check" "$last/$rpm" 2>&1) || [[ $output != *": digests signatures OK" ]]; then
        printf '%s\n' "$output" >&2
        echo "download: the table's $rpm_check of the release's $rpm is not OK" >&2
        exit 1
    fi
    echo "download: the table's $rpm_check of the release's $rpm: digests signatures OK"
    fails_saying "download: the table's $dnf_install of the attacker's .rpm" 'not installed|GPG check FAILED' \
        on_package "$dnf_install" "$made/$rpm"
    fails_saying "download: the table's $zypper_install of the attacker's .rpm" '[Ss]ignature verification failed|[Uu]nknown key|not trusted' \
        on_package "$zypper_install" "$made/$rpm"
    quiet on_package "$dnf_install" "$last/$rpm"
    quiet "${dnf[@]}" remove "$keyring_package"
    echo "download: the table's $dnf_install takes the release's $rpm"
    quiet "${dnf[@]}" install "$made/$rpm"
    echo "download: dnf install, without localpkg_gpgcheck, takes the attacker's .rpm, as the README says"
    quiet rpm --root "$root" -e "$keyring_package"
    output=$(on_package "$rpm_install" "$made/$rpm" 2>&1) || { printf '%s\n' "$output" >&2; echo "download: the table's $rpm_install refused the attacker's .rpm" >&2; exit 1; }
    echo "download: the table's $rpm_install, without its check, takes the attacker's .rpm, saying only: $output"
}
# Side by side, each in a root of its own: apt in this machine's, the others
# each in theirs.
for name in apt rpm dnf zypper; do
    start "$name" run_client "$name"
done
client=download
start download download
finish
# After apt's run, on this machine: apt-get installs the attacker's keyring
# .deb from a file, which it checks no more than dpkg does.
client=apt
quiet on_package "$deb_install" "$scratch/attacker/$(basename "${releases[-1]}"/"$keyring_package"_*_all.deb)"
owner=$(dpkg-query -S "$apt_keyring") owner=${owner%%:*}
keys=$(gpg --homedir "$scratch/gnupg-show-apt" --show-keys --with-colons "$apt_keyring" | awk -F: '$1 == "pub" { getline; print $10 }')
[[ $owner == "$keyring_package" && $keys == "$other_key" ]] ||
    { echo "apt-get install of the attacker's keyring .deb: $apt_keyring is $owner's, holding $keys" >&2; exit 1; }
echo "apt: the table's $deb_install took the attacker's keyring .deb, its $apt_keyring holding $keys alone, as the README says"
