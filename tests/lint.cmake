# The lints' tests, in the lint tree (LINT, cmake/lint.cmake), labelled lint:
# clang-format on the C++ sources, shellcheck on the shell scripts and groff
# on the manual pages; the build itself runs clang-tidy and cppcheck. Their
# cases are at the end.

# shell_scripts(<out> <folder>...): each file in the folders, at any depth,
# whose first line runs sh or bash. A tree without git (the source tarball)
# has them too.
function(shell_scripts out)
  set(found "")
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*)
    foreach(file IN LISTS files)
      file(READ ${file} head LIMIT 256)
      if(head MATCHES "^#![^\n]*[/ ](ba)?sh(\n|$)")
        list(APPEND found ${file})
      endif()
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
if(LINT)
  # The C++ sources: those of every target in the project's folders.
  function(sources_of out dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    set(found "")
    foreach(target IN LISTS targets)
      get_target_property(sources ${target} SOURCES)
      foreach(source IN LISTS sources)
        if(source MATCHES "\\.(cpp|hpp|h)$")
          cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
          list(APPEND found ${source})
        endif()
      endforeach()
    endforeach()
    foreach(folder IN LISTS folders)
      sources_of(more ${folder})
      list(APPEND found ${more})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
  endfunction()
  sources_of(lint_sources ${PROJECT_SOURCE_DIR})
  list(REMOVE_DUPLICATES lint_sources)
  set(format_check ${clang_format_PROGRAM} --style=file:${PROJECT_SOURCE_DIR}/.clang-format --dry-run --Werror)
  add_test(NAME lint.clang_format COMMAND ${format_check} ${lint_sources})

  # The folders that hold the project's shell scripts: CI's, its scenarios' and the benchmark's.
  shell_scripts(scripts ${PROJECT_SOURCE_DIR}/.ci ${PROJECT_SOURCE_DIR}/tests/system ${PROJECT_SOURCE_DIR}/bench)
  if(NOT scripts)
    stop("no shell script found in .ci/, tests/system/ or bench/ for lint.shellcheck")
  endif()
  set(shell_check ${shellcheck_PROGRAM})
  add_test(NAME lint.shellcheck COMMAND ${shell_check} ${scripts})

  # The manual pages as configured (packaging/package.cmake).
  file(GLOB templates ${PROJECT_SOURCE_DIR}/man/*.in)
  set(pages "")
  foreach(template IN LISTS templates)
    get_filename_component(name ${template} NAME_WLE)
    list(APPEND pages ${CMAKE_BINARY_DIR}/man/${name})
  endforeach()
  set(page_check ${CMAKE_COMMAND} -DGROFF=${groff_PROGRAM})
  string(REPLACE ";" "\\;" listed "${pages}")
  add_test(NAME lint.manual_pages
           COMMAND ${page_check} -DPAGES=${listed} -P ${CMAKE_CURRENT_SOURCE_DIR}/manual_pages.cmake)
endif()
# The lints' own cases (cmake/lint.cases.sh). clang-tidy's and cppcheck's
# build the target lint_<lint>_case, outside `all`, of the source the case
# writes in its folder, with the other lint turned off for it; they build in
# the one tree, so one at a time.
foreach(lint clang_tidy cppcheck)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/cases/lint.${lint}.refuses_a_finding/finding.cpp)
  set_source_files_properties(${source} PROPERTIES GENERATED ON)
  add_executable(lint_${lint}_case EXCLUDE_FROM_ALL ${source})
endforeach()
set_target_properties(lint_clang_tidy_case PROPERTIES CXX_CPPCHECK "")
set_target_properties(lint_cppcheck_case PROPERTIES CXX_CLANG_TIDY "")
list(GET pages 0 page)
case_script(${PROJECT_SOURCE_DIR}/cmake/lint.cases.sh RESOURCE_LOCK build-tree TREE=${CMAKE_BINARY_DIR}
            GROFF=${groff_PROGRAM} PAGE=${page} PAGE_CHECK=${CMAKE_CURRENT_SOURCE_DIR}/manual_pages.cmake
            WHERE manual_pages clang_tidy cppcheck)
