# Checks that a release target's tree tests every package with every program
# test:
#   cmake -DTREE=<build tree> -DLIST=<file> -DPROGRAMS=<the programs built>
#         -P package_tests.cmake
#
# <file> is the tree's list of tests (test_list.cmake). For each package that
# <tree>/packages.txt names there must be a test <kind>.unpack that unpacks
# it (-DPACKAGE=<tree>/<package>), told each program's file name (-DNAMES=),
# into the folder its -DPROGRAMS= names; and for each test <t> labelled
# program, a test <kind>/<t> that runs <t>'s command with the case's folder
# cases/<kind>/<t> for cases/<t>, with <t>'s ENVIRONMENT then
# TEST_PROGRAM_DIR=<that folder>, after the fixture that <kind>.unpack sets
# up. A test, other than those copies, that runs one of the programs and
# passes when it does what it should (one that expect_failure.cmake, which
# passes on a failure, does not run) must be labelled program. Each test
# missing or wrong is named.
cmake_minimum_required(VERSION 3.20...3.25)

foreach(var TREE LIST PROGRAMS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "package_tests.cmake needs -D${var}=")
  endif()
endforeach()

# property(<out> <entry> <name>): the value of the test's property, as JSON;
# [] for one it does not have.
function(property out entry name)
  set(value "[]")
  string(JSON count ERROR_VARIABLE none LENGTH "${entry}" properties)
  if(none STREQUAL "NOTFOUND")
    set(i 0)
    while(i LESS count)
      string(JSON property GET "${entry}" properties ${i} name)
      if(property STREQUAL name)
        string(JSON value GET "${entry}" properties ${i} value)
      endif()
      math(EXPR i "${i} + 1")
    endwhile()
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# holds(<out> <array> <text>): whether the JSON array holds <text>.
function(holds out array text)
  set(found FALSE)
  string(JSON count LENGTH "${array}")
  set(i 0)
  while(i LESS count)
    string(JSON element GET "${array}" ${i})
    if(element STREQUAL text)
      set(found TRUE)
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# elements(<out> <array>): the JSON array's elements, as a list.
function(elements out array)
  set(list "")
  string(JSON count LENGTH "${array}")
  set(i 0)
  while(i LESS count)
    string(JSON element GET "${array}" ${i})
    list(APPEND list "${element}")
    math(EXPR i "${i} + 1")
  endwhile()
  set(${out} "${list}" PARENT_SCOPE)
endfunction()

# shown(<out> <array>): the JSON array's elements, for a report.
function(shown out array)
  elements(list "${array}")
  set(text "")
  foreach(element IN LISTS list)
    string(APPEND text " \"${element}\"")
  endforeach()
  if(text STREQUAL "")
    set(text " none")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# then(<out> <copy's array> <test's array>): the last element of the copy's
# array when the rest is the test's array, or else nothing.
function(then out copy test)
  set(last "")
  string(JSON count LENGTH "${copy}")
  if(count GREATER 0)
    math(EXPR i "${count} - 1")
    string(JSON rest REMOVE "${copy}" ${i})
    string(JSON same EQUAL "${rest}" "${test}")
    if(same)
      string(JSON last GET "${copy}" ${i})
    endif()
  endif()
  set(${out} "${last}" PARENT_SCOPE)
endfunction()

# argument(<out> <entry> <name>): the value of the test command's -D<name>=,
# or nothing.
function(argument out entry name)
  set(value "")
  string(JSON count LENGTH "${entry}" command)
  set(i 0)
  while(i LESS count)
    string(JSON arg GET "${entry}" command ${i})
    string(LENGTH "-D${name}=" length)
    string(SUBSTRING "${arg}" 0 ${length} start)
    if(start STREQUAL "-D${name}=")
      string(SUBSTRING "${arg}" ${length} -1 value)
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

file(READ "${LIST}" list)
string(JSON tests GET "${list}" tests)
string(JSON count LENGTH "${tests}")
set(problems "")
set(names "")
set(program_tests "")
set(i 0)
while(i LESS count)
  string(JSON entry GET "${tests}" ${i})
  string(JSON name GET "${entry}" name)
  # Each entry is kept in a variable named for its test, entry.<name>.
  if(NOT name MATCHES "^[A-Za-z0-9_./+-]+$")
    message(FATAL_ERROR "the test \"${name}\" has a name this check cannot hold")
  endif()
  set(entry.${name} "${entry}")
  list(APPEND names ${name})
  property(labels "${entry}" LABELS)
  holds(program "${labels}" program)
  if(program)
    list(APPEND program_tests ${name})
  endif()
  # A test, other than a copy, that runs one of the programs and is not run
  # by expect_failure.cmake is a program test.
  string(JSON command GET "${entry}" command)
  string(FIND "${command}" "/expect_failure.cmake\"" wrapped)
  foreach(built IN LISTS PROGRAMS)
    holds(runs "${command}" "-DPROGRAM=${built}")
    if(runs AND wrapped EQUAL -1 AND NOT program AND NOT name MATCHES "/")
      string(APPEND problems "${name} runs ${built} as a program test does, but is not labelled program: "
                             "no package runs it, nor does ctest -L program\n")
    endif()
  endforeach()
  math(EXPR i "${i} + 1")
