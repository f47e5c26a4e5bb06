# The lints' own cases, in the lint tree: each hands a lint what it must
# find, and the lint's test or the build must fail, naming the finding.
# clang-format's --Werror and shellcheck's status fail a finding by those
# tools' own rules; groff's warnings reach lint.manual_pages through
# tests/manual_pages.cmake ($PAGE_CHECK, with $GROFF), and clang-tidy's and
# cppcheck's findings fail the build through CMake's <LANG>_CLANG_TIDY and
# <LANG>_CPPCHECK (cmake/lint.cmake): those have cases. They guard against
# a finding in the programs' sources, or a manual page the packages ship,
# that the lint build would pass.

# build <lint>: the target lint_<lint>_case of the lint tree ($TREE), which
# the build itself does not build, of ./finding.cpp, with the other lint
# turned off for it (tests/lint.cmake).
build() { "$CMAKE" --build "$TREE" --target "lint_$1_case"; }

# The first manual page ($PAGE) with an .el that no .ie comes before, put
# before its first .SH, of which groff warns only with -ww.
begin manual_pages.refuses_a_warning
change 'awk "/^\.SH / && ++n == 1 { print \".el unbalanced\" } { print }" "$PAGE" >"${PAGE##*/}"'
run 1 "$CMAKE" "-DGROFF=$GROFF" "-DPAGES=$PWD/${PAGE##*/}" -P "$PAGE_CHECK"
stderr <<END
troff: $PWD/${PAGE##*/}:$(grep -n -m 1 '^\.SH ' "$PAGE" | cut -d: -f1): warning: unbalanced .el request
END

begin clang_tidy.refuses_a_finding
input finding.cpp <<'END'
int main()
{
    int *pointer = 0;
    (void)pointer;
}
END
run 2 build clang_tidy
stderr <<END
$PWD/finding.cpp:3:20: error: use nullptr [modernize-use-nullptr,-warnings-as-errors]
END

# A style finding, which cppcheck fails only with --error-exitcode, and of
# which the compiler says nothing.
begin cppcheck.refuses_a_finding
input finding.cpp <<'END'
int main()
{
    int numbers[2] = {0, 1};
    return numbers[1];
}
END
run 2 build cppcheck
stderr <<END
$PWD/finding.cpp:3:9: style: Variable 'numbers' can be declared as const array [constVariable]
END
