# With TEST_PACKAGES, each package is unpacked by a fixture of its own,
# <kind>.unpack (unpack_package.cmake), and the test <kind>.program_cases
# runs the program tests, as `ctest -L program` with TEST_PROGRAM_DIR does
# for an installed copy, against the programs in it (below); a package that
# was not made, or that lacks a program, fails its fixture.
set(packages_tested "")
if(TEST_PACKAGES)
  set(packages_tested ${package_kinds})
endif()
# rpm reads every .rpm's signature against the keys of a database, and
# Debian's rpm makes one in ~/.rpmdb the first time it is asked; two tests
# asking at once can each try to make it, and one fails ("attempt to write
# a readonly database"). The tests ask with a database of this tree's, made
# once here: rpm_query, or the scripts' -DRPM and -DRPM_DBPATH (rpm_script).
if("rpm" IN_LIST packages_tested)
  need(rpm rpm "to read the .rpm" SETTING TEST_PACKAGES)
  set(rpm_database ${CMAKE_CURRENT_BINARY_DIR}/rpmdb)
  file(REMOVE_RECURSE ${rpm_database})
  execute_process(COMMAND ${rpm_PROGRAM} --initdb --dbpath ${rpm_database} COMMAND_ERROR_IS_FATAL ANY)
  set(rpm_query ${rpm_PROGRAM} --dbpath ${rpm_database})
  set(rpm_script -DRPM=${rpm_PROGRAM} -DRPM_DBPATH=${rpm_database})
endif()

# The packages are made by a test of their own, packages.cpack, which runs
# cpack on this tree, and which each package's fixture needs: a plain ctest
# in a release target's tree makes the packages and tests them, and a
# workflow packs once.
if(packages_tested)
  add_test(NAME packages.cpack COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(packages.cpack PROPERTIES FIXTURES_SETUP packages LABELS package)
endif()
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
foreach(kind IN LISTS packages_tested)
  set(into ${CMAKE_CURRENT_BINARY_DIR}/packages/${kind})
  set(programs_${kind} ${into}/${package_programs_${kind}})
  add_test(NAME ${kind}.unpack
           COMMAND ${CMAKE_COMMAND} -DPACKAGE=${CMAKE_BINARY_DIR}/${package_file_${kind}}
                   -DINTO=${into} -DPROGRAMS=${programs_${kind}}
                   "-DNAMES=$<TARGET_FILE_NAME:revdigits>;$<TARGET_FILE_NAME:modsucc>"
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/unpack_package.cmake)
  set_tests_properties(${kind}.unpack PROPERTIES FIXTURES_SETUP package.${kind} FIXTURES_REQUIRED packages
                                                 LABELS package)
  # The package's programs run every program case: this tree's own list,
  # run by a ctest of its own in this folder with TEST_PROGRAM_DIR naming
  # them (package_cases.cmake, which fails a run that is not the tree's
  # list, or that ran a program not the package's). Its output names each
  # case, and its report is kept in the test's folder. It runs alone (RUN_SERIAL), on every core: the cases write what
  # the programs wrote in their folders, which the other packages' runs and
  # the cases themselves share, and its Testing/ is this folder's, which no
  # other ctest writes while it runs. It runs the tests labelled program
  # alone, and so never itself (labelled package).
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/${kind}.program_cases)
  file(MAKE_DIRECTORY ${dir})
  add_test(NAME ${kind}.program_cases
           COMMAND ${CMAKE_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND} -DTREE=${CMAKE_CURRENT_BINARY_DIR}
                   -DPROGRAMS=${programs_${kind}} -DDIR=${dir} -DJOBS=${cores}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/package_cases.cmake)
  set_tests_properties(${kind}.program_cases PROPERTIES FIXTURES_REQUIRED package.${kind} RUN_SERIAL ON
                                                        LABELS package)
endforeach()


