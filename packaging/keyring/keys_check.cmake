# A keyring package holds exactly the keys of the folder it was made from:
#   cmake -DKEYS=<folder> -DFILE=<the key file, as the package installs it>
#         -DFORM=<binary or armoured> -P keys_check.cmake
#
# The fingerprints of the primary keys in FILE, as gpg --show-keys reads
# them (keys.cmake), must be those of every key file in KEYS, no more and
# no fewer; each missing or extra one is named. FILE must be in its form:
# apt reads a signed-by keyring named .gpg as binary, and rpm's gpgkey file
# is armoured. gpg's scratch home is made in the working folder.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/keys.cmake)
script_needs(KEYS FILE FORM)

if(NOT EXISTS "${FILE}")
  stop("${FILE} is not there: the package installs no key file there")
endif()
file(READ "${FILE}" start LIMIT 64)
if(start MATCHES "^-----BEGIN PGP PUBLIC KEY BLOCK-----\r?\n")
  set(form armoured)
else()
  set(form binary)
endif()
if(NOT FORM MATCHES "^(binary|armoured)$")
  stop("FORM is \"${FORM}\": a key file is binary or armoured")
elseif(NOT form STREQUAL FORM)
  stop("${FILE} is ${form}, not ${FORM}" "\n"
       "the package does not pass this check")
endif()

keys_gpg("${CMAKE_CURRENT_BINARY_DIR}/gnupg")
key_files(files "${KEYS}")
set(due "")
foreach(file IN LISTS files)
  key_fingerprints(in_file "${file}")
  list(APPEND due ${in_file})
endforeach()
list(REMOVE_DUPLICATES due)
key_fingerprints(held "${FILE}")
keys_gpg_done()

set(findings "")
foreach(key IN LISTS due)
  if(NOT key IN_LIST held)
    string(APPEND findings "${FILE} lacks the key ${key} of ${KEYS}\n")
  endif()
endforeach()
foreach(key IN LISTS held)
  if(NOT key IN_LIST due)
    string(APPEND findings "${FILE} holds the key ${key}, which is in no file of ${KEYS}\n")
  endif()
endforeach()
list(LENGTH held count)
list(LENGTH due want)
if(NOT count EQUAL want)
  string(APPEND findings "${FILE} holds ${count} keys, and ${KEYS} ${want}\n")
endif()
if(findings)
  stop("${findings}" "\n"
       "the package does not pass this check")
endif()
list(JOIN held "\n  " held)
message("${FILE} (${form}) holds the ${count} keys of ${KEYS}, and no other:\n  ${held}")
