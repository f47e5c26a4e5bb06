# published_keys.cmake on a copy of the documents and of the code that
# reads packaging/keys/ ($ROOT's), its folder of keys the case's: a file of
# it holds one key of $KEYS, the keys made for the cases.
documents() {
  mkdir -p packaging/keys && cp -R "$ROOT/cmake" "$ROOT/README.md" "$ROOT/HACKING.md" . &&
  cp -R "$ROOT/packaging/repository.cmake" "$ROOT/packaging/reproducible.cmake" "$ROOT/packaging/keyring" packaging/
}
check() { "$CMAKE" -DROOT="$PWD" -P "$CHECKER"; }

# Guards against a key file of packaging/keys/ named for another key than
# the one it holds.
begin refuses_a_file_named_for_another_key
change 'documents && cp "$KEYS/A2D61AE8BF408DC8C926DD39EFD2A526BFE338CB.asc" packaging/keys/A974413F453A55CE4EAFA57D4A926BAD7029CAF4.asc'
run 1 check
stderr <<END
$PWD/packaging/keys/A974413F453A55CE4EAFA57D4A926BAD7029CAF4.asc holds the key A2D61AE8BF408DC8C926DD39EFD2A526BFE338CB: each file of $PWD/packaging/keys is <FINGERPRINT>.asc, holding that one key
END

# Guards against a key file not named <FINGERPRINT>.asc.
begin refuses_a_file_not_named_for_its_key
change 'documents && cp "$KEYS/A2D61AE8BF408DC8C926DD39EFD2A526BFE338CB.asc" packaging/keys/release-key.asc'
run 1 check
stderr <<END
$PWD/packaging/keys/release-key.asc holds the key A2D61AE8BF408DC8C926DD39EFD2A526BFE338CB: each file of $PWD/packaging/keys is <FINGERPRINT>.asc, holding that one key
END