# regex_quoted(<out> <text>): <text> as a regular expression that matches it
# as it stands, for CTest's PASS_REGULAR_EXPRESSION (a ; or a . in it is no
# regular expression, nor a list's separator).
function(regex_quoted out text)
  string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" text "${text}")
  string(REPLACE ";" "[;]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# script_case(<test> <line> <command>...): a case one of the suite's
# scripts must pass, printing <line> whole, matched as it stands. What they
# must refuse is in refusals.cmake.
function(script_case test line)
  cmake_parse_arguments(PARSE_ARGV 2 given "" "" "")
  regex_quoted(line "${line}")
  add_test(NAME ${test} COMMAND ${given_UNPARSED_ARGUMENTS})
  set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "(^|\n)${line}\n" LABELS machinery)
endfunction()

# The fixture's own cases, in refusals.cmake:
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
# in cases.cmake: a case it must pass passes as the test
# expect_failure.<behaviour>.
function(expect_failure_case behaviour fails text report)
  parse_known_arguments("expect_failure_case(${behaviour})" 4 case "" "" "LIST")
  expect_failure_call(expect_failure.${behaviour} ${fails} "${text}" "${report}" "${case_LIST}")
endfunction()
# expect_failure_refuses(<test> <what the wrapper says> <fails> <text>
# <report> [LIST <item>...]), in refusals.cmake: one it must fail is judged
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
# epoch_case(<behaviour> <epoch> <default> <used>), in cases.cmake: the
# function must use <used>.
function(epoch_case behaviour epoch default used)
  parse_known_arguments("epoch_case(${behaviour})" 4 given "" "" "")
  set(test source_date_epoch.${behaviour})
  epoch_command("${epoch}" "${default}")
  script_case(${test} "SOURCE_DATE_EPOCH=${used}" ${call})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
endfunction()
# epoch_refuses(<test> <report> <epoch> <default>), in refusals.cmake: the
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
# cases.cmake: they must be <packages>, in the file's order.
function(build_depends_case behaviour lines presets packages)
  parse_known_arguments("build_depends_case(${behaviour})" 4 case "" "" "")
  set(test build_depends.${behaviour})
  build_depends_call(${test} "${lines}" "${presets}")
  script_case(${test} "build depends: ${packages}" ${call})
endfunction()
# build_depends_refuses(<test> <report> <lines> <presets>), in
# refusals.cmake: it must stop, saying <report>; @CASE@/build-depends is the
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
# changelog> [RPM <the RPM %changelog>] [FACTS <the facts>]), in cases.cmake:
# what the converter must give, as changelog.<behaviour>.
function(changelog_case behaviour maintainer markdown result)
  parse_known_arguments("changelog_case(${behaviour})" 4 case "" "RPM;FACTS" "")
  if(result MATCHES "^CHANGELOG\\.md:[0-9]+: ")
    stop("changelog_case(${behaviour}): what the converter must refuse is a row of refusals.cmake")
  endif()
  changelog_test(changelog.${behaviour} "${maintainer}" "${markdown}" "${result}")
endfunction()
# converter_refuses(<test> <the line of the error> <maintainer>
# <CHANGELOG.md>), in refusals.cmake: the converter must refuse the file with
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
# in refusals.cmake: changelog_case.cmake's own cases, which expect what the
# converter does not do, and which it must fail with <report>.
function(changelog_case_refuses test report maintainer markdown result)
  parse_known_arguments("changelog_case_refuses(${test})" 5 case "" "RPM;FACTS" "")
  set(case_MISMATCH "${report}")
  changelog_test(${test} "${maintainer}" "${markdown}" "${result}")
endfunction()

# configure_refuses(<test> <report> <call>), in refusals.cmake: a call that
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
               -DTEST_EXTRA_CASES=${dir}/cases.cmake -DLINK_STATICALLY=OFF -DRELEASE_CHECKS=ON)
endfunction()

# script_refuses(<test> <report> <script> <setting>...), in refusals.cmake:
# one of the project's scripts, run by cmake -P with these -D settings.
function(script_refuses test report script)
  refusal_test(${test} machinery "${report}" ${CMAKE_COMMAND} ${ARGN} -P ${PROJECT_SOURCE_DIR}/${script})
endfunction()

# The cases of the release's tools that must pass.
include(release_cases.cmake)

# normalise.cmake's own cases (normalise_refuses, refusals.cmake): a package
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
# <project> <what it collects>). What it must refuse is in refusals.cmake.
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

