# release.cmake's refusals, each made in a copy of the project, project/ in
# the case's folder ($ROOT is the project's root, $KEYS the keys made for the
# cases).
# A release in a copy that is no checkout stops, at the latest, where it
# looks for git; checkout makes one, of the files git would list, committed,
# its release targets cut to amd64's (the one change that makes a release of
# seconds). The release runs without the caller's key, keyring or folder of
# keys (a release's own suite runs these cases with them set).
copy() { mkdir project && cp -R "$ROOT/cmake" "$ROOT/packaging" "$ROOT/CMakePresets.json" "$ROOT/CHANGELOG.md" project/; }
checkout() {
  mkdir project && cd project &&
  tar -C "$ROOT" --exclude=./.git --exclude='./build*' --exclude=./dist -cf - . | tar -xf - &&
  cat >cut.cmake <<'CUT' &&
file(READ CMakePresets.json json)
string(JSON count LENGTH "${json}" packagePresets)
while(count GREATER 1)
  string(JSON json REMOVE "${json}" packagePresets 1)
  math(EXPR count "${count} - 1")
endwhile()
file(WRITE CMakePresets.json "${json}\n")
CUT
  "$CMAKE" -P cut.cmake && rm cut.cmake &&
  git init -q && git add -A && git -c user.name=case -c user.email=case@example.org commit -qm case &&
  cd ..
}
# release [<NAME=value>...] [<command>...]: the release, without the tests,
# of the keys in keys/, in that environment, under that command.
release() {
  (cd project && env -u RELEASE_SIGNING_KEY -u GNUPGHOME -u SOURCE_DATE_EPOCH RELEASE_KEYS="$OLDPWD/keys" "$@" \
     "$CMAKE" -DTEST=OFF -P packaging/release.cmake)
}

# Guards against a release that goes on without a build dependency: every
# one of the release and its targets is named, dpkg's database being the
# case's folder, with an empty status file.
begin names_every_build_dependency_missing
change copy
input status <<'END'
END
run 1 release DPKG_ADMINDIR="$PWD"
stderr <<'END'
A release needs these Debian packages, which are not installed: install them, as root, with
  apt-get install -y --no-install-recommends cmake make g++ gzip git gnupg gpgv apt-utils createrepo-c dpkg-dev rpm lintian rpmlint g++-mingw-w64-x86-64 wine64 strip-nondeterminism g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-i686-linux-gnu qemu-user unzip faketime
nothing was built
END

# Guards against a release dated after today, by the clock (faketime's):
# not by SOURCE_DATE_EPOCH, which may be any date, here the day after.
begin refuses_a_changelog_dated_tomorrow
change copy
input project/CHANGELOG.md <<'END'
# Changes

The case's.

## 2.0.0 (2030-01-02)

- A release dated the day after the clock's.
END
run 1 release faketime '2030-01-01 12:00:00'
stderr <<'END'
CHANGELOG.md dates 2.0.0 2030-01-02, after today (2030-01-01, in UTC): a release is dated the day it is made, or before
nothing was built
END
run 1 release SOURCE_DATE_EPOCH=1893672000 faketime '2030-01-01 12:00:00'
stderr <<'END'
CHANGELOG.md dates 2.0.0 2030-01-02, after today (2030-01-01, in UTC): a release is dated the day it is made, or before
nothing was built
END

# Guards against a release that replaces, or mixes itself into, a release
# of its version made before.
begin refuses_a_release_made_before
change 'copy && mkdir -p project/dist/2.0.0 && : >project/dist/2.0.0/SHA256SUMS'
input project/CHANGELOG.md <<'END'
# Changes

The case's.

## 2.0.0 (2020-01-01)

- A release made before.
END
run 1 release
stderr <<END
$PWD/project/dist/2.0.0 is there already, a release of 2.0.0 made before: move it aside, or remove it, to make it again
nothing was built
END

# Guards against a folder of keys whose file is named for another key,
# taken, or refused only once everything is built.
begin refuses_a_key_file_named_for_another_key
change 'checkout && mkdir keys && cp "$KEYS/A2D61AE8BF408DC8C926DD39EFD2A526BFE338CB.asc" keys/A974413F453A55CE4EAFA57D4A926BAD7029CAF4.asc'
run 1 release
stderr <<END
$PWD/keys/A974413F453A55CE4EAFA57D4A926BAD7029CAF4.asc holds the key A2D61AE8BF408DC8C926DD39EFD2A526BFE338CB: each file of $PWD/keys is <FINGERPRINT>.asc, holding that one key
END
run 1 test -e project/build-amd64

# Guards against a release whose packages are checked against the README's
# first list of what they install while it holds another: a tree reads the
# README leniently, the release refuses it before anything is built.
begin refuses_a_readme_listing_an_install_twice
change checkout
input project/README.md <<'END'
# A README

```text
/usr/share/doc/revdigits-modsucc/LICENSE
```

```text
/usr/share/doc/revdigits-modsucc/LICENSE
/usr/share/doc/revdigits-modsucc/copyright
```
END
change '(cd project && git -c user.name=case -c user.email=case@example.org commit -qam twice)'
run 1 release
stderr <<'END'
README.md has 2 text blocks that list /usr/share/doc/revdigits-modsucc/LICENSE, not one: README.md:3, README.md:7
END
run 1 test -e project/build-amd64/revdigits

# Guards against a release put together in dist/<version>/ itself, which a
# release that stops halfway leaves part of: this one stops at the keyring,
# once its target is built and its packages collected, on a key that gpg
# drops on import (it has no self-signature).
begin stopped_halfway_leaves_no_dist
change 'checkout && mkdir keys && cp "$KEYS/A974413F453A55CE4EAFA57D4A926BAD7029CAF4.asc" keys/ && cp "$KEYS/A2D61AE8BF408DC8C926DD39EFD2A526BFE338CB-unsigned.asc" keys/A2D61AE8BF408DC8C926DD39EFD2A526BFE338CB.asc'
run 1 release
stderr <<END
gpg exported the keys A974413F453A55CE4EAFA57D4A926BAD7029CAF4 of $PWD/keys, which holds A2D61AE8BF408DC8C926DD39EFD2A526BFE338CB;A974413F453A55CE4EAFA57D4A926BAD7029CAF4
END
run 1 test -e project/dist
run 0 sh -c 'for package in project/build-dist/*_amd64.deb; do test -f "$package"; done'
