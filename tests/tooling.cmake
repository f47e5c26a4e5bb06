# The cases of the release's own tools and checkers: the changelog converter,
# use_source_date_epoch, build_depends(), the collection and normalisation of
# the packages, the fixture that unpacks them, the checkers of packages,
# tarball, install and documents, the expected-failure wrapper, and the
# functions that read a table's keywords. Each does the same on every tree of
# a kind of host, so only the amd64 and windows trees run them (TEST_TOOLING,
# included at the end of release.cmake). The cases that must pass are in
# tooling_cases.cmake, those each must refuse in tooling_refusals.cmake.

# script_case(<test> <line> <command>...): a case one of the suite's
# scripts must pass, printing <line> whole, matched as it stands. What they
# must refuse is in tooling_refusals.cmake.
function(script_case test line)
  cmake_parse_arguments(PARSE_ARGV 2 given "" "" "")
  regex_quoted(line "${line}")
  add_test(NAME ${test} COMMAND ${given_UNPARSED_ARGUMENTS})
  set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "(^|\n)${line}\n" LABELS machinery)
endfunction()

# The fixture's own cases, in tooling_refusals.cmake:
# unpack_refuses(<test> <report> <package> [NAMES <name>...] [LEFT <file>]):
# the script, told to unpack <package> into the case's folder unpacked,
# whose bin holds the programs, and to look there for revdigits and modsucc
# (or the NAMES given), refuses it. LEFT first puts <file> in unpacked, as an
# earlier unpack would leave it.
function(unpack_refuses test report package)
  parse_known_arguments("unpack_refuses(${test})" 3 case "" "LEFT" "NAMES")
  if(NOT "NAMES" IN_LIST ARGN)
    set(case_NAMES revdigits modsucc)
  endif()
  string(REPLACE ";" "\\;" names "${case_NAMES}")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/${test})
  set(command ${CMAKE_COMMAND} -DPACKAGE=${package} -DINTO=${dir}/unpacked
              -DPROGRAMS=${dir}/unpacked/bin "-DNAMES=${names}"
              -P ${CMAKE_CURRENT_SOURCE_DIR}/unpack_package.cmake)
  if(DEFINED case_LEFT)
    list(PREPEND command sh -c [[mkdir -p "${1%/*}" && : >"$1" && shift && exec "$@"]] sh
                         ${dir}/unpacked/${case_LEFT})
  endif()
  refusal_test(${test} machinery "${report}" ${command})
endfunction()

# The expected-failure wrapper's own cases: the wrapper runs a made-up check
# (says.cmake) that prints <text> and then LIST, a list it is given, and
# exits 0 or, with FAILS, fails, and is told to expect <report>.
# expect_failure_call(<test> <fails> <text> <report> <list>): the check, in
# check, and the test made of it, which the wrapper runs.
function(expect_failure_call test fails text report list)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/${test})
  file(WRITE ${dir}/says "${text}")
  string(REPLACE ";" "\\;" list "${list}")
  set(check ${CMAKE_COMMAND} -DSAYS=${dir}/says "-DLIST=${list}" -DFAILS=${fails}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/says.cmake)
  refusal_test(${test} machinery "${report}" ${check})
  set(check ${check} PARENT_SCOPE)
endfunction()
# expect_failure_case(<behaviour> <fails> <text> <report> [LIST <item>...]),
# in tooling_cases.cmake: a case it must pass passes as the test
# expect_failure.<behaviour>.
function(expect_failure_case behaviour fails text report)
  parse_known_arguments("expect_failure_case(${behaviour})" 4 case "" "" "LIST")
  expect_failure_call(expect_failure.${behaviour} ${fails} "${text}" "${report}" "${case_LIST}")
endfunction()
# expect_failure_refuses(<test> <what the wrapper says> <fails> <text>
# <report> [LIST <item>...]), in tooling_refusals.cmake: one it must fail is judged
# twice: by CTest's WILL_FAIL, which fails a wrapper that passes it (<test>),
# and by the wrapper itself, which fails a wrapper that fails it for another
# reason than the case names (<test>.saying_why). WILL_FAIL takes any
# failure, and a wrapper that passed everything would pass itself: each
# needs the other.
function(expect_failure_refuses test said fails text report)
  parse_known_arguments("expect_failure_refuses(${test})" 5 case "" "" "LIST")
  expect_failure_call(${test} ${fails} "${text}" "${report}" "${case_LIST}")
  set_tests_properties(${test} PROPERTIES WILL_FAIL ON)
  refusal_test(${test}.saying_why machinery "${said}"
               ${CMAKE_COMMAND} -DEXPECT=${CMAKE_CURRENT_BINARY_DIR}/cases/${test}/expect
               -P ${CMAKE_CURRENT_SOURCE_DIR}/expect_failure.cmake -- ${check})
