# The one reader of packaging/build-depends, included by release.cmake and
# packaging/checks/build_depends.cmake. Run as a script, it prints the one
# apt-get line that installs what this machine lacks of the packages the
# presets named need (without PRESETS, a release's), or nothing; "ci" names
# what CI's scenarios run besides (tests/system/):
#
#   cmake [-DPRESETS=<preset>[;<preset>...]] -P packaging/build-depends.cmake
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

# release_presets(<out>): the release targets, the package presets of
# CMakePresets.json, in its order.
function(release_presets out)
  presets_of(names packagePresets)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# build_depends(<out> <file> <preset>...): the packages that <file> gives for
# any of the presets, for "all" and for "release", in its order. A line that
# is not "<package> <preset, all, release or ci>...", or names a preset
# CMakePresets.json does not have, stops.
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

# not_installed(<out> <package>...): those that dpkg's Status does not say
# "install ok installed" (or "hold ok installed"): one removed but for its
# configuration, half installed or never heard of is missing.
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
