# Run by cpack on the staged files before it packs them (CPACK_PRE_BUILD_SCRIPTS).
# install() gives the files fixed modes, but the directories it makes get
# the builder's umask: each is made 0755 here, so that no package's bytes
# depend on the umask. Then every path is dated SOURCE_DATE_EPOCH, later or
# earlier than the clock (source-date-epoch.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/source-date-epoch.cmake)
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path IN LISTS staged)
  if(IS_DIRECTORY "${path}")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
date_tree("${CPACK_TEMPORARY_DIRECTORY}")
