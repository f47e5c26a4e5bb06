# keys_check.cmake ($CHECKER) on a key file as a package installs it, against
# keys/, the folder it was made from, of $KEYS's two keys made for the
# cases: A2D6... and A974....
keys() {
  mkdir keys && cp "$KEYS/A2D61AE8BF408DC8C926DD39EFD2A526BFE338CB.asc" "$KEYS/A974413F453A55CE4EAFA57D4A926BAD7029CAF4.asc" keys/
}
# binary <file> <key file>...: the keys, as one binary keyring, as apt reads it.
binary() { out=$1 && shift && for file; do gpg --batch --dearmor <"$file" || return; done >"$out"; }
check() { "$CMAKE" -DKEYS="$PWD/keys" -DFILE="$PWD/$1" -DFORM="$2" -P "$CHECKER"; }

# Guards against a package that lacks a key of the folder.
begin refuses_a_package_that_lacks_a_key
change 'keys && binary keyring.gpg keys/A2D61AE8BF408DC8C926DD39EFD2A526BFE338CB.asc'
run 1 check keyring.gpg binary
stderr <<END
$PWD/keyring.gpg lacks the key A974413F453A55CE4EAFA57D4A926BAD7029CAF4 of $PWD/keys
$PWD/keyring.gpg holds 1 keys, and $PWD/keys 2
END

# Guards against an armoured key file where apt's signed-by, named .gpg,
# reads binary.
begin refuses_armoured_for_apt
change 'keys && cat keys/*.asc >keyring.gpg'
run 1 check keyring.gpg binary
stderr <<END
$PWD/keyring.gpg is armoured, not binary
the package does not pass this check
END

# Guards against a binary key file where rpm's gpgkey reads armoured.
begin refuses_binary_for_rpm
change 'keys && binary RPM-GPG-KEY keys/*.asc'
run 1 check RPM-GPG-KEY armoured
stderr <<END
$PWD/RPM-GPG-KEY is binary, not armoured
the package does not pass this check
END

# Guards against a check that refuses the right file.
begin takes_the_keys_of_the_folder
change 'keys && binary keyring.gpg keys/*.asc'
run 0 check keyring.gpg binary
stderr <<END
$PWD/keyring.gpg (binary) holds the 2 keys of $PWD/keys, and no other:
  A2D61AE8BF408DC8C926DD39EFD2A526BFE338CB
  A974413F453A55CE4EAFA57D4A926BAD7029CAF4
END
