#!/usr/bin/env bash
# What a run of each program costs beside /bin/true, the cheapest process
# there is: mean wall time from hyperfine and instructions executed from
# callgrind (the same count every run, however busy the machine).
#
#   bench/run.sh [build directory, default build]
#
# A benchmark, not a test: it prints numbers and judges none of them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

for tool in hyperfine valgrind; do
    if ! command -v "$tool" >/dev/null; then
        apt-get update -q && apt-get install -y -q --no-install-recommends "$tool"
    fi
done
cmake -S . -B "$build" >/dev/null
cmake --build "$build" >/dev/null

input=$(mktemp)
csv=$(mktemp)
trap 'rm -f "$input" "$csv"' EXIT
printf '12\n' >"$input"

# instructions <stdin file> <command...>
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "${@:2}" <"$1" 2>&1 >/dev/null |
        awk '/Collected :/ { print $NF }'
}

# hyperfine 1.15 runs each command with standard input on /dev/null, so
# modsucc reads an empty input there; callgrind below shows what a number on
# standard input adds.
hyperfine -N --warmup 300 --runs 3000 --export-csv "$csv" \
    "$build/revdigits" "$build/modsucc" /bin/true

true_mean=$(awk -F, '$1 == "/bin/true" { print $2 }' "$csv")
true_ins=$(instructions /dev/null /bin/true)

echo
echo "| program | mean wall time | × /bin/true | instructions | × /bin/true |"
echo "|---|---|---|---|---|"
row() { # row <name> <hyperfine command> <instructions>
    awk -F, -v n="$1" -v c="$2" -v i="$3" -v tm="$true_mean" -v ti="$true_ins" '$1 == c {
        printf "| %s | %.3f ms | %.2f | %d | %.2f |\n", n, $2 * 1000, $2 / tm, i, i / ti }' "$csv"
}
row revdigits "$build/revdigits" "$(instructions /dev/null "$build/revdigits")"
row 'modsucc (12 on stdin)' "$build/modsucc" "$(instructions "$input" "$build/modsucc")"
row /bin/true /bin/true "$true_ins"
echo
echo "modsucc with empty standard input, as hyperfine runs it: $(instructions /dev/null "$build/modsucc") instructions"
