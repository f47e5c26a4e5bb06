# The checks of a project's packages, written once for the program packages
# (release.cmake) and the keyring packages (packaging/keyring/tests.cmake):
# the rpm database they read with, the cpack run, each package unpacked and
# dated, lintian on the .deb and rpmlint on the .rpm with every message a
# failure, each changelog against CHANGELOG.md, each architecture, and the
# same bytes when packed twice. What a package must hold is each project's
# own check, run on the unpacked package.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/arguments.cmake)
set(package_checks_scripts ${CMAKE_CURRENT_LIST_DIR})

# package_rpm_database([SETTING <setting>]): rpm reads every .rpm's signature
# against the keys of a database, and Debian's rpm makes one in ~/.rpmdb the
# first time it is asked; two tests asking at once can each try to make it,
# and one fails ("attempt to write a readonly database"). The tests ask with
# a database of this tree's, made once here: rpm_query, or the scripts' -DRPM
# and -DRPM_DBPATH (rpm_script; rpm_script_values, a script of cases'). A
# macro, so that these are the caller's.
macro(package_rpm_database)
  need(rpm rpm "to read the .rpm" ${ARGN})
  set(rpm_database ${CMAKE_CURRENT_BINARY_DIR}/rpmdb)
  file(REMOVE_RECURSE ${rpm_database})
  execute_process(COMMAND ${rpm_PROGRAM} --initdb --dbpath ${rpm_database} COMMAND_ERROR_IS_FATAL ANY)
  set(rpm_query ${rpm_PROGRAM} --dbpath ${rpm_database})
  set(rpm_script -DRPM=${rpm_PROGRAM} -DRPM_DBPATH=${rpm_database})
  set(rpm_script_values RPM=${rpm_PROGRAM} RPM_DBPATH=${rpm_database})
endmacro()

# package_cpack_test(): the packages are made by a test of their own,
# packages.cpack, which runs cpack on this tree, and which each package's
# fixture needs (the fixture packages): a plain ctest in a release target's
# tree makes the packages and tests them, and a workflow packs once.
function(package_cpack_test)
  add_test(NAME packages.cpack COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(packages.cpack PROPERTIES FIXTURES_SETUP packages)
endfunction()

# package_unpack(<test> <package> <into> <folder> <names> SETUP <fixture>
# REQUIRES <fixture>): <package> unpacked into <into> (unpack_package.cmake),
# which must hold the files <names> in <folder>; the fixture that the checks
# of what it holds need.
function(package_unpack test package into folder names)
  parse_known_arguments("package_unpack(${test})" 5 given "" "SETUP;REQUIRES" "")
  add_test(NAME ${test}
           COMMAND ${CMAKE_COMMAND} -DPACKAGE=${package} -DINTO=${into} -DPROGRAMS=${folder} "-DNAMES=${names}"
                   -P ${package_checks_scripts}/unpack_package.cmake)
  set_tests_properties(${test} PROPERTIES FIXTURES_SETUP ${given_SETUP} FIXTURES_REQUIRED ${given_REQUIRES})
endfunction()

# package_dates(<test> <package> <unpacked> <fixture> [EPOCH <epoch>]):
# every date in the package checked (package_dates.cmake), against <epoch>
# or the release's.
function(package_dates test package unpacked fixture)
  parse_known_arguments("package_dates(${test})" 4 given "" "EPOCH" "")
  add_test(NAME ${test}
           COMMAND ${CMAKE_COMMAND} -DPACKAGE=${package} -DUNPACKED=${unpacked} ${rpm_script}
                   -DRELEASE_EPOCH=${release_epoch} -DRELEASE_DATE=${release_date}
                   -P ${package_checks_scripts}/package_dates.cmake)
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED ${fixture})
  if(DEFINED given_EPOCH)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT SOURCE_DATE_EPOCH=${given_EPOCH})
  endif()
endfunction()

# package_packed_twice(<test> <into> <names> [EPOCH <epoch>] [SETUP
# <fixture>]): cpack run twice more on this tree, into <into>/1 and
# <into>/2, must make the packages <names> with the same bytes
# (packed_twice.cmake), after packages.cpack. SETUP names the fixture of the
# packages it leaves.
function(package_packed_twice test into names)
  parse_known_arguments("package_packed_twice(${test})" 3 given "" "EPOCH;SETUP" "")
  add_test(NAME ${test}
           COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DCONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
                   -DINTO=${into} "-DPACKAGES=${names}" -P ${package_checks_scripts}/packed_twice.cmake)
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED packages)
  if(DEFINED given_EPOCH)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT SOURCE_DATE_EPOCH=${given_EPOCH})
  endif()
  if(DEFINED given_SETUP)
    set_tests_properties(${test} PROPERTIES FIXTURES_SETUP ${given_SETUP})
  endif()
endfunction()

