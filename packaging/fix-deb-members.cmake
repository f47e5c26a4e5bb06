# Run by cpack on each package it has made, before it writes the checksum
# (CPACK_POST_BUILD_SCRIPTS). A .deb is an ar archive of three members, and
# CPack gives each the mode of the file it wrote, so the builder's umask.
# The .deb is written again with ar's deterministic mode (D): every member
# 0644, owned by 0:0, dated 0; their contents are left as they are.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    set(members ${package}.members)
    file(REMOVE_RECURSE ${members})
    file(MAKE_DIRECTORY ${members})
    execute_process(COMMAND ${CPACK_AR} x ${package} WORKING_DIRECTORY ${members}
                    RESULT_VARIABLE status)
    if(status EQUAL 0)
      file(REMOVE ${package})
      execute_process(COMMAND ${CPACK_AR} rcSD ${package} debian-binary control.tar.gz data.tar.gz
                      WORKING_DIRECTORY ${members} RESULT_VARIABLE status)
    endif()
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${CPACK_AR} could not write ${package} again: ${status}")
    endif()
    file(REMOVE_RECURSE ${members})
  endif()
endforeach()
