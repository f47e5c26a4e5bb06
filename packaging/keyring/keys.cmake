# How the keyring project reads OpenPGP keys: with gpg, in a scratch home of
# its own (never the caller's GNUPGHOME), as `gpg --show-keys --with-colons`
# lists them. Included by CMakeLists.txt, which reads the folder of keys it
# packs, and by keys_check.cmake, which reads them back from a package.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/errors.cmake)

# keys_gpg(<place>): GPG, the gpg that reads the keys, and keys_home, a home
# for it alone (gpg refuses a home others can read), made anew for <place>,
# the caller's folder for it, which the caller removes (keys_gpg_done). The
# home is in the temporary folder, TMPDIR or /tmp, named by a hash of
# <place>: where /run/user/<uid> is missing, as on a machine with no login
# session, gpg puts its agent's socket in the home, and a socket's path
# holds at most 107 bytes, which a home deep in a build tree passes; every
# import then fails ("can't connect to the agent: File name too long").
function(keys_gpg place)
  find_program(GPG gpg DOC "gpg, to read the OpenPGP keys")
  if(NOT GPG)
    stop("gpg was not found, and is needed to read the OpenPGP keys: install it "
         "(on Debian: apt-get install gpg)")
  endif()
  set(temporary "$ENV{TMPDIR}")
  if(temporary STREQUAL "")
    set(temporary /tmp)
  endif()
  string(SHA256 name "${place}")
  string(SUBSTRING "${name}" 0 16 name)
  set(home "${temporary}/keys-gpg.${name}")
  file(REMOVE_RECURSE "${home}")
  file(MAKE_DIRECTORY "${home}")
  file(CHMOD "${home}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(keys_home "${home}" PARENT_SCOPE)
endfunction()
# keys_gpg_done(): keys_home removed.
function(keys_gpg_done)
  file(REMOVE_RECURSE "${keys_home}")
endfunction()

# key_fingerprints(<out> <file>): the fingerprint of each primary key in
# <file>, armoured or binary, in the order the file holds them (the fpr line
# right after each pub line; a subkey's follows its sub line). A file that
# gpg cannot read, that holds no public key, or that holds a secret key
# stops, named: a keyring package holds public keys, and nothing else.
function(key_fingerprints out file)
  execute_process(COMMAND "${GPG}" --homedir "${keys_home}" --batch --no-autostart
                          --show-keys --with-colons "${file}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    stop("gpg could not read ${file} as OpenPGP keys (${status}):\n${error}")
  endif()
  if(listing MATCHES "(^|\n)(sec|ssb):")
    stop("${file} holds a secret key: only public keys go into the keyring, and a "
         "secret key is never committed (gpg --export <fingerprint> writes the public one)")
  endif()
  set(fingerprints "")
  string(REGEX MATCHALL "(^|\n)pub:[^\n]*\nfpr:[^\n]*" pairs "${listing}")
  foreach(pair IN LISTS pairs)
    if(NOT pair MATCHES "\nfpr:::::::::([0-9A-F]+):")
      stop("gpg listed a key of ${file} with no fingerprint:\n${pair}")
    endif()
    list(APPEND fingerprints ${CMAKE_MATCH_1})
  endforeach()
  string(REGEX MATCHALL "(^|\n)pub:" primaries "${listing}")
  list(LENGTH primaries keys)
  list(LENGTH fingerprints read)
  if(keys EQUAL 0 OR NOT read EQUAL keys)
    stop("gpg listed ${keys} public keys in ${file}, and ${read} fingerprints of them:\n${listing}")
  endif()
  set(${out} ${fingerprints} PARENT_SCOPE)
endfunction()

# key_files(<out> <folder>): the key files of <folder>, sorted by name, each
# named *.asc (armoured) or *.gpg or *.pgp (binary), beside the README.md
# that says what the folder is. Any other file, or no key file at all,
# stops: a file left there by mistake would otherwise be packed as a key, or
# a key named otherwise left out in silence.
function(key_files out folder)
  if(NOT IS_DIRECTORY "${folder}")
    stop("${folder} is no folder of OpenPGP keys")
  endif()
  file(GLOB files LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
  list(SORT files)
  set(keys "")
  set(others "")
  foreach(file IN LISTS files)
    if(NOT IS_DIRECTORY "${file}" AND file MATCHES "\\.(asc|gpg|pgp)$")
      list(APPEND keys "${file}")
    elseif(NOT file STREQUAL "${folder}/README.md")
      list(APPEND others "${file}")
    endif()
  endforeach()
  if(others)
    list(JOIN others "\n  " others)
    stop("${folder} holds what is not a key file (*.asc, *.gpg or *.pgp):\n  ${others}")
  endif()
  if(keys STREQUAL "")
    stop("${folder} holds no key (*.asc, *.gpg or *.pgp): no keyring package is made "
         "without a key")
  endif()
  set(${out} ${keys} PARENT_SCOPE)
endfunction()