# The .deb's copyright file is written by hand; its licence must be LICENSE's.
add_test(NAME packaging.copyright_holds_the_licence
         COMMAND ${CMAKE_COMMAND} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
                 -DCOPYRIGHT=${PROJECT_SOURCE_DIR}/packaging/copyright
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/copyright.cmake)

# The keys that sign the releases: the files of packaging/keys/, and the
# fingerprints the README and HACKING.md give, name the same keys.
add_test(NAME packaging.keys_are_the_ones_the_documents_name
         COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/published_keys.cmake)

# The copyright check's own cases (copyright_refuses, refusals.cmake): a
# copy of the copyright file with <text> replaced, which it must refuse.
function(copyright_refuses test report text replacement)
  parse_known_arguments("copyright_refuses(${test})" 4 given "" "" "")
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/cases/${test}/copyright)
  changed_copy(${copy} ${PROJECT_SOURCE_DIR}/packaging/copyright "${text}" "${replacement}")
  refusal_test(${test} machinery "${report}" ${CMAKE_COMMAND} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DCOPYRIGHT=${copy}
               -P ${CMAKE_CURRENT_SOURCE_DIR}/copyright.cmake)
endfunction()

# Every date in each package (package_dates.cmake): its archives' and files'
# are SOURCE_DATE_EPOCH's, its gzip streams hold none and its manual pages
# bear the newest release's day. Its own cases are in refusals.cmake.
if(packages_tested)
  need(zipinfo unzip "to read the .zip's dates" SETTING TEST_PACKAGES)
endif()
foreach(kind IN LISTS packages_tested)
  add_test(NAME ${kind}.dates
           COMMAND ${CMAKE_COMMAND} -DPACKAGE=${CMAKE_BINARY_DIR}/${package_file_${kind}} ${rpm_script}
                   -DRELEASE_EPOCH=${release_epoch} -DRELEASE_DATE=${release_date}
                   -DUNPACKED=${CMAKE_CURRENT_BINARY_DIR}/packages/${kind} -P ${CMAKE_CURRENT_SOURCE_DIR}/package_dates.cmake)
  set_tests_properties(${kind}.dates PROPERTIES LABELS package FIXTURES_REQUIRED package.${kind})
endforeach()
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

# The packages' own checks, labelled package: lintian on the .deb, rpmlint
# on the .rpm, with packaging/rpmlintrc, the fields that say what each
# package is for and holds, as its own tool reads them, and the
# changelog of each, every entry of it as dpkg-parsechangelog or rpm reads
# it, against CHANGELOG.md's releases (changelog_check.cmake). Any warning
# fails, as an error does.
set(changelog_check ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md)
# package_field(<test> <value> <command>...): the command, the package's own
# tool reading a field of it, prints <value>, a line, and nothing else
# (nothing at all, for an empty <value>).
function(package_field test value)
  cmake_parse_arguments(PARSE_ARGV 2 given "" "" "")
  regex_quoted(value "${value}")
  add_test(NAME ${test} COMMAND ${given_UNPARSED_ARGUMENTS})
  set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "^${value}\n?$")
endfunction()
if("deb" IN_LIST packages_tested)
  need(dpkg-parsechangelog dpkg-dev "to check the .deb's changelog" SETTING TEST_PACKAGES)
  set(changelog_tool_DEBIAN ${dpkg_parsechangelog_PROGRAM})
endif()
if("rpm" IN_LIST packages_tested)
  need(rpm rpm "to read the .rpm's %changelog" SETTING TEST_PACKAGES)
  set(changelog_tool_RPM ${rpm_PROGRAM} -DRPM_DBPATH=${rpm_database})
endif()

# The changelog check's own cases, changelog_check.<behaviour>, start from a
# CHANGELOG.md of three releases, which packaging/changelog.cmake turns into
# Debian's changelog and the .rpm's %changelog as it does the project's, and
# an .rpm made of that, the fixture changelog_check.rpm. Each case breaks an
# entry of the Debian changelog or gives the check another CHANGELOG.md, and
# passes only when the check refuses it naming that entry: the newest, or an
# older one, which a check of the newest alone would pass (refusals.cmake).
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

