# parse_known_arguments' cases (cmake/arguments.cmake): a word that a
# function does not take, a keyword misspelt or an argument more than it
# takes, stops configuring, and the message names the word and the call.
# Guards against a case of the programs or the packages whose misspelt
# keyword is dropped, leaving it to test something else.

# configure <call>: the project ($SOURCE), configured afresh in tree/ with
# <call> the one row of a table of its own (TEST_EXTRA_CASES), linking
# dynamically, which spares the configure the check of a static link.
configure() {
  printf '%s\n' "$1" >cases.cmake
  "$CMAKE" -G "$GENERATOR" -S "$SOURCE" -B tree "-DTEST_EXTRA_CASES=$PWD/cases.cmake" -DLINK_STATICALLY=OFF \
    -DRELEASE_CHECKS=ON -DTEST_TOOLING=ON
}
keywords='ARGS, ENVIRONMENT, LAUNCHER, MISMATCH, REDIRECT, STATUS, STDERR, UNREAD, WINDOWS_STDERR, WINDOWS_UNREAD'

begin test_case_refuses_an_unknown_keyword
run 1 configure 'test_case(modsucc x "5" "6" STAUTS 1)'
stderr <<END
test_case(modsucc x): "STAUTS" is not one of its keywords ($keywords)
END

begin test_case_refuses_an_empty_argument_more
run 1 configure 'test_case(modsucc x "5" "6" "")'
stderr <<END
test_case(modsucc x): "" is not one of its keywords ($keywords)
END

begin test_program_dir_refuses_an_argument_more
run 1 configure 'test_program_dir(x revdigits z)'
stderr <<'END'
test_program_dir(x): "z" is one argument more than the 2 it takes
END

begin package_dates_refuses_an_unknown_keyword
run 1 configure 'package_dates(x package unpacked fixture EPOC 1)'
stderr <<'END'
package_dates(x): "EPOC" is not one of its keywords (EPOCH)
END

begin architecture_refuses_an_unknown_keyword
run 1 configure 'architecture(amd64 OPTINAL)'
stderr <<'END'
architecture(amd64): "OPTINAL" is not one of its keywords (OPTIONAL)
END

begin need_refuses_an_unknown_keyword
run 1 configure 'need(sh dash "to run" SETING LINT)'
stderr <<'END'
need(sh): "SETING" is not one of its keywords (SETTING)
END
