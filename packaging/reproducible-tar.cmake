# reproducible_tar_gz(<archive> <folder> <entry>): <folder>/<entry> as a
# .tar.gz whose bytes depend on the files alone: names sorted, owned by 0:0,
# dated SOURCE_DATE_EPOCH, 0755 for folders and executable files and 0644 for
# the rest, and gzip keeping no name or time. It needs GNU tar, for --sort.
# Included by normalise.cmake (the .tar.gz packages) and release.cmake (the
# source tarball).
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/stop.cmake)
function(reproducible_tar_gz archive folder entry)
  execute_process(COMMAND tar --version OUTPUT_VARIABLE version RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT version MATCHES "^tar \\(GNU tar\\)")
    stop("GNU tar is needed to sort ${archive}; this tar says: ${version}")
  endif()
  execute_process(COMMAND tar --create --file=- --format=gnu --sort=name --owner=0 --group=0
                              --numeric-owner --mtime=@$ENV{SOURCE_DATE_EPOCH} --mode=u=rwX,go=rX
                              --directory=${folder} ${entry}
                  COMMAND gzip -9n
                  OUTPUT_FILE "${archive}" RESULTS_VARIABLE statuses)
  if(NOT statuses STREQUAL "0;0")
    file(REMOVE "${archive}")
    stop("writing ${archive} failed: tar and gzip gave ${statuses}")
  endif()
endfunction()