if("deb" IN_LIST packages_tested)
  need(lintian lintian "to check the .deb" SETTING TEST_PACKAGES)
  set(deb ${CMAKE_BINARY_DIR}/${package_file_deb})
  # Every tag lintian shows fails the .deb, down to pedantic ones.
  set(lintian ${lintian_PROGRAM} --pedantic --info --fail-on error,warning,info,pedantic)
  add_test(NAME deb.lintian COMMAND ${lintian} ${deb})
  set_tests_properties(deb.lintian PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)[EWIPX]: ")
  add_test(NAME deb.changelog_holds_every_release
           COMMAND ${changelog_check}
                   -DDEBIAN=${CMAKE_CURRENT_BINARY_DIR}/packages/deb/usr/share/doc/${PROJECT_NAME}/changelog.gz
                   -DTOOL=${changelog_tool_DEBIAN} -P ${CMAKE_CURRENT_SOURCE_DIR}/changelog_check.cmake)
  need(dpkg-deb dpkg "to read the .deb's fields" SETTING TEST_PACKAGES)
  package_field(deb.names_built_using "${CPACK_DEBIAN_BUILT_USING}" ${dpkg_deb_PROGRAM} --field ${deb} Built-Using)
  package_field(deb.is_for_${DEBIAN_ARCH} ${DEBIAN_ARCH} ${dpkg_deb_PROGRAM} --field ${deb} Architecture)
  set_tests_properties(deb.lintian deb.changelog_holds_every_release deb.names_built_using
                       deb.is_for_${DEBIAN_ARCH} PROPERTIES LABELS package FIXTURES_REQUIRED package.deb)
endif()
# rpmlint reads ~/.config/rpmlint, and its rpm makes ~/.rpmdb the first
# time: each of its tests runs with a home of its own, empty, so that
# neither the caller's settings nor another's database reach it.
function(rpmlint_home test)
  set(home ${CMAKE_CURRENT_BINARY_DIR}/cases/${test}/home)
  file(REMOVE_RECURSE ${home})
  file(MAKE_DIRECTORY ${home})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT HOME=${home})
endfunction()
if("rpm" IN_LIST packages_tested)
  need(rpmlint rpmlint "to check the .rpm" SETTING TEST_PACKAGES)
  # --strict makes every message an error, a warning among them, which
  # rpmlint alone would pass.
  set(rpmlint ${rpmlint_PROGRAM} --strict)
  add_test(NAME rpm.rpmlint COMMAND ${rpmlint} -r ${PROJECT_SOURCE_DIR}/packaging/rpmlintrc
                                    ${CMAKE_BINARY_DIR}/${package_file_rpm})
  set_tests_properties(rpm.rpmlint PROPERTIES LABELS package FIXTURES_REQUIRED package.rpm)
  rpmlint_home(rpm.rpmlint)
  add_test(NAME rpm.changelog_holds_every_release
           COMMAND ${changelog_check} -DRPM=${CMAKE_BINARY_DIR}/${package_file_rpm}
                   -DTOOL=${changelog_tool_RPM} -P ${CMAKE_CURRENT_SOURCE_DIR}/changelog_check.cmake)
  # The .rpm is for the architecture in RPM's word for it, which clients
  # compare with their own: an .rpm marked with Debian's word (amd64, not
  # x86_64) is refused by each.
  set(rpm ${CMAKE_BINARY_DIR}/${package_file_rpm})
  package_field(rpm.is_for_${arch_rpm} ${arch_rpm} ${rpm_query} -qp --queryformat "%{ARCH}\n" ${rpm})
  set_tests_properties(rpm.changelog_holds_every_release rpm.is_for_${arch_rpm}
                       PROPERTIES LABELS package FIXTURES_REQUIRED package.rpm)
  # The licence is %license, so that rpm installs it even with documents
  # left out: rpm's own list of the .rpm's licence files is LICENSE alone.
  package_field(rpm.license_is_license ${rpm_license} ${rpm_query} -qp --licensefiles ${rpm})
  set_tests_properties(rpm.license_is_license PROPERTIES LABELS package FIXTURES_REQUIRED package.rpm)
endif()

# The packages packed again with another epoch, the epochs cpack refuses,
# the source tarball against git, and the install against the README.

