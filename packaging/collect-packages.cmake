# collect_packages(<project> <into> <build tree>...): copies into <into> the
# packages that each build tree lists in its packages.txt (written when it
# was configured, package.cmake). A package made, a file <project>-* or
# <project>_* in a tree, that no tree lists, or that two trees made, stops
# the release. Called by release.cmake; packaging/checks/collect_packages.cmake
# calls it for its own cases.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/errors.cmake)
function(collect_packages project into)
  set(collected "")
  set(unexpected "")
  foreach(build IN LISTS ARGN)
    file(STRINGS "${build}/packages.txt" listed)
    file(GLOB made LIST_DIRECTORIES false RELATIVE "${build}" "${build}/${project}[-_]*")
    foreach(name IN LISTS made)
      if(name IN_LIST listed AND NOT name IN_LIST collected)
        file(COPY "${build}/${name}" DESTINATION "${into}")
        list(APPEND collected ${name})
      else()
        list(APPEND unexpected "${build}/${name}")
      endif()
    endforeach()
  endforeach()
  if(unexpected)
    list(JOIN unexpected "\n  " unexpected)
    stop("Made, but not in a build tree's packages.txt (or made twice):\n  ${unexpected}")
  endif()
endfunction()
