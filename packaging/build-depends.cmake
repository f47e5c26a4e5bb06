# The one reader of packaging/build-depends.
#
# build_depends(<out> <file> <preset>...): the Debian packages that <file>,
# in packaging/build-depends' form, gives for any of the presets, for "all"
# and for "release", in its order. A line that is not "<package> <preset,
# all, release or ci>...", or that names a preset CMakePresets.json does not
# have, stops.
#
# release_presets(<out>): the release targets, the package presets of
# CMakePresets.json, in its order.
#
# not_installed(<out> <package>...): those of the packages that dpkg does
# not have installed: each must be "install ok installed" (or "hold ok
# installed") in dpkg's Status. One dpkg knows but has removed (config-files),
# half installed or never heard of is missing.
#
# Run as a script, it prints the one apt-get line that installs what this
# machine lacks of them, and nothing when it lacks nothing:
#
#   cmake -P packaging/build-depends.cmake                    (what a release needs)
#   cmake -DPRESETS=<preset>[;<preset>...] -P packaging/build-depends.cmake
#
# PRESETS may also name "ci", for what CI's own scenarios run besides
# (tests/system/).
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.20...3.25)
endif()
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)

function(presets_of out kind)
  get_filename_component(root "${CMAKE_CURRENT_FUNCTION_LIST_DIR}" DIRECTORY)
  file(READ "${root}/CMakePresets.json" json)
  string(JSON count LENGTH "${json}" ${kind})
  math(EXPR last "${count} - 1")
  set(names "")
  foreach(i RANGE ${last})
    string(JSON name GET "${json}" ${kind} ${i} name)
    list(APPEND names ${name})
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

function(release_presets out)
  presets_of(names packagePresets)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

function(build_depends out file)
  presets_of(known configurePresets)
  list(APPEND known all release ci)
  file(STRINGS "${file}" lines)
  set(packages "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(#|$)")
      continue()
    elseif(NOT line MATCHES "^[a-z0-9][a-z0-9+.-]+( +[a-z0-9]+)+$")
      stop("${file}: \"${line}\" is not a Debian package and the presets that need it")
    endif()
    separate_arguments(presets UNIX_COMMAND "${line}")
    list(POP_FRONT presets package)
    foreach(preset IN LISTS presets)
      if(NOT preset IN_LIST known)
        stop("${file}: ${package} is for \"${preset}\", which is no preset")
      endif()
    endforeach()
    foreach(preset IN LISTS presets)
      if(preset MATCHES "^(all|release)$" OR preset IN_LIST ARGN)
        list(APPEND packages ${package})
        break()
      endif()
    endforeach()
  endforeach()
  set(${out} "${packages}" PARENT_SCOPE)
endfunction()

function(not_installed out)
  find_program(DPKG_QUERY dpkg-query)
  if(NOT DPKG_QUERY)
    stop("dpkg-query was not found: what is installed is asked of dpkg, on Debian")
  endif()
  # One query for all: a package dpkg has never heard of is reported on
  # standard error and has no line.
  execute_process(COMMAND ${DPKG_QUERY} -W "-f=\${Package} \${Status}\n" ${ARGN}
                  OUTPUT_VARIABLE listed ERROR_QUIET)
  string(REPLACE "\n" ";" listed "${listed}")
  set(missing "")
  foreach(package IN LISTS ARGN)
    if(NOT "${package} install ok installed" IN_LIST listed AND NOT "${package} hold ok installed" IN_LIST listed)
      list(APPEND missing ${package})
    endif()
  endforeach()
  set(${out} "${missing}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT DEFINED PRESETS)
    release_presets(PRESETS)
  endif()
  presets_of(known configurePresets)
  foreach(preset IN LISTS PRESETS)
    if(NOT preset IN_LIST known AND NOT preset STREQUAL "ci")
      stop("PRESETS names \"${preset}\", which is no preset (cmake --list-presets) nor ci")
    endif()
  endforeach()
  build_depends(packages "${CMAKE_CURRENT_LIST_DIR}/build-depends" ${PRESETS})
  not_installed(missing ${packages})
  if(missing)
    list(JOIN missing " " missing)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "apt-get install -y --no-install-recommends ${missing}")
  endif()
endif()