endfunction()

# use_source_date_epoch's cases: what source_date_epoch.cmake prints when it
# calls the function with <default>, the newest release's epoch, and
# SOURCE_DATE_EPOCH set to <epoch> in its environment or, for UNSET, not set.
# epoch_command(<epoch> <default>): that command, in call, and its environment,
# in environment. A macro, so that it sets them in the caller.
macro(epoch_command epoch default)
  set(call ${CMAKE_COMMAND} -DDEFAULT=${default} -P ${CMAKE_CURRENT_SOURCE_DIR}/source_date_epoch.cmake)
  if("${epoch}" STREQUAL "UNSET")
    set(call ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH ${call})
    set(environment "")
  else()
    set(environment "SOURCE_DATE_EPOCH=${epoch}")
  endif()
endmacro()
# epoch_case(<behaviour> <epoch> <default> <used>), in tooling_cases.cmake: the
# function must use <used>.
function(epoch_case behaviour epoch default used)
  parse_known_arguments("epoch_case(${behaviour})" 4 given "" "" "")
  set(test source_date_epoch.${behaviour})
  epoch_command("${epoch}" "${default}")
  script_case(${test} "SOURCE_DATE_EPOCH=${used}" ${call})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
endfunction()
# epoch_refuses(<test> <report> <epoch> <default>), in tooling_refusals.cmake: the
# function must refuse the epoch.
function(epoch_refuses test report epoch default)
  parse_known_arguments("epoch_refuses(${test})" 4 given "" "" "")
  epoch_command("${epoch}" "${default}")
  refusal_test(${test} machinery "${report}" ${call})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# build_depends()'s cases: the packages it gives for <presets> from a file
# of <lines> (build_depends.cmake), in the case's folder.
# build_depends_call(<test> <lines> <presets>): that command, in call.
function(build_depends_call test lines presets)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/cases/${test}/build-depends)
  string(REPLACE ";" "\\;" lines "${lines}")
  string(REPLACE ";" "\\;" presets "${presets}")
  set(call ${CMAKE_COMMAND} "-DLINES=${lines}" "-DPRESETS=${presets}" -DFILE=${file}
           -P ${CMAKE_CURRENT_SOURCE_DIR}/build_depends.cmake PARENT_SCOPE)
endfunction()
# build_depends_case(<behaviour> <lines> <presets> <packages>), in
# tooling_cases.cmake: they must be <packages>, in the file's order.
function(build_depends_case behaviour lines presets packages)
  parse_known_arguments("build_depends_case(${behaviour})" 4 case "" "" "")
  set(test build_depends.${behaviour})
  build_depends_call(${test} "${lines}" "${presets}")
  script_case(${test} "build depends: ${packages}" ${call})
endfunction()
# build_depends_refuses(<test> <report> <lines> <presets>), in
# tooling_refusals.cmake: it must stop, saying <report>; @CASE@/build-depends is the
# file.
function(build_depends_refuses test report lines presets)
  parse_known_arguments("build_depends_refuses(${test})" 4 given "" "" "")
  build_depends_call(${test} "${lines}" "${presets}")
  refusal_test(${test} machinery "${report}" ${call})
endfunction()

# The changelog converter's cases: CHANGELOG.md text in, the Debian changelog
# out (and the RPM %changelog, and the facts the build takes), or for a file
# it must refuse the line "CHANGELOG.md:<line>: <what is wrong>", run by
# changelog_case.cmake.
# changelog_test(<test> <maintainer> <markdown> <result>): that case, with
# the caller's case_RPM and case_FACTS where it defines them; its
# case_MISMATCH turns the case round, for changelog_case.cmake's own cases:
# the test passes only when it fails the case with that report.
function(changelog_test test maintainer markdown result)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/${test})
  file(REMOVE_RECURSE ${dir})
  file(WRITE ${dir}/CHANGELOG.md "${markdown}")
  file(WRITE ${dir}/maintainer "${maintainer}")
  if(result MATCHES "^CHANGELOG\\.md:[0-9]+: ")
    file(WRITE ${dir}/error "${result}")
  else()
    file(WRITE ${dir}/expected "${result}")
  endif()
  if(DEFINED case_RPM)
    file(WRITE ${dir}/expected-rpm "${case_RPM}")
  endif()
  if(DEFINED case_FACTS)
    file(WRITE ${dir}/expected-facts "${case_FACTS}")
  endif()
  set(command ${CMAKE_COMMAND} -DCONVERTER=${PROJECT_SOURCE_DIR}/packaging/changelog.cmake
              -DCASE=${dir} -P ${CMAKE_CURRENT_SOURCE_DIR}/changelog_case.cmake)
  if(DEFINED case_MISMATCH)
    refusal_test(${test} machinery "${case_MISMATCH}" ${command})
  else()
    add_test(NAME ${test} COMMAND ${command})
    set_tests_properties(${test} PROPERTIES LABELS machinery)
  endif()
