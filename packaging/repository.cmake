# The release folder as a package repository, and its signatures: included
# by release.cmake, which calls the functions below in turn. dist/<version>/,
# served as it stands by any static web server, is both
#
#   an apt repository, in Debian's flat form: Packages, Packages.gz, Release
#     and InRelease (Release, clear-signed) beside the .debs, used as
#     `deb [signed-by=<keyring>] <url>/ ./`;
#   an rpm-md repository, for dnf and zypper: repodata/, made by
#     createrepo_c, its repomd.xml signed in repodata/repomd.xml.asc, and the
#     key beside it in repodata/repomd.xml.key.
#
# The releaser's OpenPGP key signs each .rpm (rpmsign --addsign), InRelease,
# repodata/repomd.xml.asc and SHA256SUMS.asc (SHA256SUMS, detached). It is
# named by its fingerprint in RELEASE_SIGNING_KEY and found in the releaser's
# keyring, GNUPGHOME, or ~/.gnupg without it; both are read when this file is
# included, before hermetic_environment() clears what it clears. The key
# goes into the release as <project>-archive-keyring.gpg (binary, for apt's
# signed-by) and <project>-archive-keyring.asc (armoured, for rpm --import and
# dnf's gpgkey). Without RELEASE_SIGNING_KEY the release is made whole, with
# its repositories, but nothing is signed and its last lines say so. A key
# named but not in the keyring, expired, revoked or unable to sign stops the
# release before anything is built (signing_check()).
#
# Everything but the signatures is the same from two releases of one commit:
# the metadata is dated SOURCE_DATE_EPOCH, each .rpm's file time is set to it
# (createrepo_c records it), and the signatures are made last, over what is
# already there. rpmsign signs an .rpm in place, in the room rpmbuild left for
# it in the signature header: the signed .rpm has the unsigned one's size, and
# its lead, header and payload are the unsigned one's, byte for byte; only
# the signature header between them, from the end of the lead (96 bytes) to
# the header-range start that createrepo_c records, holds the signature.
# rpmsign --delsign does not give the unsigned bytes back (it keeps no room
# for a later signature), so a rebuild is compared as tests/system/lib.sh's
# same_but_signatures does: made without a key, its .rpm files are the release's outside
# the signature header, its repodata/ is what createrepo_c makes of the
# release's .rpm files (`cmake -DREPOSITORY=<folder> -DEPOCH=<epoch> -P
# packaging/repository.cmake` makes the unsigned metadata of a folder), and
# every other file but the signatures and the key is the release's, byte for
# byte. The build record (the .buildinfo), which names the date and the
# machine it was made on, is not compared.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/stop.cmake)

set(signing_key "$ENV{RELEASE_SIGNING_KEY}")
if(DEFINED ENV{GNUPGHOME} AND NOT "$ENV{GNUPGHOME}" STREQUAL "")
  set(signing_keyring "$ENV{GNUPGHOME}")
else()
  set(signing_keyring "$ENV{HOME}/.gnupg")
endif()
find_program(GPG gpg)
find_program(GPGV gpgv)

# signing_run(<what> <command>...): the command, in an environment that
# names the keyring and gives rpm a home with no macros in it; any status but
# 0 stops the release.
function(signing_run what)
  run("${what}" "${CMAKE_COMMAND}" -E env "GNUPGHOME=${signing_keyring}" "HOME=${signing_home}" ${ARGN})
endfunction()

# signing_refuse(<text>...): stops with the text, then that nothing was
# built.
macro(signing_refuse)
  stop(${ARGN} "\n"
       "nothing was built")
endmacro()

