# The one case of a row of the program table with MISMATCH (test_case,
# tests/CMakeLists.txt), run by tests/cases.sh as
#   sh cases.sh mismatch.sh fails_saying_so <scratch folder>
# with the runner's settings in the environment (RUNNER, PROGRAM, CASE,
# ARGS, LAUNCHER, STATUS, REDIRECT, UNREAD) and the row's report in
# $CASE/report: the runner, on a case the program does not meet, must fail,
# and its report must hold the row's lines.

begin fails_saying_so
run 1 "$CMAKE" "-DPROGRAM=$PROGRAM" "-DCASE=$CASE" "-DARGS=$ARGS" "-DLAUNCHER=$LAUNCHER" "-DSTATUS=$STATUS" \
  "-DREDIRECT=$REDIRECT" "-DUNREAD=$UNREAD" -P "$RUNNER"
stderr <"$CASE/report"
