# Builds with clang++ and LLVM's libc++ in place of g++ and libstdc++ (Debian
# packages clang, libc++-dev and libc++abi-dev), for the libcxx preset.
include(${CMAKE_CURRENT_LIST_DIR}/errors.cmake)
set(libcxx_packages "clang libc++-dev libc++abi-dev")

find_program(libcxx_compiler clang++)
if(NOT libcxx_compiler)
  stop("clang++ was not found: install it (on Debian: apt-get install ${libcxx_packages})")
endif()
set(CMAKE_CXX_COMPILER ${libcxx_compiler})
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -stdlib=libc++)
# The programs are stripped by binutils' strip: LLVM 14's llvm-strip, which
# CMake would take for clang++, refuses a program that binutils' ld (clang++'s
# linker here) linked statically: "Link field value ... in section .rela.plt
# is not a symbol table".
find_program(CMAKE_STRIP strip)

# Where clang++ is installed but libc++ is not, CMake's own check of the
# compiler would stop with a link error that names no package. This check is
# made once, at the top: the projects CMake makes to check the compiler read
# this file too.
get_property(libcxx_in_a_check GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT libcxx_in_a_check)
  set(libcxx_check ${CMAKE_BINARY_DIR}/CMakeFiles/libcxx-check)
  file(WRITE ${libcxx_check}.cpp "#include <iostream>\nint main() { std::cout << 1; }\n")
  execute_process(COMMAND ${libcxx_compiler} -stdlib=libc++ -o ${libcxx_check} ${libcxx_check}.cpp
                  RESULT_VARIABLE libcxx_status OUTPUT_VARIABLE libcxx_output ERROR_VARIABLE libcxx_output)
  if(NOT libcxx_status EQUAL 0)
    stop("${libcxx_compiler} cannot build a program with libc++: "
         "install it (on Debian: apt-get install ${libcxx_packages})\n${libcxx_output}")
  endif()
endif()
