# The release folder made an apt repository (Debian's flat form: Packages,
# Release and InRelease beside the .debs) and an rpm-md one (repodata/, for
# dnf and zypper), signed by the keys RELEASE_SIGNING_KEY names. Used three ways:
#
#   include()d by release.cmake, which calls signing_check(), repository_sign()
#     and sign_sums() in turn;
#   RELEASE_SIGNING_KEY=<fingerprint> cmake -DRESIGN=<release folder> -P packaging/repository.cmake
#     signs a published folder again (HACKING.md says when);
#   cmake -DREPOSITORY=<folder> -DEPOCH=<epoch> -P packaging/repository.cmake
#     makes the unsigned metadata of a folder of packages, as a rebuild compares it.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/reproducible.cmake)

# How long the metadata may be trusted after it is signed: a client that
# reads it later refuses it, so that a server stuck on an old release, or
# one replaying old metadata, is noticed within this time. The releaser
# signs the published folder again before then (HACKING.md).
set(VALID_DAYS 30)
# The repository's name, which apt checks does not change from one Release
# to the next, and which unattended-upgrades matches.
set(repository_fields Origin=revdigits-modsucc Label=revdigits-modsucc Suite=stable Codename=stable)

# The keys that sign, by their primary fingerprints (two while the key is
# changed), from the releaser's keyring; and the folder of public keys that
# every key that signs must be in, packaging/keys/, or another that a
# rehearsal names in RELEASE_KEYS. Read here, when the file is included,
# before hermetic_environment() clears the environment.
separate_arguments(signing_keys UNIX_COMMAND "$ENV{RELEASE_SIGNING_KEY}")
list(TRANSFORM signing_keys TOUPPER)
if(DEFINED ENV{GNUPGHOME} AND NOT "$ENV{GNUPGHOME}" STREQUAL "")
  set(signing_keyring "$ENV{GNUPGHOME}")
else()
  set(signing_keyring "$ENV{HOME}/.gnupg")
endif()
set(keys_folder "${CMAKE_CURRENT_LIST_DIR}/keys")
set(keys_rehearsal OFF)
if(NOT "$ENV{RELEASE_KEYS}" STREQUAL "")
  get_filename_component(keys_folder "$ENV{RELEASE_KEYS}" ABSOLUTE)
  set(keys_rehearsal ON)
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

# published_keys(<out>): the fingerprints of the keys in the folder, read
# as the keyring packages read them (keyring/keys.cmake), each file
# <FINGERPRINT>.asc holding that one key; any other file, or a file that
# holds another key or more than one, stops. A folder that holds its
# README.md alone publishes no key.
include(${CMAKE_CURRENT_LIST_DIR}/keyring/keys.cmake)
function(published_keys out)
  file(GLOB files "${keys_folder}/*")
  list(REMOVE_ITEM files "${keys_folder}/README.md")
  set(fingerprints "")
  if(files)
    string(RANDOM LENGTH 10 name)
    keys_gpg("published-keys.${name}")
    key_files(files "${keys_folder}")
    foreach(file IN LISTS files)
      get_filename_component(name "${file}" NAME)
      key_fingerprints(held "${file}")
      if(NOT held MATCHES "^[0-9A-F]+$" OR NOT name STREQUAL "${held}.asc")
        stop("${file} holds the key ${held}: each file of ${keys_folder} is "
             "<FINGERPRINT>.asc, holding that one key")
      endif()
      list(APPEND fingerprints ${held})
    endforeach()
    keys_gpg_done()
  endif()
  set(${out} "${fingerprints}" PARENT_SCOPE)
endfunction()