endwhile()

file(STRINGS "${TREE}/packages.txt" packages)
foreach(package IN LISTS packages)
  set(file "${TREE}/${package}")
  set(unpack "")
  foreach(name IN LISTS names)
    if(name MATCHES "^(.+)\\.unpack$")
      set(its_kind ${CMAKE_MATCH_1})
      argument(unpacks "${entry.${name}}" PACKAGE)
      if(unpacks STREQUAL file)
        set(kind ${its_kind})
        set(unpack ${name})
      endif()
    endif()
  endforeach()
  if(unpack STREQUAL "")
    string(APPEND problems "no test unpacks ${file}: a <kind>.unpack with -DPACKAGE=${file}\n")
    continue()
  endif()
  argument(folder "${entry.${unpack}}" PROGRAMS)
  argument(told "${entry.${unpack}}" NAMES)
  foreach(built IN LISTS PROGRAMS)
    get_filename_component(program "${built}" NAME)
    if(NOT program IN_LIST told)
      string(APPEND problems "${unpack} is not told to look for ${program} in ${package} (-DNAMES=${told})\n")
    endif()
  endforeach()
  property(sets_up "${entry.${unpack}}" FIXTURES_SETUP)

  foreach(test IN LISTS program_tests)
    set(copy ${kind}/${test})
    if(NOT DEFINED entry.${copy})
      string(APPEND problems "no ${copy}: ${test} is not run against the programs of ${package}\n")
      continue()
    endif()
    set(original "${entry.${test}}")
    set(copied "${entry.${copy}}")

    # The same command, but for the case's folder.
    string(JSON length LENGTH "${original}" command)
    string(JSON copy_length LENGTH "${copied}" command)
    set(same ON)
    if(NOT length EQUAL copy_length)
      set(same OFF)
    endif()
    set(i 0)
    while(same AND i LESS length)
      string(JSON arg GET "${original}" command ${i})
      string(JSON copy_arg GET "${copied}" command ${i})
      string(REPLACE "/cases/${copy}" "/cases/${test}" copy_arg "${copy_arg}")
      if(NOT copy_arg STREQUAL arg)
        set(same OFF)
      endif()
      math(EXPR i "${i} + 1")
    endwhile()
    if(NOT same)
      string(APPEND problems "${copy} does not run ${test}'s command, in cases/${copy} for cases/${test}\n")
    endif()

    property(environment "${original}" ENVIRONMENT)
    property(copy_environment "${copied}" ENVIRONMENT)
    string(FIND "${copy_environment}" "\"TEST_PROGRAM_DIR=" named)
    then(last "${copy_environment}" "${environment}")
    if(named EQUAL -1)
      string(APPEND problems "${copy} has no TEST_PROGRAM_DIR in its ENVIRONMENT: it tests the programs built, "
                             "not those of ${package}\n")
    elseif(NOT last STREQUAL "TEST_PROGRAM_DIR=${folder}")
      shown(was "${copy_environment}")
      string(APPEND problems "${copy} does not run with ${test}'s ENVIRONMENT then TEST_PROGRAM_DIR=${folder}, "
                             "where ${unpack} unpacks the programs:\n  ENVIRONMENT${was}\n")
    endif()

    # It runs after the unpack.
    property(copy_fixtures "${copied}" FIXTURES_REQUIRED)
    elements(required "${copy_fixtures}")
    set(after OFF)
    foreach(fixture IN LISTS required)
      holds(set_up "${sets_up}" "${fixture}")
      if(set_up)
        set(after ON)
      endif()
    endforeach()
    if(NOT after)
      shown(was "${copy_fixtures}")
      shown(one "${sets_up}")
      string(APPEND problems "${copy} does not require the fixture that ${unpack} sets up "
                             "(FIXTURES_SETUP${one}):\n  FIXTURES_REQUIRED${was}\n")
    endif()
  endforeach()
endforeach()

# The reasons are printed as they are; a FATAL_ERROR message would be
# rewrapped.
if(NOT problems STREQUAL "")
  message("${problems}")
  message(FATAL_ERROR "the package tests are not every program test, for each package")
endif()
list(LENGTH packages count)
list(LENGTH program_tests each)
message("each of the ${count} packages runs each of the ${each} program tests")
