# The checks of what a plain build installs, in every tree: `cmake --install
# --strip` leaves no .comment section in the programs, and an install puts
# every file where the README's "Install from a build" says. Included by
# tests/CMakeLists.txt, which labels its tests package (labelled_include).

# `cmake --install --strip` takes .comment out of the programs wherever it
# puts them, and a strip that fails stops it, naming the file and strip's
# reason. The cases take turns with one tree of the project, without the
# tests, built with this build's compiler (ctest --build-and-test); each
# configures it again with every install setting, since the cache keeps what
# the case before it set.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_STRIP AND CMAKE_READELF AND POSIX_SHELL)
  # build_strip_tree_then(<var> <prefix> <bindir> <strip>): in <var>, the
  # command that configures and builds the cases' tree with these install
  # settings, then runs the command put after it.
  set(strip_tree ${CMAKE_CURRENT_BINARY_DIR}/cases/strip.tree)
  function(build_strip_tree_then var prefix bindir strip)
    set(options -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER})
    if(CMAKE_TOOLCHAIN_FILE)
      list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DDEBIAN_ARCH=${DEBIAN_ARCH})
    endif()
    list(APPEND options -DCMAKE_INSTALL_PREFIX=${prefix} -DCMAKE_INSTALL_BINDIR=${bindir} -DCMAKE_STRIP=${strip})
    # The programs are linked anew for each case: an install that stripped
    # the tree's own (through a link) would leave them so for every case
    # after it, and the make that --build-and-test runs would not see it.
    set(${var} sh -c [[rm -f -- "$1/revdigits" "$1/modsucc" && shift && exec "$@"]] sh ${strip_tree}
               ${CMAKE_CTEST_COMMAND} --build-and-test ${PROJECT_SOURCE_DIR} ${strip_tree}
               --build-generator ${CMAKE_GENERATOR} --build-makeprogram ${CMAKE_MAKE_PROGRAM}
               --build-noclean --build-options ${options} --test-command PARENT_SCOPE)
  endfunction()
  # sh strip.sh <readelf> <folder> [<install command>...]: the check.
  set(strip_check ${POSIX_SHELL} ${CMAKE_CURRENT_SOURCE_DIR}/strip.sh)
  # The install, with nothing in its environment that moves what it installs
  # or makes links of it.
  set(strip_install ${CMAKE_COMMAND} -E env --unset=DESTDIR --unset=CMAKE_INSTALL_MODE)

  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/strip.under_an_absolute_bindir)
  build_strip_tree_then(build /usr /usr/bin ${CMAKE_STRIP})
  add_test(NAME strip.under_an_absolute_bindir
           COMMAND ${build} ${strip_check} ${CMAKE_READELF} ${dir}/stage/usr/bin
                   ${strip_install} DESTDIR=${dir}/stage ${CMAKE_COMMAND} --install ${strip_tree} --strip)
  # Configured for a prefix that is never installed to.
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/strip.under_a_prefix_given_to_the_install)
  build_strip_tree_then(build ${dir}/configured bin ${CMAKE_STRIP})
  add_test(NAME strip.under_a_prefix_given_to_the_install
           COMMAND ${build} ${strip_check} ${CMAKE_READELF} ${dir}/given/bin
                   ${strip_install} ${CMAKE_COMMAND} --install ${strip_tree} --prefix ${dir}/given --strip)
  set_tests_properties(strip.under_an_absolute_bindir strip.under_a_prefix_given_to_the_install
                       PROPERTIES RESOURCE_LOCK ${strip_tree})
  # The check's own cases, and the install's that it must refuse.
  set(options -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER})
  if(CMAKE_TOOLCHAIN_FILE)
    list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DDEBIAN_ARCH=${DEBIAN_ARCH})
  endif()
  list(JOIN options " " options)
  case_script(${CMAKE_CURRENT_SOURCE_DIR}/strip.cases.sh RESOURCE_LOCK ${strip_tree}
              CHECKER=${CMAKE_CURRENT_SOURCE_DIR}/strip.sh READELF=${CMAKE_READELF} STRIP=${CMAKE_STRIP}
              BUILT=$<TARGET_FILE_DIR:revdigits> CTEST=${CMAKE_CTEST_COMMAND} SOURCE=${PROJECT_SOURCE_DIR}
              TREE=${strip_tree} "GENERATOR=${CMAKE_GENERATOR}" MAKE=${CMAKE_MAKE_PROGRAM} "OPTIONS=${options}")
endif()


# `cmake --install <tree> --prefix <folder>` puts every file where the
# README's "Install from a build" says, and no other, and its
# install_manifest.txt, which the README's removal reads, lists each of them
# (installed_files.cmake). The README gives GNUInstallDirs' places on Linux,
# in a tree configured without others.
if(NOT WIN32 AND POSIX_SHELL AND CMAKE_INSTALL_BINDIR STREQUAL "bin" AND CMAKE_INSTALL_MANDIR STREQUAL "share/man"
   AND CMAKE_INSTALL_DOCDIR STREQUAL "share/doc/${PROJECT_NAME}")
  set(install_readme_says ${readme_prefix_files})
  string(REPLACE ";" "\\;" files "${install_readme_says}")
  set(install_check "-DFILES=${files}" -P ${CMAKE_CURRENT_SOURCE_DIR}/installed_files.cmake)
  set(prefix ${CMAKE_CURRENT_BINARY_DIR}/cases/install.puts_every_file_where_the_readme_says/prefix)
  # The install, into the prefix emptied, with nothing in its environment
  # that moves what it installs or makes links of it.
  add_test(NAME install.puts_every_file_where_the_readme_says
           COMMAND sh -c [[rm -rf "$1" && "$2" --install "$3" --prefix "$1" >/dev/null && shift 3 && exec "$@"]]
                   sh ${prefix} ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
                   ${CMAKE_COMMAND} -DPREFIX=${prefix} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt ${install_check})
  set_tests_properties(install.puts_every_file_where_the_readme_says PROPERTIES ENVIRONMENT "DESTDIR=;CMAKE_INSTALL_MODE=")
endif()