endfunction()
# changelog_case(<behaviour> <maintainer> <CHANGELOG.md> <the Debian
# changelog> [RPM <the RPM %changelog>] [FACTS <the facts>]), in tooling_cases.cmake:
# what the converter must give, as changelog.<behaviour>.
function(changelog_case behaviour maintainer markdown result)
  parse_known_arguments("changelog_case(${behaviour})" 4 case "" "RPM;FACTS" "")
  if(result MATCHES "^CHANGELOG\\.md:[0-9]+: ")
    stop("changelog_case(${behaviour}): what the converter must refuse is a row of tooling_refusals.cmake")
  endif()
  changelog_test(changelog.${behaviour} "${maintainer}" "${markdown}" "${result}")
endfunction()
# converter_refuses(<test> <the line of the error> <maintainer>
# <CHANGELOG.md>), in tooling_refusals.cmake: the converter must refuse the file with
# that line first on its standard error, and write nothing.
function(converter_refuses test report maintainer markdown)
  parse_known_arguments("converter_refuses(${test})" 4 given "" "" "")
  if(NOT report MATCHES "^CHANGELOG\\.md:[0-9]+: ")
    stop("converter_refuses(${test}): the converter's report is \"CHANGELOG.md:<line>: <what is wrong>\"")
  endif()
  changelog_test(${test} "${maintainer}" "${markdown}" "${report}")
endfunction()
# changelog_case_refuses(<test> <report> <maintainer> <CHANGELOG.md> <the
# Debian changelog, or the line of the error> [RPM <text>] [FACTS <text>]),
# in tooling_refusals.cmake: changelog_case.cmake's own cases, which expect what the
# converter does not do, and which it must fail with <report>.
function(changelog_case_refuses test report maintainer markdown result)
  parse_known_arguments("changelog_case_refuses(${test})" 5 case "" "RPM;FACTS" "")
  set(case_MISMATCH "${report}")
  changelog_test(${test} "${maintainer}" "${markdown}" "${result}")
endfunction()

# configure_refuses(<test> <report> <call>), in tooling_refusals.cmake: a call that
# a function must refuse. The project, configured afresh in a scratch tree,
# cases/<test>/tree, with <call> the one row of a table of its own
# (TEST_EXTRA_CASES, below), must stop and say <report>. The tree links
# dynamically, which spares its configure the check of a static link.
function(configure_refuses test report call)
  parse_known_arguments("configure_refuses(${test})" 3 given "" "" "")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/${test})
  file(REMOVE_RECURSE ${dir})
  file(WRITE ${dir}/cases.cmake "${call}\n")
  refusal_test(${test} machinery "${report}"
               ${CMAKE_COMMAND} -G ${CMAKE_GENERATOR} -S ${PROJECT_SOURCE_DIR} -B ${dir}/tree
               -DTEST_EXTRA_CASES=${dir}/cases.cmake -DLINK_STATICALLY=OFF -DRELEASE_CHECKS=ON -DTEST_TOOLING=ON)
endfunction()

# script_refuses(<test> <report> <script> <setting>...), in tooling_refusals.cmake:
# one of the project's scripts, run by cmake -P with these -D settings.
function(script_refuses test report script)
  refusal_test(${test} machinery "${report}" ${CMAKE_COMMAND} ${ARGN} -P ${PROJECT_SOURCE_DIR}/${script})
endfunction()

# The cases of the release's tools that must pass.
include(tooling_cases.cmake)
# The scripts of cases beside the tools they guard (tests/cases.sh).
case_script(${PROJECT_SOURCE_DIR}/packaging/build-depends.cases.sh
            READER=${PROJECT_SOURCE_DIR}/packaging/build-depends.cmake)
case_script(${PROJECT_SOURCE_DIR}/packaging/release.cases.sh ROOT=${PROJECT_SOURCE_DIR}
            KEYS=${PROJECT_SOURCE_DIR}/packaging/keyring/case-keys)
case_script(${CMAKE_CURRENT_SOURCE_DIR}/published_keys.cases.sh ROOT=${PROJECT_SOURCE_DIR}
            CHECK=${CMAKE_CURRENT_SOURCE_DIR}/published_keys.cmake KEYS=${PROJECT_SOURCE_DIR}/packaging/keyring/case-keys)