# Packed twice, into a folder of its own (the tree's packages stay as
# packages.cpack left them), with an epoch ahead of the release's and of any
# clock this runs under before 2100 (2100-01-01 00:00 UTC; even, for the
# .zip's DOS times in steps of two seconds): the same bytes twice, and every
# date in them that epoch's, as package_dates.cmake reads them. rpmbuild and
# dpkg-deb move a later date back to the epoch but no earlier one on to it,
# so here normalise.cmake's dating of the staged files is what gives them
# theirs.
if(packages_tested)
  set(ahead 4102444800)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/packages.packed_twice_ahead)
  set(names "")
  foreach(kind IN LISTS packages_tested)
    list(APPEND names ${package_file_${kind}})
  endforeach()
  add_test(NAME packages.packed_twice_ahead
           COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DCONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
                   -DINTO=${dir} "-DPACKAGES=${names}" -P ${CMAKE_CURRENT_SOURCE_DIR}/packed_twice.cmake)
  # After packages.cpack: each cpack run makes the tree's cpack-home anew.
  set_tests_properties(packages.packed_twice_ahead PROPERTIES ENVIRONMENT SOURCE_DATE_EPOCH=${ahead}
                       FIXTURES_REQUIRED packages FIXTURES_SETUP packages.ahead LABELS package)
  foreach(kind IN LISTS packages_tested)
    set(package ${dir}/1/${package_file_${kind}})
    set(unpacked ${dir}/unpacked/${kind})
    add_test(NAME ${kind}.unpack_packed_ahead
             COMMAND ${CMAKE_COMMAND} -DPACKAGE=${package} -DINTO=${unpacked}
                     -DPROGRAMS=${unpacked}/${package_programs_${kind}}
                     "-DNAMES=$<TARGET_FILE_NAME:revdigits>;$<TARGET_FILE_NAME:modsucc>"
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/unpack_package.cmake)
    set_tests_properties(${kind}.unpack_packed_ahead PROPERTIES FIXTURES_REQUIRED packages.ahead
                         FIXTURES_SETUP package.${kind}.ahead)
    add_test(NAME ${kind}.dates_packed_ahead
             COMMAND ${CMAKE_COMMAND} -DPACKAGE=${package} -DUNPACKED=${unpacked} ${rpm_script}
                     -DRELEASE_EPOCH=${release_epoch} -DRELEASE_DATE=${release_date}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/package_dates.cmake)
    set_tests_properties(${kind}.dates_packed_ahead PROPERTIES ENVIRONMENT SOURCE_DATE_EPOCH=${ahead}
                         FIXTURES_REQUIRED package.${kind}.ahead)
    set_tests_properties(${kind}.unpack_packed_ahead ${kind}.dates_packed_ahead PROPERTIES LABELS package)
  endforeach()

  list(JOIN names " " cpack_epoch_packages)
endif()
# cpack_epoch_refuses(<test> <report> <epoch>), in refusals.cmake: the tree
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

# The source tarball, made as the release makes it (packaging/source-tarball.cmake)
# of this checkout's HEAD, labelled source: it must hold what git tracks,
# each file with its mode and bytes, and each folder above one, and COMMIT,
# HEAD (source_tarball.cmake), and be dated as the packages are
# (package_dates.cmake). A tree with no git, such as the source tarball
# unpacked, cannot make one: there these tests are not defined.
find_program(GIT_PROGRAM git DOC "git, which lists the files the source tarball must hold")
if(EXISTS ${PROJECT_SOURCE_DIR}/.git AND GIT_PROGRAM AND POSIX_SHELL)
  set(source_top ${PROJECT_NAME}-${PROJECT_VERSION})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/source.tarball)
  set(source_tarball ${dir}/${source_top}.tar.gz)
  add_test(NAME source.tarball
           COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DTARBALL=${source_tarball} -DTOP=${source_top}
                   -DRELEASE_EPOCH=${release_epoch} -P ${PROJECT_SOURCE_DIR}/packaging/source-tarball.cmake)
  set_tests_properties(source.tarball PROPERTIES FIXTURES_SETUP source.tarball)
  set(source_check ${CMAKE_COMMAND} -DTOP=${source_top} -DROOT=${PROJECT_SOURCE_DIR} -DGIT=${GIT_PROGRAM})
  set(source_checker -P ${CMAKE_CURRENT_SOURCE_DIR}/source_tarball.cmake)
  add_test(NAME source.holds_the_tracked_files_and_names_head
           COMMAND ${source_check} -DTARBALL=${source_tarball} -DUNPACKED=${dir}/unpacked ${source_checker})
  # package_dates.cmake reads the gzip streams and the manual pages among
  # the files unpacked: here, the tarball's.
  set(unpack [[rm -rf "$1" && mkdir "$1" && tar -xzf "$2" -C "$1" && shift 2 && exec "$@"]])
  add_test(NAME source.dates
           COMMAND sh -c "${unpack}" sh ${dir}/dates ${source_tarball}
                   ${CMAKE_COMMAND} -DPACKAGE=${source_tarball} -DUNPACKED=${dir}/dates -DRELEASE_EPOCH=${release_epoch}
                   -DRELEASE_DATE=${release_date} -P ${CMAKE_CURRENT_SOURCE_DIR}/package_dates.cmake)
  set_tests_properties(source.holds_the_tracked_files_and_names_head source.dates
                       PROPERTIES FIXTURES_REQUIRED source.tarball)
  set_tests_properties(source.tarball source.holds_the_tracked_files_and_names_head source.dates
                       PROPERTIES LABELS source)
