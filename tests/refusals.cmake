# The table of what each of the suite's checkers must refuse: each refuses
# call is one case, refuses(<test> <checker> <report> [<input>...]), defined
# in tests/CMakeLists.txt. The test <test> hands the checker the input and
# passes only when the checker fails and what it prints holds <report>, a
# few whole lines of it. Each checker's function there, checker_<checker>,
# says what its input is and how it is made; a checker a tree does not have
# makes no test there. @CASE@, in the report and the input, is the test's own
# folder.

# The copyright check: the copyright file with <text> replaced.
#        test                                          checker    report                                            text                replacement
refuses(copyright_check.refuses_a_licence_word_changed copyright  "the copyright file's licence is not LICENSE's"   "WITHOUT WARRANTY"  "WITH WARRANTY")
refuses(copyright_check.refuses_other_holders          copyright  "copyright holders: LICENSE says"                 "\nCopyright: "     "\nCopyright: 2025 Someone Else, ")
