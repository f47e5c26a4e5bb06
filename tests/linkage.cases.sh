# The link check's cases (tests/linkage.cmake, $CHECKER, with $FORMAT elf
# or pe and $TOOL, readelf or objdump): a program it is told is linked
# statically or not, which is not. Guards against a program linked otherwise
# than the package says: a "static" program that needs the system's
# libraries at run time. The programs: the stand-in linked as the programs
# are ($STAND_IN), a copy of it linked dynamically ($DYNAMIC) and, in a
# static Windows build, one that imports only libgcc's DLL ($SHARED_LIBGCC);
# static.<case> runs in a static build, windows_static.<case> in a static
# Windows build.

# check <program> <static>: the check of <program>, told it should be linked
# statically (ON) or not.
check() { "$CMAKE" "-DPROGRAM=$1" "-DLINK_STATICALLY=$2" "-DFORMAT=$FORMAT" "-DTOOL=$TOOL" -P "$CHECKER"; }
# loaded <program>: the line of its headers that names what is loaded with
# it: its program interpreter, or its first DLL of the MinGW runtime.
loaded() {
  if [ "$FORMAT" = elf ]; then
    headers=$("$TOOL" --program-headers --wide "$1") &&
      printf '%s\n' "$headers" | sed -n 's/.*\[\(Requesting program interpreter: [^]]*\)\]$/\1/p'
  else
    headers=$("$TOOL" --private-headers "$1") &&
      printf '%s\n' "$headers" | sed -n 's/^[[:space:]]*\(DLL Name: lib\(stdc++\|gcc\|winpthread\).*\)/\1/p' | sed -n 1p
  fi
}

begin static.refuses_static_as_dynamic
run 1 check "$STAND_IN" OFF
stderr <<END
$STAND_IN should be linked dynamically, but its headers name no loader or runtime DLL:
END

# TEST_PROGRAM_DIR names a folder where revdigits is the dynamic stand-in:
# the check reads that copy, not the program built.
begin static.checks_the_copy_in_TEST_PROGRAM_DIR
run 1 env "TEST_PROGRAM_DIR=$DYNAMIC_PROGRAMS" "$CMAKE" "-DPROGRAM=$REVDIGITS" -DLINK_STATICALLY=ON "-DFORMAT=$FORMAT" \
  "-DTOOL=$TOOL" -P "$CHECKER"
stderr <<END
$DYNAMIC_PROGRAMS/revdigits$SUFFIX should be linked statically, but its headers say: $(loaded "$DYNAMIC")
END

# Each DLL of the MinGW runtime makes a program dynamic, not libstdc++'s
# alone: this copy links libstdc++ in and imports only libgcc's DLL.
begin windows_static.refuses_a_shared_libgcc_as_static
run 1 check "$SHARED_LIBGCC" ON
stderr <<END
$SHARED_LIBGCC should be linked statically, but its headers say: DLL Name: libgcc_s_seh-1.dll
END

begin refuses_dynamic_as_static
run 1 check "$DYNAMIC" ON
stderr <<END
$DYNAMIC should be linked statically, but its headers say: $(loaded "$DYNAMIC")
END

# A shell script, which no header reader takes for a program.
begin refuses_a_script
change 'printf "#!/bin/sh\nprintf \" 4 3 2\"\n" >script'
run 1 check "$PWD/script" ON
stderr <<END
$TOOL could not read $PWD/script (status 1):
END