# regex_quoted(<out> <text>): <text> as a regular expression that matches it
# as it stands, for CTest's PASS_REGULAR_EXPRESSION (a ; or a . in it is no
# regular expression, nor a list's separator).
function(regex_quoted out text)
  string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" text "${text}")
  string(REPLACE ";" "[;]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# package_field(<test> <value> <command>...): the command, the package's own
# tool reading a field of it, prints <value>, a line, and nothing else
# (nothing at all, for an empty <value>).
function(package_field test value)
  cmake_parse_arguments(PARSE_ARGV 2 given "" "" "")
  regex_quoted(value "${value}")
  add_test(NAME ${test} COMMAND ${given_UNPARSED_ARGUMENTS})
  set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "^${value}\n?$")
endfunction()

# package_tool_checks(<kind> <package> ARCH <architecture> [CHANGELOG <the
# unpacked .deb's changelog.gz>] [RPMLINTRC <filters>] [RPMLINT_OPTIONS
# <option>...]): the checks of the .deb (deb) or .rpm (rpm) by its own
# tools, each needing the fixture package.<kind>: lintian, or rpmlint with
# the filters, every message failing it; the changelog, every entry as
# dpkg-parsechangelog or rpm reads it, against CHANGELOG.md's releases
# (changelog_check.cmake); and the architecture, in the package's own word
# for it, which clients compare with their own (an .rpm marked amd64, not
# x86_64, is refused by each). rpmlint reads ~/.config/rpmlint, and its rpm
# makes ~/.rpmdb the first time: it runs with a home of its own, empty.
function(package_tool_checks kind package)
  parse_known_arguments("package_tool_checks(${kind})" 2 given "" "ARCH;CHANGELOG;RPMLINTRC" "RPMLINT_OPTIONS")
  set(changelog_check ${CMAKE_COMMAND} -DCHANGELOG=${package_checks_scripts}/../../CHANGELOG.md)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases)
  if(kind STREQUAL "deb")
    need(lintian lintian "to check the .deb")
    need(dpkg-deb dpkg "to read the .deb's fields")
    need(dpkg-parsechangelog dpkg-dev "to check the .deb's changelog")
    # Every tag lintian shows fails the .deb, down to pedantic ones.
    add_test(NAME deb.lintian
             COMMAND ${lintian_PROGRAM} --pedantic --info --fail-on error,warning,info,pedantic ${package})
    set_tests_properties(deb.lintian PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)[EWIPX]: ")
    set(tool_check deb.lintian)
    set(changelog -DDEBIAN=${given_CHANGELOG} -DTOOL=${dpkg_parsechangelog_PROGRAM})
    set(field ${dpkg_deb_PROGRAM} --field ${package} Architecture)
  elseif(kind STREQUAL "rpm")
    need(rpmlint rpmlint "to check the .rpm")
    # --strict makes every message an error, a warning among them, which
    # rpmlint alone would pass.
    add_test(NAME rpm.rpmlint
             COMMAND ${rpmlint_PROGRAM} --strict ${given_RPMLINT_OPTIONS} -r ${given_RPMLINTRC} ${package})
    file(REMOVE_RECURSE ${dir}/rpm.rpmlint/home)
    file(MAKE_DIRECTORY ${dir}/rpm.rpmlint/home)
    set_tests_properties(rpm.rpmlint PROPERTIES ENVIRONMENT HOME=${dir}/rpm.rpmlint/home)
    set(tool_check rpm.rpmlint)
    set(changelog -DRPM=${package} -DTOOL=${rpm_PROGRAM} -DRPM_DBPATH=${rpm_database})
    set(field ${rpm_query} -qp --queryformat "%{ARCH}\n" ${package})
  else()
    stop("package_tool_checks(${kind}): the kinds with tools of their own are deb and rpm")
  endif()
  file(MAKE_DIRECTORY ${dir}/${kind}.changelog_holds_every_release)
  add_test(NAME ${kind}.changelog_holds_every_release
           COMMAND ${changelog_check} ${changelog} -P ${package_checks_scripts}/changelog_check.cmake
           WORKING_DIRECTORY ${dir}/${kind}.changelog_holds_every_release)
  package_field(${kind}.is_for_${given_ARCH} ${given_ARCH} ${field})
  set_tests_properties(${tool_check} ${kind}.changelog_holds_every_release ${kind}.is_for_${given_ARCH}
                       PROPERTIES FIXTURES_REQUIRED package.${kind})
endfunction()

# package_checks_cover(<check>...): each kind of package this tree makes, as
# cpack makes it (CPACK_PACKAGE_GENERATORS), has the tests <kind>.<check>,
# and the .deb and the .rpm those of their own tools (package_tool_checks).
# A kind made and not tested stops configuring, naming the kind.
function(package_checks_cover)
  set(tool_checks_deb lintian changelog_holds_every_release)
  set(tool_checks_rpm rpmlint changelog_holds_every_release)
  foreach(generator IN LISTS CPACK_PACKAGE_GENERATORS)
    string(TOLOWER ${generator} kind)
    set(untested "")
    foreach(check IN LISTS ARGN tool_checks_${kind})
      if(NOT TEST ${kind}.${check})
        list(APPEND untested ${kind}.${check})
      endif()
    endforeach()
    if(untested)
      list(JOIN untested ", " untested)
      stop("this tree makes the ${kind} package (${generator}) and does not test it: it has no ${untested}")
    endif()
  endforeach()
endfunction()
