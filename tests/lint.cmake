# The lints' tests, in the lint tree (LINT, cmake/lint.cmake): included by
# tests/CMakeLists.txt, which labels its tests lint (labelled_include), the
# label the lint test preset runs.

# The lints' tests:
# clang-format on the C++ sources, shellcheck on the shell scripts and groff
# on the manual pages, each beside a case it must refuse, given the same
# command (refusals.cmake). The build itself runs clang-tidy and cppcheck on
# every source it compiles; their cases build, outside `all`, a source with a
# finding of one of them, the other turned off for it.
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
# The lints' own cases. clang-format's --Werror and
# shellcheck's status fail a finding by those tools' own rules; groff's
# warnings reach the test through manual_pages.cmake, and clang-tidy's and
# cppcheck's findings fail the build through CMake's <LANG>_CLANG_TIDY and
# <LANG>_CPPCHECK: those have cases.
# lint_copy(<copy> <test> <files> <text> <replacement>): in <copy>, the
# first of <files> with the first <text> in it replaced, in the case's
# folder under the file's own name, which the lints read.
function(lint_copy out test files text replacement)
  list(GET files 0 file)
  get_filename_component(name ${file} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/cases/${test}/${name})
  changed_copy(${copy} ${file} "${text}" "${replacement}" FIRST)
  set(${out} ${copy} PARENT_SCOPE)
endfunction()
# manual_pages: the first page with the first <text> in it replaced.
function(manual_pages_refuses test report text replacement)
  parse_known_arguments("manual_pages_refuses(${test})" 4 given "" "" "")
  lint_copy(copy ${test} "${pages}" "${text}" "${replacement}")
  refusal_test(${test} "" "${report}" ${page_check} -DPAGES=${copy} -P ${CMAKE_CURRENT_SOURCE_DIR}/manual_pages.cmake)
endfunction()
# clang_tidy, cppcheck: the build of the target lint_<lint>_case, which the
# build itself does not build, of the source <text> (@CASE@/finding.cpp),
# with the other lint turned off for it. They build in the one tree, so one
# at a time.
function(build_lint_refuses lint other test report text)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cases/${test})
  file(WRITE ${dir}/finding.cpp "${text}")
  add_executable(lint_${lint}_case EXCLUDE_FROM_ALL ${dir}/finding.cpp)
  set_target_properties(lint_${lint}_case PROPERTIES ${other} "")
  refusal_test(${test} "" "${report}" ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target lint_${lint}_case)
  set_tests_properties(${test} PROPERTIES RESOURCE_LOCK build-tree)
endfunction()
function(clang_tidy_refuses test report text)
  parse_known_arguments("clang_tidy_refuses(${test})" 3 given "" "" "")
  build_lint_refuses(clang_tidy CXX_CPPCHECK ${test} "${report}" "${text}")
endfunction()
function(cppcheck_refuses test report text)
  parse_known_arguments("cppcheck_refuses(${test})" 3 given "" "" "")
  build_lint_refuses(cppcheck CXX_CLANG_TIDY ${test} "${report}" "${text}")
endfunction()


# The lints, in the lint tree. manual_pages guards against a manual page the
# packages ship that groff renders with a warning: the first page with an .el
# that no .ie comes before, of which groff warns only with -ww. clang_tidy and
# cppcheck guard against a finding in the programs' sources that the lint
# build would pass: a source with a finding. cppcheck's is a style finding,
# which it fails only with --error-exitcode, and of which the compiler says
# nothing.
manual_pages_refuses(lint.manual_pages.refuses_a_warning "warning: unbalanced .el request\n"
  "\n.SH " "\n.el unbalanced\n.SH ")
# clang_tidy, cppcheck: a source with a finding. cppcheck's is a style
# finding, which it fails only with --error-exitcode, and of which the
# compiler says nothing.
clang_tidy_refuses(lint.clang_tidy.refuses_a_finding "@CASE@/finding.cpp:3:20: error: use nullptr [modernize-use-nullptr,-warnings-as-errors]\n"
  "int main()\n{\n    int *pointer = 0;\n    (void)pointer;\n}\n")
cppcheck_refuses(lint.cppcheck.refuses_a_finding "@CASE@/finding.cpp:3:9: style: Variable 'numbers' can be declared as const array [constVariable]\n"
  "int main()\n{\n    int numbers[2] = {0, 1};\n    return numbers[1];\n}\n")
