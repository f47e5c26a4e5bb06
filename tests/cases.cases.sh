# The runner's own cases (tests/cases.sh, $RUNNER): each runs the runner on
# a small script, script.sh, whose case x expects what its command does or
# does not do. Guards against a runner that passes a checker which does not
# do what its case says: a wrong refusal or none, wrong lines, lines apart
# or a part of one, a case that runs nothing or is not there. The inner
# script's begin is indented, so that it is no case of this one.

begin passes_a_failure_saying_so
input script.sh <<'END'
  begin x
run 1 sh -c 'printf "one\ntwo\n" >&2; exit 1'
stderr <<'LINES'
one
two
LINES
END
run 0 sh "$RUNNER" "$PWD/script.sh" x work

begin reports_a_check_that_passes
input script.sh <<'END'
  begin x
run 1 printf 'CHANGELOG.md:4: white space at the end of the line\n'
END
run 1 sh "$RUNNER" "$PWD/script.sh" x work
stderr <<'END'
x: exit status: expected 1, got 0
END

begin reports_a_failure_saying_otherwise
input script.sh <<'END'
  begin x
run 1 sh -c 'echo "CHANGELOG.md:4: white space at the end of the line" >&2; exit 1'
stderr <<'LINES'
CHANGELOG.md:3: a tab: indent with spaces
LINES
END
run 1 sh "$RUNNER" "$PWD/script.sh" x work
stderr <<'END'
x: stderr: expected these whole lines, in order:
CHANGELOG.md:3: a tab: indent with spaces
got on stdout:
got on stderr:
CHANGELOG.md:4: white space at the end of the line
END

begin reports_wrong_lines
input script.sh <<'END'
  begin x
run 0 printf -- '--- rpm\n- first\n--- facts\n'
stdout <<'LINES'
--- rpm
- second
--- facts
LINES
END
run 1 sh "$RUNNER" "$PWD/script.sh" x work
stderr <<'END'
x: stdout: expected these whole lines, in order:
--- rpm
- second
--- facts
got on stdout:
--- rpm
- first
--- facts
END

# The facts a build takes, one line wrong: the epoch of the day after.
begin reports_wrong_facts
input script.sh <<'END'
  begin x
run 0 printf 'set(release_version 1.0.0)\nset(release_date 2024-02-29)\nset(release_epoch 1709164800)\n'
stdout <<'LINES'
set(release_version 1.0.0)
set(release_date 2024-02-29)
set(release_epoch 1709251200)
LINES
END
run 1 sh "$RUNNER" "$PWD/script.sh" x work
stderr <<'END'
x: stdout: expected these whole lines, in order:
set(release_version 1.0.0)
set(release_date 2024-02-29)
set(release_epoch 1709251200)
got on stdout:
set(release_version 1.0.0)
set(release_date 2024-02-29)
set(release_epoch 1709164800)
END

# Lines that stand in the output, but not one after the other, or a part of
# a line, or the first of them alone, are not what the case expects.
begin reports_lines_apart
input script.sh <<'END'
  begin x
run 1 sh -c 'printf "one\nthree\ntwo\n" >&2; exit 1'
stderr <<'LINES'
one
two
LINES
END
run 1 sh "$RUNNER" "$PWD/script.sh" x work
stderr <<'END'
x: stderr: expected these whole lines, in order:
one
two
END

begin reports_a_part_of_a_line
input script.sh <<'END'
  begin x
run 0 printf 'set(release_epoch 1709164800)\nset(release_date 2024-02-29)\n'
stdout <<'LINES'
set(release_epoch 1709164800)
set(release_date 2024-02-2
LINES
END
run 1 sh "$RUNNER" "$PWD/script.sh" x work
stderr <<'END'
x: stdout: expected these whole lines, in order:
set(release_epoch 1709164800)
set(release_date 2024-02-2
END

begin reports_only_the_first_line
input script.sh <<'END'
  begin x
run 1 sh -c 'echo one >&2; exit 1'
stderr <<'LINES'
one
two
LINES
END
run 1 sh "$RUNNER" "$PWD/script.sh" x work
stderr <<'END'
x: stderr: expected these whole lines, in order:
one
two
got on stdout:
got on stderr:
one
END

begin reports_a_case_the_script_lacks
input script.sh <<'END'
  begin y
run 0 true
END
run 1 sh "$RUNNER" "$PWD/script.sh" x work
stderr <<END
x: $PWD/script.sh has no case x
END

# A case with its input, but no run, would pass having tested nothing; and
# lines expected before any run are of no run.
begin reports_a_case_with_no_run
input script.sh <<'END'
  begin x
input CHANGELOG.md <<'TEXT'
- two
TEXT
END
run 1 sh "$RUNNER" "$PWD/script.sh" x work
stderr <<'END'
x: the case runs nothing: it has no run
END

begin reports_lines_expected_before_a_run
input script.sh <<'END'
  begin x
stderr <<'LINES'
CHANGELOG.md:1: white space at the end of the line
LINES
run 0 true
END
run 1 sh "$RUNNER" "$PWD/script.sh" x work
stderr <<'END'
x: stderr: expected before any run
END

# A run, or a check of its lines, in a pipe is in a subshell: its failure
# fails the case all the same, and a run there is no run of the case.
begin reports_a_failure_in_a_pipe
input script.sh <<'END'
  begin x
run 0 true
printf 'one\n' | stdout <<'LINES'
two
LINES
END
run 1 sh "$RUNNER" "$PWD/script.sh" x work
stderr <<'END'
x: stdout: expected these whole lines, in order:
two
END

begin reports_a_run_in_a_pipe
input script.sh <<'END'
  begin x
printf 'one\n' | run 0 cat
END
run 1 sh "$RUNNER" "$PWD/script.sh" x work
stderr <<'END'
x: the case runs nothing: it has no run
END

# A value the case is not given, in its own here-text: the case fails, not
# the check skipped. In another case's, it does not matter: that case's
# values are its own test's.
begin reports_a_value_the_case_is_not_given
input script.sh <<'END'
  begin x
run 0 printf 'dated 1\n'
stdout <<LINES
dated $UNGIVEN
LINES
END
run 2 sh "$RUNNER" "$PWD/script.sh" x work
stderr <<END
$RUNNER: 3: $PWD/script.sh: UNGIVEN: parameter not set
END

begin passes_beside_a_case_of_values_it_is_not_given
input script.sh <<'END'
  begin y
run 0 printf 'dated 1\n'
stdout <<LINES
dated $UNGIVEN
LINES
  begin x
run 0 printf 'dated 1\n'
stdout <<'LINES'
dated 1
LINES
END
run 0 sh "$RUNNER" "$PWD/script.sh" x work