case_script(${PROJECT_SOURCE_DIR}/packaging/keyring/keys_check.cases.sh
            CHECK=${PROJECT_SOURCE_DIR}/packaging/keyring/keys_check.cmake KEYS=${PROJECT_SOURCE_DIR}/packaging/keyring/case-keys)
case_script(${PROJECT_SOURCE_DIR}/packaging/keyring/keys.cases.sh KEYRING=${PROJECT_SOURCE_DIR}/packaging/keyring
            CPACK=${CMAKE_CPACK_COMMAND} KEYS=${PROJECT_SOURCE_DIR}/packaging/keyring/case-keys)
case_script(${CMAKE_CURRENT_SOURCE_DIR}/package_dates.cases.sh CHECK=${CMAKE_CURRENT_SOURCE_DIR}/package_dates.cmake
            RELEASE_EPOCH=${release_epoch} RELEASE_DATE=${release_date})
case_script(${CMAKE_CURRENT_SOURCE_DIR}/installed_files.cases.sh CHECK=${CMAKE_CURRENT_SOURCE_DIR}/installed_files.cmake
            "FILES_zip=${readme_holds_zip}")
case_script(${PROJECT_SOURCE_DIR}/packaging/cpack-options.cases.sh CPACK=${CMAKE_CPACK_COMMAND}
            CONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake)

# normalise.cmake's own cases (normalise_refuses, tooling_refusals.cmake): a package
# it must refuse, which it must leave nothing of, neither the package nor the
# tree it unpacked it into, or cpack would copy out a package half made as if
# it were finished. Each run starts from a copy of the package kept in kept/,
# and what normalise.cmake says is passed on only when neither is left: one
# left fails the case.
# normalise_refuses(<test> <report> <name> [FOLDERS <folder>...]): the
# package <name>, in the case's folder; kept/<name> is a .tar.gz of the
# FOLDERS, each holding one empty file, or with none an empty file.
function(normalise_refuses test report name)
  parse_known_arguments("normalise_refuses(${test})" 3 given "" "" "FOLDERS")
  # A .deb is unpacked by dpkg-deb, which a tree may not have.
  if(name MATCHES "[.]deb$")
    find_program(NORMALISE_DPKG_DEB dpkg-deb)
    if(NOT NORMALISE_DPKG_DEB)
      return()
    endif()
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/${test})
  set(kept ${dir}/kept)
  if(DEFINED given_FOLDERS)
    foreach(folder IN LISTS given_FOLDERS)
      file(WRITE ${kept}/${folder}/file "")
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${name} ${given_FOLDERS} WORKING_DIRECTORY ${kept}
                    COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(WRITE ${kept}/${name} "")
  endif()
  set(package ${dir}/${name})
  refusal_test(${test} machinery "${report}"
               ${POSIX_SHELL} -c [[
cp -- "$1" "$2" || exit
package=$2 && shift 2
said=$("$@" 2>&1); status=$?
for made in "$package" "$package.tree"; do
  if [ -e "$made" ]; then echo "$made is left"; exit $status; fi
done
printf '%s\n' "$said"; exit $status]] sh ${kept}/${name} ${package}
               ${CMAKE_COMMAND} -DCPACK_PACKAGE_FILES=${package} -P ${PROJECT_SOURCE_DIR}/packaging/normalise.cmake)
  set_tests_properties(${test} PROPERTIES ENVIRONMENT SOURCE_DATE_EPOCH=1709164800)
endfunction()

# The release's collection of the packages (collect_packages, which
# release.cmake calls) has cases of its own, each on build trees a and b made
# here: collect_case_tree(<case> <tree> LISTS <what its packages.txt lists> MADE
# <the files a packing left in it>), then collect_packages_case(<case>
# <project> <what it collects>). What it must refuse is in tooling_refusals.cmake.
function(collect_case_tree case tree)
  cmake_parse_arguments(PARSE_ARGV 2 tree "" "" "LISTS;MADE")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/collect_packages.${case}/${tree})
  file(REMOVE_RECURSE ${dir})
  list(JOIN tree_LISTS "\n" listed)
  file(WRITE ${dir}/packages.txt "${listed}\n")
  foreach(name IN LISTS tree_MADE)
    file(WRITE ${dir}/${name} "${tree}/${name}\n")
  endforeach()
endfunction()
# collect_packages_call(<test> <project>): the collection of the trees a
# and b in the case's folder into its into/, in call.
function(collect_packages_call test project)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/${test})
  set(call ${CMAKE_COMMAND} -DPROJECT=${project} -DINTO=${dir}/into "-DBUILDS=${dir}/a\\;${dir}/b"
           -P ${CMAKE_CURRENT_SOURCE_DIR}/collect_packages.cmake PARENT_SCOPE)
