#!/usr/bin/env bash
# The releases published as a user reaches them, over HTTP, and every client
# upgraded through them: each installs the first, then, for each later one,
# refuses three copies of it and keeps what it has, and upgrades to it; at
# the end it removes the package. The copies: tampered/, a byte of each
# package changed; forged/, its InRelease and repomd.xml.asc made by a key no
# client trusts; altered/, its InRelease and repomd.xml changed after they
# were signed. The clients: apt-get on this machine, from a sources.list.d
# entry with the release's exported keyring as its signed-by; dnf in an
# installroot, with gpgcheck=1 and repo_gpgcheck=1; zypper in a root, the key
# imported into its rpm database first; and rpm alone, which has no
# repository, from the files, the key imported. After each install every
# file is the package's, byte for byte, the programs run, the manual pages
# name its version and date, and its changelog holds every release that the
# release's CHANGELOG.md holds; after removal nothing of it is left.
#
#   tests/system/clients.sh <release folder> <later release folder>...
#
# The releases are signed with one key, each folder as packaging/release.cmake
# leaves it, oldest first. Changes the machine while it runs, and puts it back
# at its end: apt installs the package on this machine, from a source entry,
# keyring and lists of its own, which it removes with the package; a static
# HTTP server listens on 127.0.0.1, on a port the kernel gives it.
# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"
(($# >= 2)) || { echo "usage: $0 <release folder> <later release folder>..." >&2; exit 2; }
releases=("${@%/}")
! dpkg-query -W "$project" >/dev/null 2>&1 ||
    { echo "$project is installed on this machine already: apt's install here would not be the first" >&2; exit 1; }
http_pid=''
apt_source=/etc/apt/sources.list.d/$project-test.list apt_keyring=/etc/apt/keyrings/$project-test.gpg
cleanup() {
    [[ -z $http_pid ]] || kill "$http_pid" 2>/dev/null || true
    if dpkg-query -W "$project" >/dev/null 2>&1; then dpkg --purge "$project" >/dev/null; fi
    rm -f "$apt_source" "$apt_keyring" /var/lib/apt/lists/127.0.0.1:* /var/cache/apt/archives/"$project"_*.deb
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

# What is served: each client's current/, and each later release's three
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
    cp -a "$release" "$served/altered"
    sed -i 's/^Date: /Date: Mon, 01 Jan 2035 00:00:00 +0000\nX-Date: /' "$served/altered/InRelease"
    sed -i 's|<revision>[0-9]*</revision>|<revision>1</revision>|' "$served/altered/repodata/repomd.xml"
    for file in InRelease repodata/repomd.xml; do
        ! cmp -s "$release/$file" "$served/altered/$file" || { echo "altered/$file is not altered" >&2; exit 1; }
    done
done
# publish <release folder>: the client's current/ (<client>/current/) is
# that release. Its copies are <version>/tampered/, <version>/forged/ and
# <version>/altered/, each at an address of its own, which no client has
# read before.
publish() { mkdir -p "$www/$client" && ln -sfn "$(realpath "$1")" "$www/$client/current"; }
copies=(tampered forged altered)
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
printf '%s\n' 'Name: base' 'Version: 1' 'Release: 1' 'Summary: a system' 'License: MIT' 'BuildArch: noarch' \
    '%description' 'What every root holds besides the package.' '%files' >"$HOME/base.spec"
rpmbuild --quiet -bb --define "_topdir $HOME/top" "$HOME/base.spec"
base=$HOME/top/RPMS/noarch/base-1-1.noarch.rpm
# rpm_root <client>: a root holding the stand-in, the release's key imported.
rpm_root() {
    root=$scratch/$1-root
    mkdir "$root"
    rpm --root "$root" --initdb
    quiet rpm --root "$root" -i "$base"
    rpm --root "$root" --import "${releases[0]}/$project-archive-keyring.asc"
}

# Each client's verbs: first (install the first release), refusals (of the
# copies of the release published, whose folder is the argument), upgrade
# (to it) and remove.
apt=(apt-get -q -o Dir::Etc::SourceList="$apt_source" -o Dir::Etc::SourceParts=/nonexistent
    -o APT::Get::List-Cleanup=0)
apt_from() { echo "deb [signed-by=$apt_keyring] $url/$1/ ./" >"$apt_source"; quiet "${apt[@]}" update; }
apt_first() {
    install -D -m 0644 "${releases[0]}/$project-archive-keyring.gpg" "$apt_keyring"
    # A .deb of the project that apt kept from an earlier run would be
    # installed without being downloaded, changed or not.
    rm -f /var/cache/apt/archives/"$project"_*.deb
    apt_upgrade
}
apt_refusals() {
    apt_from "${1##*/}/tampered"
    fails_saying "apt: a changed .deb" 'Hash Sum mismatch' "${apt[@]}" install -y "$project"
    fails_saying "apt: InRelease by another key" 'NO_PUBKEY|not signed' apt_from "${1##*/}/forged"
    fails_saying "apt: InRelease changed after signing" 'BADSIG|not signed|invalid' apt_from "${1##*/}/altered"
}
apt_upgrade() { apt_from apt/current && DEBIAN_FRONTEND=noninteractive quiet "${apt[@]}" install -y "$project"; }
apt_remove() { quiet apt-get remove -y -q "$project"; }

rpm_first() { rpm_root rpm && quiet rpm --root "$root" -i "$(rpm_of "${releases[0]}")"; }
rpm_refusals() {
    cp "$(rpm_of "$1")" "$scratch/changed.rpm"
    flip "$scratch/changed.rpm"
    fails_saying "rpm: a changed .rpm" 'does not verify: .*digest: BAD' rpm --root "$root" -U "$scratch/changed.rpm"
}
rpm_upgrade() { quiet rpm --root "$root" -U "$(rpm_of "$1")"; }
rpm_remove() { quiet rpm --root "$root" -e "$project"; }

# dnf_repo <id> <path>: dnf's repository <id>, served at <path>.
dnf_repo() {
    printf '%s\n' "[$1]" "name=$project, $1" "baseurl=$url/$2/" gpgcheck=1 repo_gpgcheck=1 \
        "gpgkey=$url/dnf/current/$project-archive-keyring.asc" metadata_expire=0 >"$scratch/dnf-repos/$1.repo"
}
dnf_first() {
    local release copy
    mkdir "$scratch/dnf-repos" "$scratch/dnf-root"
    root=$scratch/dnf-root
    dnf_repo current dnf/current
    for release in "${releases[@]:1}"; do
        for copy in "${copies[@]}"; do dnf_repo "$copy-${release##*/}" "${release##*/}/$copy"; done
    done
    rpm --root "$root" --initdb
    quiet rpm --root "$root" -i "$base"
    dnf=(dnf -y "--installroot=$root" --releasever=12 "--setopt=reposdir=$scratch/dnf-repos"
        --setopt=skip_if_unavailable=False --disablerepo='*')
    quiet "${dnf[@]}" --enablerepo=current install "$project"
}
dnf_refusals() {
    fails_saying "dnf: a changed .rpm" "checksum doesn't match" "${dnf[@]}" --enablerepo="tampered-${1##*/}" upgrade "$project"
    fails_saying "dnf: repomd.xml.asc by another key" 'GPG signature verification error' "${dnf[@]}" --enablerepo="forged-${1##*/}" upgrade "$project"
    fails_saying "dnf: repomd.xml changed after signing" 'GPG signature verification error' "${dnf[@]}" --enablerepo="altered-${1##*/}" upgrade "$project"
}
# current/ has changed since dnf last read it: its metadata is taken as expired.
dnf_upgrade() { quiet "${dnf[@]}" --refresh --enablerepo=current upgrade "$project"; }
dnf_remove() { quiet "${dnf[@]}" remove "$project"; }

zypper_first() {
    local release copy
    rpm_root zypper
    zypper=(zypper -q --root "$root" --non-interactive)
    "${zypper[@]}" addrepo "$url/zypper/current/" current >/dev/null
    # Each copy to refuse is enabled only while it is tried.
    for release in "${releases[@]:1}"; do
        for copy in "${copies[@]}"; do
            "${zypper[@]}" addrepo --disable "$url/${release##*/}/$copy/" "$copy-${release##*/}" >/dev/null
        done
    done
    zypper_upgrade
}
# zypper_from <repository>: the package upgraded from that repository alone,
# read afresh (zypper reads again one it read less than ten minutes ago
# only when told to).
zypper_from() {
    "${zypper[@]}" modifyrepo --disable --all >/dev/null
    "${zypper[@]}" modifyrepo --enable "$1" >/dev/null
    "${zypper[@]}" refresh --force "$1" && "${zypper[@]}" install "$project"
}
zypper_refusals() {
    fails_saying "zypper: a changed .rpm" 'corrupted during transfer|[Dd]igest verification failed' zypper_from "tampered-${1##*/}"
    fails_saying "zypper: repomd.xml.asc by another key" 'unknown key|not trusted|[Ss]ignature verification failed' zypper_from "forged-${1##*/}"
    fails_saying "zypper: repomd.xml changed after signing" '[Ss]ignature verification failed|unknown key|not trusted' zypper_from "altered-${1##*/}"
}
zypper_upgrade() { quiet zypper_from current; }
zypper_remove() { quiet "${zypper[@]}" remove "$project"; }

# installed: the version installed. changelog: the package's changelog, as
# the client shows it. entries: the pattern of a release's line in it.
installed() {
    if [[ $client == apt ]]; then dpkg-query -W -f='${Version}' "$project"
    else rpm --root "$root" -q --qf '%{VERSION}-%{RELEASE}' "$project"; fi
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
    package_of=rpm_of
    [[ $client != apt ]] || package_of=deb_of
    release=${releases[0]}
    publish "$release"
    "${client}_first"
    for next in "${releases[@]:1}" ''; do
        installed=$(installed)
        [[ $installed == "${release##*/}"* ]] || { echo "$client: $installed is installed, not ${release##*/}" >&2; exit 1; }
        installed_as "${root:-/}" "$($package_of "$release")" "$release"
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
        still=$(installed)
        [[ $still == "$installed" ]] || { echo "$client: $still is installed after the refusals, not $installed" >&2; exit 1; }
        "${client}_upgrade" "$next"
        release=$next
    done
    "${client}_remove"
    ! dpkg-query -W "$project" >/dev/null 2>&1 || [[ $client != apt ]] || { echo "apt: $project is still installed" >&2; exit 1; }
    [[ -z $root ]] || ! rpm --root "$root" -q "$project" >/dev/null || { echo "$client: $project is still installed" >&2; exit 1; }
    removed "${root:-/}" "$($package_of "$release")"
    [[ $client != apt ]] || rm -f "$apt_source" "$apt_keyring" /var/lib/apt/lists/127.0.0.1:* /var/cache/apt/archives/"$project"_*.deb
    echo "$client: removed: nothing left ($((SECONDS - began)) s)"
}
# Side by side, each in a root of its own: apt in this machine's, the others
# each in theirs.
for name in apt rpm dnf zypper; do
    start "$name" run_client "$name"
done
finish
