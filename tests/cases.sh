# Runs one case of a checker's script of cases, as git's t/ and coreutils'
# tests do:
#   sh cases.sh <script> <case> <scratch folder>
# (a test case_script, tests/CMakeLists.txt, makes of each case).
#
# The script is read in <scratch folder>, made afresh, with CMAKE and the
# test's values in the environment. A case is the lines from `begin <case>`
# to the next begin; only the asked-for case's lines act:
#   input <file> <<'END'   its here-text is <file>
#   change '<sh>'          the one-line change that makes the input
#   run <status> <command>...
#                          runs the command, which must exit with <status>
#   stdout <<'END'         the here-text is whole lines, in order and one
#   stderr <<'END'         after the other, that the last run wrote there
# A here-text whose END is quoted is taken as it stands; unquoted (<<END),
# $VALUE and $(...) in it are the test's values, the way to write a path or
# a date the test is given. The shell expands it as it reads the script, in
# every case, so its $(...) reads no file a case makes. A file a here-text
# cannot hold (no last line end, a CR) is made by change with printf. Never
# pipe into run, stdout or stderr: in a pipe they run in a subshell; a
# failure there still fails the case, and a run there does not count. An
# empty here-text is never held.
# The case fails on the first of these that does not hold, when it has no
# run, and when the script lacks it.
set -u
script=$1 wanted=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 2
work=$PWD
acting=false found=false ran=false

fail() {
  printf '%s: %s\n' "$wanted" "$*" >&2
  for stream in stdout stderr; do
    [ ! -f "$work/$stream" ] || { printf 'got on %s:\n' "$stream"; cat "$work/$stream"; } >&2
  done
  : >"$work/failed"
  exit 1
}
# The asked-for case is read under set -eu: a $VALUE in its here-texts that
# the test is not given fails it, where dash would only skip the command it
# belongs to, and with it the check. The other cases are read without, for
# the values they are given are not this test's.
begin() {
  acting=false
  set +eu
  if [ "$1" = "$wanted" ]; then acting=true found=true; set -eu; fi
}
input() { if $acting; then cat >"$1"; else cat >/dev/null; fi; }
change() { ! $acting || eval "$1" || fail "the change failed: $1"; }
run() {
  $acting || return 0
  want=$1 && shift
  ran=true status=0
  "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
  [ "$status" = "$want" ] || fail "exit status: expected $want, got $status"
}
# holds <stream>: the here-text's lines are a run of whole lines of <stream>.
holds() {
  cat >"$work/expected"
  [ -f "$work/$1" ] || fail "$1: expected before any run"
  awk 'NR == FNR { want[n++] = $0; next }
       { got[m++] = $0 }
       END { for (i = 0; i + n <= m; i++) {
               for (j = 0; j < n && got[i + j] == want[j]; j++) ;
               if (j == n && n > 0) exit 0
             }
             exit 1 }' "$work/expected" "$work/$1" ||
    fail "$1: expected these whole lines, in order:
$(cat "$work/expected")"
}
stdout() { if $acting; then holds stdout; else cat >/dev/null; fi; }
stderr() { if $acting; then holds stderr; else cat >/dev/null; fi; }

. "$script"
[ ! -e "$work/failed" ] || exit 1
$found || fail "$script has no case $wanted"
$ran || fail "the case runs nothing: it has no run"
