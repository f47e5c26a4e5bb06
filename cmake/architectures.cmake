# The Linux architectures the project builds for, one a line: Debian's name
# (DEBIAN_ARCH, and the .deb's and .tar.gz's), the GNU triplet (Debian's
# cross compiler is g++-<triplet>), qemu-user's name, and RPM's name (the
# .rpm's). Read by cmake/linux-cross.cmake and packaging/package.cmake; the
# release takes the packages' names from the build trees. A new architecture
# is a line here and its presets in CMakePresets.json.
set(architectures
  # Debian  GNU triplet          qemu     RPM
  "amd64    x86_64-linux-gnu     x86_64   x86_64"
  "arm64    aarch64-linux-gnu    aarch64  aarch64"
  "armhf    arm-linux-gnueabihf  arm      armv7hl"
  "i386     i686-linux-gnu       i386     i686"
  "s390x    s390x-linux-gnu      s390x    s390x")

include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)

# architecture(<Debian name> [OPTIONAL]): sets arch_triplet, arch_qemu and
# arch_rpm in the caller's scope. A name not in the table stops with the
# names it knows or, OPTIONAL (a host found, not named), leaves them empty.
function(architecture name)
  parse_known_arguments("architecture(${name})" 1 given OPTIONAL "" "")
  set(arch_triplet "" PARENT_SCOPE)
  set(arch_qemu "" PARENT_SCOPE)
  set(arch_rpm "" PARENT_SCOPE)
  set(known "")
  foreach(line IN LISTS architectures)
    string(REGEX REPLACE " +" ";" fields "${line}")
    list(GET fields 0 debian)
    list(APPEND known ${debian})
    if(debian STREQUAL name)
      list(GET fields 1 arch_triplet)
      list(GET fields 2 arch_qemu)
      list(GET fields 3 arch_rpm)
      set(arch_triplet ${arch_triplet} PARENT_SCOPE)
      set(arch_qemu ${arch_qemu} PARENT_SCOPE)
      set(arch_rpm ${arch_rpm} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  if(given_OPTIONAL)
    return()
  endif()
  list(JOIN known ", " known)
  stop("architecture \"${name}\" is not in cmake/architectures.cmake, "
       "which knows ${known}")
endfunction()