# signing_check(<scratch folder>): without RELEASE_SIGNING_KEY, nothing; with
# it, each key must be a fingerprint, the fingerprint of a key in the folder
# of public keys, and of a secret key in the keyring that is valid (not
# expired, revoked or disabled), can sign and does not expire within
# VALID_DAYS; and gpg must make a signature with it that gpgv verifies with
# the key as the folder holds it. Anything else stops the release.
function(signing_check scratch)
  if(NOT signing_keys)
    return()
  endif()
  if(NOT GPG OR NOT GPGV)
    signing_refuse("RELEASE_SIGNING_KEY names a key, but gpg or gpgv was not found "
                   "(on Debian: apt-get install gnupg gpgv)")
  endif()
  published_keys(published)
  utc_time(now "%s")
  math(EXPR needed "${now} + ${VALID_DAYS} * 86400")
  set(gpg "${GPG}" --homedir "${signing_keyring}" --batch --no-tty)
  foreach(key IN LISTS signing_keys)
    string(LENGTH "${key}" length)
    if(NOT key MATCHES "^[0-9A-F]+$" OR NOT length MATCHES "^(40|64)$")
      signing_refuse("RELEASE_SIGNING_KEY names \"${key}\", not a key's fingerprint "
                     "(field 10 of the fpr line right after the sec line of gpg --list-secret-keys "
                     "--with-colons: the primary key's, not a subkey's; HACKING.md's \"The releaser's "
                     "key\" gives the command)")
    endif()
    execute_process(COMMAND ${gpg} --with-colons --list-secret-keys "${key}"
                    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
    # The secret key's line, then its fingerprint's: fields 2 (validity), 7
    # (when it expires) and 12 (what the key as a whole can do: S, sign).
    if(NOT status EQUAL 0 OR NOT listing MATCHES "(^|\n)sec:([^:]*):[^\n]*\nfpr:+([0-9A-F]+):")
      signing_refuse("RELEASE_SIGNING_KEY names ${key}, which is not a secret key in "
                     "${signing_keyring}\n${errors}")
    endif()
    set(validity "${CMAKE_MATCH_2}")
    set(fingerprint "${CMAKE_MATCH_3}")
    string(REGEX MATCH "(^|\n)sec:[^\n]*" sec "${listing}")
    string(REPLACE ":" ";" sec "${sec}")
    list(GET sec 6 expires)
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
    elseif(NOT key IN_LIST published)
      if(keys_rehearsal)
        set(where "the folder RELEASE_KEYS names, ${keys_folder}")
      else()
        set(where "packaging/keys/, where the project publishes the keys that sign its releases: "
                  "commit its public key there first, as HACKING.md's \"The releaser's key\" says")
      endif()
      signing_refuse("RELEASE_SIGNING_KEY names ${key}, which is not in ${where}")
    endif()
    if(NOT expires STREQUAL "" AND expires LESS needed)
      utc_time(expiry "%Y-%m-%d %H:%M UTC" ${expires})
      utc_time(until "%Y-%m-%d %H:%M UTC" ${needed})
      signing_refuse("RELEASE_SIGNING_KEY names ${key}, which expires on ${expiry}, before the "
                     "metadata it would sign expires (${until}, ${VALID_DAYS} days from now): "
                     "extend it (gpg --quick-set-expire), commit its public key again, and sign")
    endif()
    file(REMOVE_RECURSE "${scratch}")
    file(MAKE_DIRECTORY "${scratch}")
    file(WRITE "${scratch}/trial" "a trial of ${key}\n")
    execute_process(COMMAND ${gpg} --local-user "${key}" --detach-sign --output "${scratch}/trial.sig"
                            "${scratch}/trial"
                    COMMAND_ECHO NONE RESULT_VARIABLE signed ERROR_VARIABLE errors)
    execute_process(COMMAND ${GPG} --batch --no-tty --dearmor --output "${scratch}/key.gpg"
                            "${keys_folder}/${key}.asc" RESULT_VARIABLE dearmored)
    execute_process(COMMAND "${GPGV}" --keyring "${scratch}/key.gpg" "${scratch}/trial.sig" "${scratch}/trial"
                    RESULT_VARIABLE verified OUTPUT_QUIET ERROR_VARIABLE verify_errors)
    file(REMOVE_RECURSE "${scratch}")
    if(NOT signed EQUAL 0 OR NOT dearmored EQUAL 0 OR NOT verified EQUAL 0)
      signing_refuse("RELEASE_SIGNING_KEY names ${key}, but a trial signature with it failed, or "
                     "did not verify with ${keys_folder}/${key}.asc "
                     "(a passphrase gpg-agent does not hold?)\n${errors}${verify_errors}")
    endif()
  endforeach()
  list(JOIN signing_keys " " keys)
  message(STATUS "The release will be signed with ${keys}, of ${signing_keyring}")
endfunction()

# repository_metadata(<folder> <epoch>): the apt and rpm-md metadata of the
# packages in <folder>, unsigned: the indexes made of the packages alone,
# each .rpm's file time, which createrepo_c records, set to <epoch> first;
# Release and repomd.xml dated now, Release valid for VALID_DAYS.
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
  file(REMOVE_RECURSE "${folder}/repodata" "${folder}/Packages" "${folder}/Packages.gz" "${folder}/Release"
       "${folder}/InRelease")
  execute_process(COMMAND "${APT_FTPARCHIVE}" packages . WORKING_DIRECTORY "${folder}"
                  OUTPUT_FILE "${folder}/Packages" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND gzip -9nk "${folder}/Packages" COMMAND_ERROR_IS_FATAL ANY)
  # Release is dated by the clock, not by SOURCE_DATE_EPOCH: apt-ftparchive
  # gives it the Date it is made and signed, and a Valid-Until VALID_DAYS on.
  # Its architectures are the .debs'.
  utc_time(now "%s")
  math(EXPR valid "${VALID_DAYS} * 86400")
  file(GLOB debs RELATIVE "${folder}" "${folder}/*.deb")
  set(architectures "")
  foreach(deb IN LISTS debs)
    if(NOT deb MATCHES "_([a-z0-9]+)[.]deb$")
      stop("${folder}/${deb}: a .deb not named <package>_<version>_<architecture>.deb")
    endif()
    list(APPEND architectures ${CMAKE_MATCH_1})
  endforeach()
  # The keyring's .deb, for every architecture, is in each one's index.
  list(REMOVE_ITEM architectures all)
  list(REMOVE_DUPLICATES architectures)
  list(SORT architectures)
  list(JOIN architectures " " architectures)
  set(fields "")
  foreach(field IN LISTS repository_fields ITEMS "Architectures=${architectures}" "ValidTime=${valid}")
    string(REGEX MATCH "^([^=]+)=(.*)$" field "${field}")
    list(APPEND fields -o "APT::FTPArchive::Release::${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
  endforeach()
  execute_process(COMMAND "${APT_FTPARCHIVE}" ${fields} release .
                  WORKING_DIRECTORY "${folder}" OUTPUT_VARIABLE release COMMAND_ERROR_IS_FATAL ANY)
  file(WRITE "${folder}/Release" "${release}")
  # No sqlite databases, which hold the time they were made; gzip, which
  # every dnf and zypper reads. The revision, and the times repomd.xml gives,
  # are the clock's too, and so rise from release to release.
  execute_process(COMMAND "${CREATEREPO}" --quiet --no-database --general-compress-type=gz
                          --revision ${now} --set-timestamp-to-revision .
                  WORKING_DIRECTORY "${folder}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# signing_gpg(<what> <gpg's arguments>...): gpg, with every key of
# RELEASE_SIGNING_KEY signing.
function(signing_gpg what)
  set(users "")
  foreach(key IN LISTS signing_keys)
    list(APPEND users --local-user "${key}")
  endforeach()
  signing_run("${what}" "${GPG}" --homedir "${signing_keyring}" --batch --no-tty --yes ${users}
              --digest-algo SHA256 ${ARGN})
endfunction()

# repository_keys(<folder> <project>): every key of the folder of public
# keys, into the release: <project>-archive-keyring.gpg (binary, for apt's
# signed-by), <project>-archive-keyring.asc (armoured, for rpm --import and
# dnf's gpgkey) and repodata/repomd.xml.key (zypper's).
function(repository_keys folder project)
  published_keys(published)
  set(files "")
  foreach(key IN LISTS published)
    list(APPEND files "${keys_folder}/${key}.asc")
  endforeach()
  keys_gpg("${signing_home}/keys")
  set(gpg "${GPG}" --homedir "${keys_home}" --batch --no-tty --yes --quiet --no-autostart)
  run("reading the published keys" ${gpg} --import ${files})
  run("exporting the keys" ${gpg} --export-options export-minimal --export
      --output "${folder}/${project}-archive-keyring.gpg" ${published})
  run("exporting the keys" ${gpg} --export-options export-minimal --armor --export
      --output "${folder}/${project}-archive-keyring.asc" ${published})
  keys_gpg_done()
  file(COPY_FILE "${folder}/${project}-archive-keyring.asc" "${folder}/repodata/repomd.xml.key")
endfunction()

# signed_metadata(<folder> <project> <epoch>): repository_metadata(), then,
# with a key, InRelease and repodata/repomd.xml.asc signed by every key and
# the keys exported beside them. The signatures are made last, over what is
# already there, so that all else is what a rebuild without a key makes.
function(signed_metadata folder project epoch)
  repository_metadata("${folder}" ${epoch})
  if(NOT signing_keys)
    return()
  endif()
  signing_gpg("signing InRelease" --clearsign --output "${folder}/InRelease" "${folder}/Release")
  signing_gpg("signing repodata/repomd.xml" --armor --detach-sign --output "${folder}/repodata/repomd.xml.asc"
              "${folder}/repodata/repomd.xml")
  repository_keys("${folder}" ${project})
endfunction()

# repository_sign(<folder> <project> <epoch> <scratch folder>): each .rpm in
# <folder> signed by the first key (an .rpm holds one signature), then its
# signed_metadata().
function(repository_sign folder project epoch scratch)
  set(signing_home "${scratch}/home")
  file(REMOVE_RECURSE "${scratch}")
  file(MAKE_DIRECTORY "${signing_home}")
  file(GLOB rpms "${folder}/*.rpm")
  if(signing_keys AND rpms)
    find_program(RPMSIGN rpmsign)
    if(NOT RPMSIGN)
      stop("RELEASE_SIGNING_KEY names a key, but rpmsign was not found (on Debian: apt-get install rpm)")
    endif()
    list(GET signing_keys 0 key)
    # rpmsign signs an .rpm in place, in the room rpmbuild left in its
    # signature header, from the end of the lead (96 bytes) to the
    # header-range start that createrepo_c records: the signed .rpm keeps
    # the built one's size, lead, header and payload, byte for byte.
    # rpmsign --delsign gives no unsigned bytes back (it keeps no room), so
    # a rebuild is compared outside that room (tests/system/lib.sh's
    # same_but_signatures).
    # rpm reads no macros from the builder's home (signing_run gives it an
    # empty one); these say which gpg, keyring and key sign.
    # rpmsign warns on every .rpm when it cannot set GPG_TTY to its standard
    # input's terminal, which a release run by a script has not: it is set,
    # empty, and gpg-agent asks for a passphrase, if it must, where the
    # trial signature did (signing_check).
    signing_run("signing the .rpm files" "${CMAKE_COMMAND}" -E env GPG_TTY= "${RPMSIGN}" --define "__gpg ${GPG}"
                --define "_gpg_path ${signing_keyring}" --define "_gpg_name ${key}" --addsign ${rpms})
  endif()
  signed_metadata("${folder}" ${project} ${epoch})
  file(REMOVE_RECURSE "${scratch}")
endfunction()

# sign_sums(<folder> <scratch folder>): SHA256SUMS.asc, the detached
# signature of SHA256SUMS by every key, if the release is signed.
function(sign_sums folder scratch)
  if(NOT signing_keys)
    return()
  endif()
  set(signing_home "${scratch}/home")
  file(MAKE_DIRECTORY "${signing_home}")
  signing_gpg("signing SHA256SUMS" --armor --detach-sign --output "${folder}/SHA256SUMS.asc" "${folder}/SHA256SUMS")
  file(REMOVE_RECURSE "${scratch}")
endfunction()

# signing_summary(): what the release's last lines say of its signatures.
function(signing_summary)
  if(NOT signing_keys)
    message("This release is UNSIGNED: RELEASE_SIGNING_KEY was not set, so no .rpm, InRelease, "
            "repomd.xml or SHA256SUMS is signed, and no key is in it.")
    return()
  endif()
  list(JOIN signing_keys " and " keys)
  list(GET signing_keys 0 first)
  message("Signed with ${keys}: InRelease, repodata/repomd.xml.asc and SHA256SUMS.asc; each .rpm with ${first}.")
  if(keys_rehearsal)
    message("This is a REHEARSAL: its keys are those of ${keys_folder} (RELEASE_KEYS), not the project's "
            "(packaging/keys/): not for publishing.")
  endif()
endfunction()

# vouch(<folder> <project> <scratch folder> <out>): the folder is the
# release its SHA256SUMS.asc signed, or this stops, naming every file that
# is not: SHA256SUMS.asc has a good signature by a key of the folder of
# public keys, as the release exports them, and none bad; each file
# SHA256SUMS lists has its sum; and every other file is the build record or
# metadata that a re-sign makes anew. So a package replaced, missing or
# dropped in beside the release's is never signed. <out>: the files
# SHA256SUMS lists.
function(vouch folder project scratch out)
  set(problems "")
  file(MAKE_DIRECTORY "${scratch}/repodata")
  repository_keys("${scratch}" ${project})
  execute_process(COMMAND "${GPGV}" --keyring "${scratch}/${project}-archive-keyring.gpg" --status-fd 1
                          "${folder}/SHA256SUMS.asc" "${folder}/SHA256SUMS"
                  OUTPUT_VARIABLE status ERROR_VARIABLE reason)
  if(NOT status MATCHES "(^|\n)\\[GNUPG:\\] GOODSIG " OR status MATCHES "(^|\n)\\[GNUPG:\\] BADSIG ")
    string(STRIP "${reason}" reason)
    string(REPLACE "\n" "\n    " reason "${reason}")
    list(APPEND problems "SHA256SUMS.asc: no good signature of SHA256SUMS by a key of ${keys_folder}:\n    ${reason}")
  endif()
  set(listed "")
  if(EXISTS "${folder}/SHA256SUMS")
    file(STRINGS "${folder}/SHA256SUMS" lines)
  else()
    set(lines "")
  endif()
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([0-9a-f]+)  ([^/]+)$")
      stop("${folder}/SHA256SUMS holds \"${line}\", not a line of sha256sum's: <sum>  <file name>")
    endif()
    set(sum ${CMAKE_MATCH_1})
    set(name "${CMAKE_MATCH_2}")
    list(APPEND listed "${name}")
    if(NOT EXISTS "${folder}/${name}")
      list(APPEND problems "${name}: listed in SHA256SUMS, but not there")
      continue()
    endif()
    file(SHA256 "${folder}/${name}" actual)
    if(NOT actual STREQUAL sum)
      list(APPEND problems "${name}: its SHA-256 is not the one SHA256SUMS gives")
    endif()
  endforeach()
  set(remade "Packages|Packages[.]gz|Release|InRelease|SHA256SUMS|SHA256SUMS[.]asc|${project}_[^/]+[.]buildinfo")
  string(APPEND remade "|${project}-archive-keyring[.](gpg|asc)")
  string(APPEND remade "|repodata/(repomd[.]xml|repomd[.]xml[.](asc|key)|[0-9a-f]+-(primary|filelists|other)[.]xml[.]gz)")
  file(GLOB_RECURSE files RELATIVE "${folder}" "${folder}/*")
  foreach(name IN LISTS files)
    if(NOT name IN_LIST listed AND NOT name MATCHES "^(${remade})$")
      list(APPEND problems "${name}: not listed in SHA256SUMS")
    endif()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " problems)
    stop("${folder} is not the release that SHA256SUMS.asc signed, so it is not signed again; "
         "nothing in it was changed:\n  ${problems}")
  endif()
  set(${out} "${listed}" PARENT_SCOPE)
endfunction()

# resign(<folder>): the published release folder signed again, without
# building anything, once vouch() has found it the release: its metadata
# made anew, dated now, and signed by RELEASE_SIGNING_KEY; its packages,
# SHA256SUMS and SHA256SUMS.asc left as they are.
function(resign folder)
  get_filename_component(folder "${folder}" ABSOLUTE)
  if(NOT signing_keys)
    stop("Signing ${folder} again needs RELEASE_SIGNING_KEY")
  endif()
  file(GLOB records "${folder}/*.buildinfo")
  list(LENGTH records count)
  if(NOT count EQUAL 1)
    stop("${folder} is not a release folder: it holds ${count} build records (.buildinfo), not one")
  endif()
  # The release's epoch, which its record names, so that the indexes made of
  # the packages are the release's.
  file(STRINGS "${records}" epoch REGEX "^ SOURCE_DATE_EPOCH=\"[0-9]+\"$")
  if(NOT epoch MATCHES "^ SOURCE_DATE_EPOCH=\"([0-9]+)\"$")
    stop("${records} names no SOURCE_DATE_EPOCH in its Environment")
  endif()
  set(epoch ${CMAKE_MATCH_1})
  string(REGEX MATCH "([^/]+)_[^_/]+[.]buildinfo$" project "${records}")
  set(project ${CMAKE_MATCH_1})
  if("$ENV{TMPDIR}" STREQUAL "")
    set(ENV{TMPDIR} /tmp)
  endif()
  string(RANDOM LENGTH 10 name)
  set(scratch "$ENV{TMPDIR}/resign.${name}")
  set(resign_scratch "${scratch}")
  set(stop_cleanup resign_cleanup)
  set(signing_home "${scratch}/home")
  file(MAKE_DIRECTORY "${signing_home}")
  signing_check("${scratch}/check")
  vouch("${folder}" ${project} "${scratch}/vouch" listed)

  set(new "${scratch}/new")
  file(MAKE_DIRECTORY "${new}")
  foreach(name IN LISTS listed)
    if(name MATCHES "[.](deb|rpm)$")
      file(COPY_FILE "${folder}/${name}" "${new}/${name}")
    endif()
  endforeach()
  signed_metadata("${new}" ${project} ${epoch})
  file(GLOB_RECURSE made RELATIVE "${new}" "${new}/*")
  list(REMOVE_ITEM made ${listed})
  # Each new file copied beside the one it replaces, then renamed over it
  # (rename(2) replaces a file at once), so that a client reading the folder
  # meanwhile never finds one missing or half written: InRelease and
  # repomd.xml last, once what they name is there, then the old repodata/
  # files that no repomd.xml names any more removed.
  set(last Release InRelease repodata/repomd.xml repodata/repomd.xml.asc)
  list(REMOVE_ITEM made ${last})
  list(APPEND made ${last})
  list(TRANSFORM made REPLACE "([^/]+)$" ".\\1.resign" OUTPUT_VARIABLE besides)
  foreach(name beside IN ZIP_LISTS made besides)
    file(COPY_FILE "${new}/${name}" "${folder}/${beside}")
    file(CHMOD "${folder}/${beside}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endforeach()
  foreach(name beside IN ZIP_LISTS made besides)
    file(RENAME "${folder}/${beside}" "${folder}/${name}")
  endforeach()
  file(GLOB old RELATIVE "${folder}" "${folder}/repodata/*")
  list(REMOVE_ITEM old ${made})
  if(old)
    list(TRANSFORM old PREPEND "${folder}/")
    file(REMOVE ${old})
  endif()
  resign_cleanup()
  file(STRINGS "${folder}/Release" dates REGEX "^(Date|Valid-Until): ")
  list(JOIN dates ", " dates)
  message("${folder} signed again: ${dates}")
endfunction()
# resign_cleanup(): resign()'s scratch folder removed, however it ends.
function(resign_cleanup)
  file(REMOVE_RECURSE "${resign_scratch}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(DEFINED RESIGN)
    resign("${RESIGN}")
  else()
    script_needs(REPOSITORY EPOCH)
    repository_metadata("${REPOSITORY}" "${EPOCH}")
  endif()
endif()