# signing_check(<scratch folder>): without RELEASE_SIGNING_KEY, nothing; with
# it, the key must be a fingerprint, the fingerprint of a secret key in the
# keyring that is valid (not expired, revoked or disabled) and can sign, and
# gpg must make a signature with it that gpgv verifies with the key as
# exported. Anything else stops the release.
function(signing_check scratch)
  if(signing_key STREQUAL "")
    return()
  endif()
  string(TOUPPER "${signing_key}" key)
  string(LENGTH "${key}" length)
  if(NOT key MATCHES "^[0-9A-F]+$" OR NOT length MATCHES "^(40|64)$")
    signing_refuse("RELEASE_SIGNING_KEY is \"${signing_key}\", not a key's fingerprint "
                   "(field 10 of the fpr line right after the sec line of gpg --list-secret-keys --with-colons: the "
                   "primary key's, not a subkey's; HACKING.md's \"The releaser's key\" gives the command)")
  endif()
  if(NOT GPG OR NOT GPGV)
    signing_refuse("RELEASE_SIGNING_KEY names a key, but gpg or gpgv was not found "
                   "(on Debian: apt-get install gnupg gpgv)")
  endif()
  set(gpg "${GPG}" --homedir "${signing_keyring}" --batch --no-tty)
  execute_process(COMMAND ${gpg} --with-colons --list-secret-keys "${key}"
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
  # The secret key's line, then its fingerprint's: fields 2 (validity) and 12
  # (what the key as a whole can do: S, sign).
  if(NOT status EQUAL 0 OR NOT listing MATCHES "(^|\n)sec:([^:]*):[^\n]*\nfpr:+([0-9A-F]+):")
    signing_refuse("RELEASE_SIGNING_KEY names ${key}, which is not a secret key in "
                   "${signing_keyring}\n${errors}")
  endif()
  set(validity "${CMAKE_MATCH_2}")
  set(fingerprint "${CMAKE_MATCH_3}")
  string(REGEX MATCH "(^|\n)sec:[^\n]*" sec "${listing}")
  string(REPLACE ":" ";" sec "${sec}")
  list(GET sec 11 caps)
  if(NOT fingerprint STREQUAL key)
    signing_refuse("RELEASE_SIGNING_KEY names ${key}, a subkey of ${fingerprint}: "
                   "name the primary key")
  elseif(validity MATCHES "[erdi]")
    signing_refuse("RELEASE_SIGNING_KEY names ${key}, whose validity is \"${validity}\" "
                   "(e: expired, r: revoked, d: disabled, i: invalid)")
  elseif(NOT caps MATCHES "S")
    signing_refuse("RELEASE_SIGNING_KEY names ${key}, which has no usable key that signs "
                   "(capabilities \"${caps}\")")
  endif()
  file(REMOVE_RECURSE "${scratch}")
  file(MAKE_DIRECTORY "${scratch}")
  file(WRITE "${scratch}/trial" "a trial of ${key}\n")
  execute_process(COMMAND ${gpg} --local-user "${key}" --detach-sign --output "${scratch}/trial.sig"
                          "${scratch}/trial"
                  COMMAND_ECHO NONE RESULT_VARIABLE signed ERROR_VARIABLE errors)
  execute_process(COMMAND ${gpg} --export "${key}" OUTPUT_FILE "${scratch}/key.gpg")
  execute_process(COMMAND "${GPGV}" --keyring "${scratch}/key.gpg" "${scratch}/trial.sig" "${scratch}/trial"
                  RESULT_VARIABLE verified OUTPUT_QUIET ERROR_VARIABLE verify_errors)
  file(REMOVE_RECURSE "${scratch}")
  if(NOT signed EQUAL 0 OR NOT verified EQUAL 0)
    signing_refuse("RELEASE_SIGNING_KEY names ${key}, but a trial signature with it failed "
                   "(a passphrase gpg-agent does not hold?)\n${errors}${verify_errors}")
  endif()
  message(STATUS "The release will be signed with ${key}, of ${signing_keyring}")
endfunction()

# repository_metadata(<folder> <epoch>): the apt and rpm-md metadata of the
# packages in <folder>, unsigned, dated <epoch>. Each .rpm's file time, which
# createrepo_c records, is set to <epoch> first.
function(repository_metadata folder epoch)
  find_program(APT_FTPARCHIVE apt-ftparchive)
  find_program(CREATEREPO createrepo_c)
  find_program(TOUCH touch)
  if(NOT APT_FTPARCHIVE OR NOT CREATEREPO)
    stop("The release's repositories need apt-ftparchive and createrepo_c "
         "(on Debian: apt-get install apt-utils createrepo-c)")
  endif()
  file(GLOB rpms "${folder}/*.rpm")
  if(rpms)
    execute_process(COMMAND "${TOUCH}" -d "@${epoch}" ${rpms} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(REMOVE_RECURSE "${folder}/repodata" "${folder}/Packages" "${folder}/Packages.gz" "${folder}/Release")
  execute_process(COMMAND "${APT_FTPARCHIVE}" packages . WORKING_DIRECTORY "${folder}"
                  OUTPUT_FILE "${folder}/Packages" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND gzip -9nk "${folder}/Packages" COMMAND_ERROR_IS_FATAL ANY)
  # apt-ftparchive dates the Release with the clock unless told otherwise.
  execute_process(COMMAND date -u -R -d "@${epoch}" OUTPUT_VARIABLE date
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${APT_FTPARCHIVE}" -o "APT::FTPArchive::Release::Date=${date}" release .
                  WORKING_DIRECTORY "${folder}" OUTPUT_VARIABLE release COMMAND_ERROR_IS_FATAL ANY)
  file(WRITE "${folder}/Release" "${release}")
  # No sqlite databases, which hold the time they were made; gzip, which
  # every dnf and zypper reads.
  execute_process(COMMAND "${CREATEREPO}" --quiet --no-database --general-compress-type=gz
                          --revision ${epoch} --set-timestamp-to-revision .
                  WORKING_DIRECTORY "${folder}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# repository_sign(<folder> <project> <epoch> <scratch folder>): each .rpm in
# <folder> signed, the repositories' metadata written and signed, and the key
# exported beside them. Without a key, the metadata alone.
function(repository_sign folder project epoch scratch)
  set(signing_home "${scratch}/home")
  file(REMOVE_RECURSE "${scratch}")
  file(MAKE_DIRECTORY "${signing_home}")
  file(GLOB rpms "${folder}/*.rpm")
  if(NOT signing_key STREQUAL "")
    find_program(RPMSIGN rpmsign)
    if(NOT RPMSIGN)
      stop("RELEASE_SIGNING_KEY names a key, but rpmsign was not found (on Debian: apt-get install rpm)")
    endif()
    string(TOUPPER "${signing_key}" key)
    # rpm reads no macros from the builder's home (signing_run gives it an
    # empty one); these say which gpg, keyring and key sign.
    # rpmsign warns on every .rpm when it cannot set GPG_TTY to its standard
    # input's terminal, which a release run by a script has not: it is set,
    # empty, and gpg-agent asks for a passphrase, if it must, where the
    # trial signature did (signing_check).
    signing_run("signing the .rpm files" "${CMAKE_COMMAND}" -E env GPG_TTY= "${RPMSIGN}" --define "__gpg ${GPG}" --define "_gpg_path ${signing_keyring}"
                --define "_gpg_name ${key}" --addsign ${rpms})
  endif()
  repository_metadata("${folder}" ${epoch})
  if(signing_key STREQUAL "")
    return()
  endif()
  set(gpg "${GPG}" --homedir "${signing_keyring}" --batch --no-tty --yes)
  signing_run("signing InRelease" ${gpg} --local-user "${key}" --digest-algo SHA256 --clearsign
              --output "${folder}/InRelease" "${folder}/Release")
  signing_run("signing repodata/repomd.xml" ${gpg} --local-user "${key}" --digest-algo SHA256 --armor
              --detach-sign --output "${folder}/repodata/repomd.xml.asc" "${folder}/repodata/repomd.xml")
  signing_run("exporting the key" ${gpg} --export-options export-minimal --export
              --output "${folder}/${project}-archive-keyring.gpg" "${key}")
  signing_run("exporting the key" ${gpg} --export-options export-minimal --armor --export
              --output "${folder}/${project}-archive-keyring.asc" "${key}")
  file(COPY_FILE "${folder}/${project}-archive-keyring.asc" "${folder}/repodata/repomd.xml.key")
  file(REMOVE_RECURSE "${scratch}")
endfunction()

# sign_sums(<folder> <scratch folder>): SHA256SUMS.asc, the detached
# signature of SHA256SUMS, if the release is signed.
function(sign_sums folder scratch)
  if(signing_key STREQUAL "")
    return()
  endif()
  set(signing_home "${scratch}/home")
  file(MAKE_DIRECTORY "${signing_home}")
  string(TOUPPER "${signing_key}" key)
  signing_run("signing SHA256SUMS" "${GPG}" --homedir "${signing_keyring}" --batch --no-tty --yes
              --local-user "${key}" --digest-algo SHA256 --armor --detach-sign
              --output "${folder}/SHA256SUMS.asc" "${folder}/SHA256SUMS")
  file(REMOVE_RECURSE "${scratch}")
endfunction()

# signing_summary(): what the release's last lines say of its signatures.
function(signing_summary)
  if(signing_key STREQUAL "")
    message("This release is UNSIGNED: RELEASE_SIGNING_KEY was not set, so no .rpm, InRelease, "
            "repomd.xml or SHA256SUMS is signed, and no key is in it.")
  else()
    string(TOUPPER "${signing_key}" key)
    message("Signed with ${key}: each .rpm, InRelease, repodata/repomd.xml.asc and SHA256SUMS.asc.")
  endif()
endfunction()

# Run as a script: the unsigned metadata of a folder of packages.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  script_needs(REPOSITORY EPOCH)
  repository_metadata("${REPOSITORY}" "${EPOCH}")
endif()
