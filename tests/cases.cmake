# The cases, one a line: program, behaviour, standard input, expected standard
# output, then what differs from a normal run (exit status 0, nothing on
# standard error): ARGS, STATUS, STDERR, REDIRECT. Inputs and outputs are
# CMake strings, so \n, \r and \t stand for line end, carriage return and tab.

#         program   behaviour                         stdin     stdout
test_case(revdigits writes_digits_lowest_place_first  ""        " 4 3 2")
test_case(revdigits ignores_arguments                 ""        " 4 3 2"  ARGS 5 -x --help)
test_case(revdigits ignores_standard_input            "987\n"   " 4 3 2")
