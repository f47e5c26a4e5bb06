# The keyring project ($KEYRING, packaging/keyring/) configured in tree/ on
# keys/, a folder of keys with one fault: it must stop, naming it. keys/
# starts with one of $KEYS's keys made for the cases, rightly named.
keys() { mkdir keys && cp "$KEYS/A974413F453A55CE4EAFA57D4A926BAD7029CAF4.asc" keys/; }
keyring() { "$CMAKE" -S "$KEYRING" -B tree -DKEYS="$PWD/keys"; }
# secret <file>: a secret key made in a gpg home of mktemp's, armoured, its
# gpg-agent stopped and the home removed. The home is not the case's folder:
# where /run/user/<uid> is missing, the agent's socket is in the home, and a
# path as deep as the case's is too long for a socket.
secret() {
  home=$(mktemp -d) &&
  gpg --homedir "$home" --batch --quiet --passphrase '' --quick-gen-key 'a secret key' ed25519 sign never &&
  gpg --homedir "$home" --batch --armor --pinentry-mode loopback --passphrase '' --export-secret-keys >"$1"
  made=$?
  gpgconf --homedir "$home" --kill gpg-agent
  rm -rf "$home"
  return $made
}

# Guards against a secret key packed as a key.
begin refuses_a_secret_key
change 'keys && secret keys/secret.asc'
run 1 keyring
stderr <<END
$PWD/keys/secret.asc holds a secret key: only public keys go into the keyring, and a secret key is never committed (gpg --export <fingerprint> writes the public one)
END

# Guards against a file that is no key file passed over in silence.
begin refuses_a_stray_file
change 'keys && echo notes >keys/notes.txt'
run 1 keyring
stderr <<END
$PWD/keys holds what is not a key file (*.asc, *.gpg or *.pgp):
  $PWD/keys/notes.txt
END

# Guards against a key that gpg drops on import, having no self-signature,
# only reported: the packages would lack it.
begin refuses_a_key_gpg_drops_on_import
change 'keys && cp "$KEYS/A2D61AE8BF408DC8C926DD39EFD2A526BFE338CB-unsigned.asc" keys/A2D61AE8BF408DC8C926DD39EFD2A526BFE338CB.asc'
run 1 keyring
stderr <<END
gpg exported the keys A974413F453A55CE4EAFA57D4A926BAD7029CAF4 of $PWD/keys, which holds A2D61AE8BF408DC8C926DD39EFD2A526BFE338CB;A974413F453A55CE4EAFA57D4A926BAD7029CAF4
END

# Guards against an .rpm that owns /etc/pki, the system's folder, which
# removing it would take away: what it owns is its key, the folder rpm reads
# keys from, and its documents, all of the list, between its two marks.
begin rpm_owns_its_files_and_folders_only
change 'keys && keyring >/dev/null && mkdir rpmdb && rpm --initdb --dbpath "$PWD/rpmdb"'
run 0 "$CPACK" --config tree/CPackConfig.cmake -G RPM -B packed
run 0 sh -c 'echo "--- owned" && rpm --dbpath "$PWD/rpmdb" -qp --nosignature --queryformat "[%{FILENAMES}\n]" packed/*.noarch.rpm && echo "--- end"'
stdout <<'END'
--- owned
/etc/pki/rpm-gpg
/etc/pki/rpm-gpg/RPM-GPG-KEY-revdigits-modsucc
/usr/share/doc/revdigits-modsucc-archive-keyring
/usr/share/doc/revdigits-modsucc-archive-keyring/CHANGELOG.md
/usr/share/doc/revdigits-modsucc-archive-keyring/LICENSE
/usr/share/doc/revdigits-modsucc-archive-keyring/README.md
--- end
END