endfunction()
function(collect_packages_case case project collected)
  parse_known_arguments("collect_packages_case(${case})" 3 given "" "" "")
  collect_packages_call(collect_packages.${case} ${project})
  script_case(collect_packages.${case} "collected: ${collected}" ${call})
endfunction()
# collect_packages_refuses(<test> <report> <project> A_LISTS <name>... A_MADE
# <name>... B_LISTS <name>... B_MADE <name>...): the collection of trees a
# and b, made by collect_case_tree as the keywords say.
function(collect_packages_refuses test report project)
  parse_known_arguments("collect_packages_refuses(${test})" 3 given "" "" "A_LISTS;A_MADE;B_LISTS;B_MADE")
  if(NOT test MATCHES "^collect_packages[.](.+)$")
    stop("collect_packages_refuses(${test}): a case of the collection is collect_packages.<behaviour>")
  endif()
  collect_case_tree(${CMAKE_MATCH_1} a LISTS ${given_A_LISTS} MADE ${given_A_MADE})
  collect_case_tree(${CMAKE_MATCH_1} b LISTS ${given_B_LISTS} MADE ${given_B_MADE})
  collect_packages_call(${test} ${project})
  refusal_test(${test} machinery "${report}" ${call})
endfunction()
# What each tree lists is collected, and nothing else in it: not a folder
# named as a package is, nor a file named otherwise (packages.txt among them).
collect_case_tree(collects_what_each_tree_lists a LISTS pkg-1-Linux-amd64.tar.gz pkg_1_amd64.deb
           MADE pkg-1-Linux-amd64.tar.gz pkg_1_amd64.deb pkgnotes.txt)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/cases/collect_packages.collects_what_each_tree_lists/a/pkg-1.tree)
collect_case_tree(collects_what_each_tree_lists b LISTS pkg-1-win64.zip MADE pkg-1-win64.zip notes.txt)
collect_packages_case(collects_what_each_tree_lists pkg "pkg-1-Linux-amd64.tar.gz pkg-1-win64.zip pkg_1_amd64.deb")

# The copyright check's own cases (copyright_refuses, tooling_refusals.cmake): a
# copy of the copyright file with <text> replaced, which it must refuse.
function(copyright_refuses test report text replacement)
  parse_known_arguments("copyright_refuses(${test})" 4 given "" "" "")
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/cases/${test}/copyright)
  changed_copy(${copy} ${PROJECT_SOURCE_DIR}/packaging/copyright "${text}" "${replacement}")
  refusal_test(${test} machinery "${report}" ${CMAKE_COMMAND} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DCOPYRIGHT=${copy}
               -P ${CMAKE_CURRENT_SOURCE_DIR}/copyright.cmake)
endfunction()

# package_tested(<out> <kind>): whether this tree tests the package of that
# kind (deb, rpm, tgz or zip); any other kind stops, naming the row.
function(package_tested out kind)
  if(NOT kind MATCHES "^(deb|rpm|tgz|zip)$")
    stop("\"${kind}\" is no kind of package (deb, rpm, tgz or zip)")
  endif()
  if(kind IN_LIST packages_tested)
    set(${out} ON PARENT_SCOPE)
  else()
    set(${out} OFF PARENT_SCOPE)
  endif()
endfunction()
# dates_refuses(<test> <report> <kind> <epoch>): the check of the package of
# that kind, with SOURCE_DATE_EPOCH <epoch>, not the one it was made with.
function(dates_refuses test report kind epoch)
  parse_known_arguments("dates_refuses(${test})" 4 given "" "" "")
  package_tested(here ${kind})
  if(NOT here)
    return()
  endif()
  refusal_test(${test} "package;machinery" "${report}"
               ${CMAKE_COMMAND} -DPACKAGE=${CMAKE_BINARY_DIR}/${package_file_${kind}} ${rpm_script}
               -DRELEASE_EPOCH=${release_epoch} -DRELEASE_DATE=${release_date}
               -DUNPACKED=${CMAKE_CURRENT_BINARY_DIR}/packages/${kind} -P ${CMAKE_CURRENT_SOURCE_DIR}/package_dates.cmake)
  set_tests_properties(${test} PROPERTIES ENVIRONMENT SOURCE_DATE_EPOCH=${epoch}
                                          FIXTURES_REQUIRED package.${kind})
endfunction()
# deb_dates_refuses(<test> <report> <sh command>), in a tree that tests the
# .deb: the check run on
# remade.deb and on copy/, a copy of the .deb's unpacked files, after the
# command has made them, with the .deb in $deb and the epoch in $epoch.
set(deb_tested OFF)
if("deb" IN_LIST packages_tested)
  set(deb_tested ON)
