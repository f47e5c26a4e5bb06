# What CPack 3.25 leaves to the machine in a package's bytes, set here and
# only that. Run by cpack twice for each package (package.cmake): on the
# files it has staged (CPACK_PRE_BUILD_SCRIPTS), and on the package it has
# made, before its checksum (CPACK_POST_BUILD_SCRIPTS). What is dated how:
# reproducible.cmake.
cmake_minimum_required(VERSION 3.20...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/reproducible.cmake)

# Set, and checked, by cpack-options.cmake (use_source_date_epoch()).
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "")
  stop("SOURCE_DATE_EPOCH is not set: cpack-options.cmake sets it")
endif()

if(NOT DEFINED CPACK_PACKAGE_FILES)
  if(NOT IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}")
    stop("normalise.cmake is run by cpack, which names the packages it made (CPACK_PACKAGE_FILES) "
         "or the folder it staged (CPACK_TEMPORARY_DIRECTORY): neither is given")
  endif()
  # install() gives the files fixed modes, but the directories it makes
  # the builder's umask.
  file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
  foreach(path IN LISTS staged)
    if(IS_DIRECTORY "${path}")
      file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
  endforeach()
  date_tree("${CPACK_TEMPORARY_DIRECTORY}")
  return()
endif()

# A stop leaves no package for cpack to copy out as if it were finished,
# which it does even after this script has stopped (stop_cleanup). A
# package unpacked to be packed again is removed as soon as it is unpacked.
function(remove_unfinished)
  foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(REMOVE_RECURSE ${package} ${package}.tree)
  endforeach()
  message("the package was not made reproducible, and is removed")
endfunction()
set(stop_cleanup remove_unfinished)

set(why "to make the packages reproducible")

# Each package as made holds the order in which the filesystem lists a
# directory and the builder's uid and gid; a .deb also its directories' sizes
# in Installed-Size and the umask in its ar members. The .deb and the .tar.gz
# are unpacked and packed again, sorted, owned by 0:0 and dated
# SOURCE_DATE_EPOCH; a .zip normalised by strip-nondeterminism, Debian's
# normaliser of zip files; the .rpm left as rpmbuild made it, which sorts,
# owns and dates its files itself (every-package.cmake's defines).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(tree ${package}.tree)
  file(REMOVE_RECURSE ${tree})
  if(package MATCHES "\\.(deb|tar\\.gz)$")
    file(MAKE_DIRECTORY ${tree})
  endif()

  if(package MATCHES "\\.deb$")
    need(dpkg-deb dpkg "${why}")
    run("unpacking ${package}" dpkg-deb --raw-extract ${package} ${tree})
    file(REMOVE ${package})
    # The top directory is the package's ./ entry, made here with the umask.
    file(CHMOD ${tree} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                   GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    # Installed-Size as dpkg-gencontrol counts it: a KiB, rounded up, for
    # each file, and one for each directory, the top one included.
    set(size 1)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/*)
    foreach(entry IN LISTS entries)
      if(entry MATCHES "^DEBIAN(/|$)")
        continue()
      elseif(IS_DIRECTORY ${tree}/${entry})
        math(EXPR size "${size} + 1")
      else()
        file(SIZE ${tree}/${entry} bytes)
        math(EXPR size "${size} + (${bytes} + 1023) / 1024")
      endif()
    endforeach()
    file(READ ${tree}/DEBIAN/control control)
    string(REGEX REPLACE "\n+$" "\n" control "${control}")
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${size}\n" control "${control}")
    if(NOT control MATCHES "\nInstalled-Size: ${size}\n")
      stop("${package}: its control file has no Installed-Size line to correct")
    endif()
    if(CPACK_LINK_STATICALLY)
      if(NOT CPACK_DEBIAN_BUILT_USING)
        stop("${package}: the static libraries it holds are not known, so it "
             "cannot name them in Built-Using: dpkg is needed when configuring")
      endif()
      string(APPEND control "Built-Using: ${CPACK_DEBIAN_BUILT_USING}\n")
    endif()
    file(WRITE ${tree}/DEBIAN/control "${control}")
    # The tree, DEBIAN/ and the control file were made here, now.
    date_tree(${tree})
    # xz -6, dpkg's default, named so that DPKG_DEB_COMPRESSOR_* change nothing.
    run("writing ${package}" dpkg-deb --root-owner-group -Zxz -z6 --build ${tree} ${package})

  elseif(package MATCHES "\\.tar\\.gz$")
    need(tar tar "${why}")
    need(gzip gzip "${why}")
    run("unpacking ${package}" tar --extract --preserve-permissions --file ${package} --directory ${tree})
    file(REMOVE ${package})
    file(GLOB top RELATIVE ${tree} ${tree}/*)
    list(LENGTH top count)
    if(NOT count EQUAL 1)
      stop("${package} should hold one folder, and holds: ${top}")
    endif()
    reproducible_tar_gz(${package} ${tree} ${top})

  elseif(package MATCHES "\\.rpm$")
    # As rpmbuild made it (above).

  elseif(package MATCHES "\\.zip$")
    need(strip-nondeterminism strip-nondeterminism "${why}")
    run("normalising ${package}" strip-nondeterminism --type zip --timestamp ${epoch} ${package})

  else()
    stop("${package}: a kind of package this script does not know")
  endif()
  file(REMOVE_RECURSE ${tree})
endforeach()