else()
  message(STATUS "${PROJECT_SOURCE_DIR} is no git checkout, or git or sh was not found: "
                 "the source tarball's tests are left out")
endif()
# source_refuses(<test> <report> <sh command>), in refusals.cmake: the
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

# The README lists each install in one text block: its reading above is
# lenient, so that a user's build never stops on it; this test is strict,
# naming each block (readme_files.cmake).
add_test(NAME packaging.readme_lists_each_install_once
         COMMAND ${CMAKE_COMMAND} -DREADME=${PROJECT_SOURCE_DIR}/README.md
                 "-DLINES=/usr/share/doc/${PROJECT_NAME}/LICENSE\\;/usr/share/doc/${PROJECT_NAME}/copyright"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/readme_files.cmake)

# Each package holds what the README says it puts in place, no more and no
# fewer (installed_files.cmake on the package unpacked): the .tar.gz the
# .rpm's files under its folder without usr/.
foreach(kind IN LISTS packages_tested)
  if(kind STREQUAL "zip")
    continue()
  endif()
  set(prefix ${CMAKE_CURRENT_BINARY_DIR}/packages/${kind})
  set(files ${readme_${kind}_files})
  if(kind STREQUAL "tgz")
    get_filename_component(top ${package_programs_tgz} DIRECTORY)
    set(prefix ${prefix}/${top})
    set(files ${readme_prefix_files})
  endif()
  add_test(NAME ${kind}.holds_what_the_readme_says
           COMMAND ${CMAKE_COMMAND} -DPREFIX=${prefix} "-DFILES=${files}"
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/installed_files.cmake)
  set_tests_properties(${kind}.holds_what_the_readme_says PROPERTIES LABELS package
                       FIXTURES_REQUIRED package.${kind})
endforeach()

# install_refuses(<test> <report> <more> <less> <unlisted>), in
# refusals.cmake: a folder, @CASE@/prefix, made here as an install would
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


# Each kind of package this tree makes, as cpack makes it
# (CPACK_PACKAGE_GENERATORS, package.cmake), is tested: unpacked, its
# programs run through the program cases, its dates read, and its own
# tool's checks run. A kind made and not tested stops
# configuring, naming the kind.
if(TEST_PACKAGES)
  set(package_checks unpack program_cases dates)
  set(package_checks_deb lintian changelog_holds_every_release)
  set(package_checks_rpm rpmlint changelog_holds_every_release)
  foreach(generator IN LISTS CPACK_PACKAGE_GENERATORS)
    string(TOLOWER ${generator} kind)
    set(untested "")
    foreach(check IN LISTS package_checks package_checks_${kind})
      if(NOT TEST ${kind}.${check})
        list(APPEND untested ${kind}.${check})
      endif()
    endforeach()
    if(untested)
      list(JOIN untested ", " untested)
      stop("this tree makes the ${kind} package (${generator}) and does not test it: "
           "it has no ${untested}")
    endif()
  endforeach()
endif()

# What each of the release's checkers and tools must refuse.
include(release_refusals.cmake)