endif()
function(deb_dates_refuses test report edit)
  parse_known_arguments("deb_dates_refuses(${test})" 3 given "" "" "")
  set(deb ${CMAKE_BINARY_DIR}/${package_file_deb})
  refusal_test(${test} "package;machinery" "${report}" sh -c [[
epoch=${SOURCE_DATE_EPOCH:-$1} edit=$2 deb=$3 && rm -rf copy tree remade.deb && cp -R "$4" copy &&
eval "$edit" && shift 4 && exec "$@"]] sh ${release_epoch} "${edit}" ${deb} ${CMAKE_CURRENT_BINARY_DIR}/packages/deb
               ${CMAKE_COMMAND} -DPACKAGE=remade.deb -DUNPACKED=copy -DRELEASE_EPOCH=${release_epoch}
               -DRELEASE_DATE=${release_date} -P ${CMAKE_CURRENT_SOURCE_DIR}/package_dates.cmake)
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED package.deb)
endfunction()

# The changelog check's own cases, changelog_check.<behaviour>, start from a
# CHANGELOG.md of three releases, which packaging/changelog.cmake turns into
# Debian's changelog and the .rpm's %changelog as it does the project's, and
# an .rpm made of that, the fixture changelog_check.rpm. Each case breaks an
# entry of the Debian changelog or gives the check another CHANGELOG.md, and
# passes only when the check refuses it naming that entry: the newest, or an
# older one, which a check of the newest alone would pass (tooling_refusals.cmake).
if(DEFINED changelog_tool_DEBIAN OR DEFINED changelog_tool_RPM)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/changelog_check)
  set(jane "Jane Doe <jane@example.org>")
  string(CONCAT changelog_three "# Changes\n\n## 2.0.0 (2024-02-29)\n\n- two\n\n## 1.1.0 (2023-06-01)\n\n"
                                "- one and a half\n\n## 1.0.0 (2023-01-01)\n\n- one\n")
  file(WRITE ${dir}/CHANGELOG.md "${changelog_three}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${dir}/CHANGELOG.md -DDEBIAN=${dir}/changelog
                          -DRPM=${dir}/rpm-changelog -DRELEASE=1 -DPACKAGE=pkg "-DMAINTAINER=${jane}"
                          -P ${PROJECT_SOURCE_DIR}/packaging/changelog.cmake
                  COMMAND_ERROR_IS_FATAL ANY)
  set(changelog_three_debian ${dir}/changelog)

  if(DEFINED changelog_tool_RPM)
    # The .rpm holds nothing but its %changelog, made as cpack makes the
    # project's: with the builder's environment cleared (hermetic.cmake) and
    # no macros from the builder's home.
    file(WRITE ${dir}/pkg.spec "Name: pkg\nVersion: 2.0.0\nRelease: 1\nSummary: A changelog alone\n"
                               "License: MIT\nBuildArch: noarch\n\n%description\nA changelog alone.\n\n"
                               "%files\n\n%changelog\n")
    file(READ ${dir}/rpm-changelog rpm_changelog)
    file(APPEND ${dir}/pkg.spec "${rpm_changelog}")
    file(MAKE_DIRECTORY ${dir}/home)
    add_test(NAME changelog_check.makes_an_rpm
             COMMAND ${CMAKE_COMMAND} -E env ${hermetic_unset} ${hermetic_set} HOME=${dir}/home
                     ${rpmbuild_PROGRAM} -bb --quiet --define "_topdir ${dir}/rpmbuild"
                     --define "_rpmdir ${dir}" --define "_build_name_fmt pkg.rpm" ${dir}/pkg.spec)
    set_tests_properties(changelog_check.makes_an_rpm PROPERTIES FIXTURES_SETUP changelog_check.rpm
                                                                 LABELS machinery)
  endif()

  # The CHANGELOG.md the cases hand the check in place of the three
  # releases: one more before the oldest or after the newest, the oldest
  # on another day, the oldest left out. The Debian changelog's trailer of
  # an entry, and one broken (its " -- " made "  - ").
  set(changelog_older "${changelog_three}\n## 0.9.0 (2022-12-01)\n\n- zero\n")
  string(REPLACE "# Changes\n\n" "# Changes\n\n## 3.0.0 (2025-01-01)\n\n- three\n\n" changelog_newer "${changelog_three}")
  string(REPLACE "## 1.0.0 (2023-01-01)" "## 1.0.0 (2023-01-02)" changelog_redated "${changelog_three}")
  string(REGEX REPLACE "\n## 1\\.0\\.0 .*" "" changelog_fewer "${changelog_three}")
  set(changelog_trailer " -- ${jane}  ")
  set(changelog_broken "  - ${jane}  ")
endif()
# changelog_check_case(<test> <DEBIAN or RPM> <CHANGELOG.md> <report>
#                      [<text of the Debian changelog> <what replaces it>]):
# the check run on the fixture's Debian changelog, or on its .rpm, with that
# text changed; and against <CHANGELOG.md>. @FILE@ in <report> stands for
# the changelog or the .rpm. With no <report>, the check must pass: its
# passing cases, below; changelog_check_refuses(<test> <report> <DEBIAN or
# RPM> <CHANGELOG.md> [<text> <replacement>]) makes those it must refuse.
function(changelog_check_case test kind markdown report)
  if(NOT DEFINED changelog_tool_${kind})
    return()
  endif()
  set(case ${CMAKE_CURRENT_BINARY_DIR}/cases/${test})
  file(WRITE ${case}/CHANGELOG.md "${markdown}")
  if(kind STREQUAL "DEBIAN")
    if(ARGC GREATER 4)
      changed_copy(${case}/changelog ${changelog_three_debian} "${ARGV4}" "${ARGV5}")
    else()
      configure_file(${changelog_three_debian} ${case}/changelog COPYONLY)
    endif()
    execute_process(COMMAND gzip -n -f ${case}/changelog COMMAND_ERROR_IS_FATAL ANY)
    set(file ${case}/changelog.gz)
  else()
    set(file ${CMAKE_CURRENT_BINARY_DIR}/cases/changelog_check/pkg.rpm)
  endif()
  set(command ${CMAKE_COMMAND} -DCHANGELOG=${case}/CHANGELOG.md -D${kind}=${file}
              -DTOOL=${changelog_tool_${kind}} -P ${CMAKE_CURRENT_SOURCE_DIR}/changelog_check.cmake)
  string(REPLACE "@FILE@" "${file}" report "${report}")
  if(report STREQUAL "")
    add_test(NAME ${test} COMMAND ${command} WORKING_DIRECTORY ${case})
    set_tests_properties(${test} PROPERTIES LABELS machinery)
  else()
    refusal_test(${test} machinery "${report}" ${command})
  endif()
  if(kind STREQUAL "RPM")
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED changelog_check.rpm)
  endif()
endfunction()
function(changelog_check_refuses test report kind markdown)
  if(NOT (ARGC EQUAL 4 OR ARGC EQUAL 6) OR NOT kind MATCHES "^(DEBIAN|RPM)$" OR report STREQUAL "")
    stop("changelog_check_refuses(${test}): the arguments are <report> <DEBIAN or RPM> <CHANGELOG.md> [<text> <replacement>]")
  endif()
  if(ARGC EQUAL 6)
    changelog_check_case(${test} ${kind} "${markdown}" "${report}" "${ARGV4}" "${ARGV5}")
  else()
    changelog_check_case(${test} ${kind} "${markdown}" "${report}")
  endif()
endfunction()
changelog_check_case(changelog_check.accepts_on_debian_three_releases DEBIAN "${changelog_three}" "")
changelog_check_case(changelog_check.accepts_on_rpm_three_releases RPM "${changelog_three}" "")
# What the changelog check must refuse, where dpkg-parsechangelog or rpm reads
# a changelog: the fixture's Debian changelog and .rpm's %changelog, of the
# three releases of ${changelog_three}, held against the other CHANGELOG.md
# texts above. Guards against a package whose changelog lacks a release of
# CHANGELOG.md's, holds one it does not, or dates one otherwise. @FILE@ is
# the changelog or the .rpm.
foreach(kind DEBIAN RPM)
  if(kind STREQUAL "DEBIAN")
    set(at 00:00:00)
    set(shown "@FILE@")
  else()
    set(at 12:00:00)
    set(shown "@FILE@'s %changelog")
  endif()
  string(TOLOWER ${kind} name)
  changelog_check_refuses(changelog_check.refuses_on_${name}_a_release_before_the_oldest "${shown} has no entry for 0.9.0 (2022-12-01): it ends after entry 3\n" ${kind} "${changelog_older}")
  changelog_check_refuses(changelog_check.refuses_on_${name}_a_release_after_the_newest "${shown} has no entry for 3.0.0 (2025-01-01): its entry 1 is 2.0.0, signed 2024-02-29 ${at} UTC, not 3.0.0, signed 2025-01-01 ${at} UTC\n"
    ${kind} "${changelog_newer}")
  changelog_check_refuses(changelog_check.refuses_on_${name}_the_oldest_release_on_another_day "${shown} has no entry for 1.0.0 (2023-01-02): its entry 3 is 1.0.0, signed 2023-01-01 ${at} UTC, not 1.0.0, signed 2023-01-02 ${at} UTC\n"
    ${kind} "${changelog_redated}")
  changelog_check_refuses(changelog_check.refuses_on_${name}_an_entry_not_in_CHANGELOG_md "${shown} has an entry that CHANGELOG.md has no release for: its entry 3, 1.0.0, signed 2023-01-01 ${at} UTC\n"
    ${kind} "${changelog_fewer}")
endforeach()
# The Debian changelog with an entry's trailer changed. dpkg-parsechangelog
# reads a broken trailer with a warning, and the entry with no date; a
# trailer with one space before its date, with a warning alone.
changelog_check_refuses(changelog_check.refuses_a_broken_newest_trailer "@FILE@ has no entry for 2.0.0 (2024-02-29): its entry 1 is 2.0.0, with no date, not 2.0.0, signed 2024-02-29 00:00:00 UTC\n"
  DEBIAN "${changelog_three}" "${changelog_trailer}Thu, 29 Feb 2024" "${changelog_broken}Thu, 29 Feb 2024")
changelog_check_refuses(changelog_check.refuses_a_broken_oldest_trailer "@FILE@ has no entry for 1.0.0 (2023-01-01): its entry 3 is 1.0.0, with no date, not 1.0.0, signed 2023-01-01 00:00:00 UTC\n"
  DEBIAN "${changelog_three}" "${changelog_trailer}Sun, 01 Jan 2023" "${changelog_broken}Sun, 01 Jan 2023")
changelog_check_refuses(changelog_check.refuses_a_warning_on_an_older_entry "changelog(l11): badly formatted trailer line\nLINE:  -- Jane Doe <jane@example.org> Thu, 01 Jun 2023 00:00:00 +0000\n"
  DEBIAN "${changelog_three}" "${changelog_trailer}Thu, 01 Jun 2023" " -- Jane Doe <jane@example.org> Thu, 01 Jun 2023")

# cpack_epoch_refuses(<test> <report> <epoch>), in tooling_refusals.cmake: the tree
# packed into @CASE@/packed, which holds an earlier run's packages, with
# SOURCE_DATE_EPOCH=<epoch>, which cpack must refuse, leaving no package:
# not even those, which go first (cpack-options.cmake.in).
function(cpack_epoch_refuses test report epoch)
  parse_known_arguments("cpack_epoch_refuses(${test})" 3 given "" "" "")
  refusal_test(${test} "package;machinery" "${report}" sh -c [[
rm -rf packed && mkdir packed && for name in $1; do : >"packed/$name"; done && shift || exit
said=$("$@" 2>&1); status=$?
for left in packed/*; do
  if [ -e "$left" ] && [ "${left#packed/}" != _CPack_Packages ]; then echo "$left is left"; exit $status; fi
done
printf '%s\n' "$said"; exit $status]] sh "${cpack_epoch_packages}" ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
               ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake -B packed)
endfunction()

# source_refuses(<test> <report> <sh command>), in tooling_refusals.cmake: the
# tarball unpacked, one thing changed in it by the command, run in its
# folder, and packed again, which the check must refuse.
function(source_refuses test report edit)
  parse_known_arguments("source_refuses(${test})" 3 given "" "" "")
  refusal_test(${test} "source;machinery" "${report}" sh -c [[
umask 022 && rm -rf tree doctored.tar.gz && mkdir tree && tar -xzf "$1" -C tree && (cd "tree/$2" && eval "$3") &&
tar -czf doctored.tar.gz -C tree "$2" && shift 3 && exec "$@"]] sh ${source_tarball} ${source_top} "${edit}"
               ${source_check} -DTARBALL=doctored.tar.gz -DUNPACKED=unpacked ${source_checker})
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED source.tarball)
endfunction()

# install_refuses(<test> <report> <more> <less> <unlisted>), in
# tooling_refusals.cmake: a folder, @CASE@/prefix, made here as an install would
# leave it, with <more> files than the README says and <less>, and a
# manifest that lists the files there but <unlisted>, which the check must
# refuse.
function(install_refuses test report more less unlisted)
  parse_known_arguments("install_refuses(${test})" 5 given "" "" "")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/${test})
  file(REMOVE_RECURSE ${dir})
  set(there ${install_readme_says} ${more})
  list(REMOVE_ITEM there ${less})
  set(listed "")
  foreach(file IN LISTS there)
    file(WRITE ${dir}/prefix/${file} "")
    if(NOT file IN_LIST unlisted)
      string(APPEND listed "${dir}/prefix/${file}\n")
    endif()
  endforeach()
  file(WRITE ${dir}/install_manifest.txt "${listed}")
  refusal_test(${test} machinery "${report}"
               ${CMAKE_COMMAND} -DPREFIX=${dir}/prefix -DMANIFEST=${dir}/install_manifest.txt ${install_check})
endfunction()

# What each of the release's checkers and tools must refuse.
include(tooling_refusals.cmake)
