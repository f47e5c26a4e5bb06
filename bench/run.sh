#!/usr/bin/env bash
# What a run of each program costs beside /bin/true: mean wall time from
# hyperfine and instructions executed from callgrind (the same count every
# run, however busy the machine). /bin/true is the usual dynamically linked
# program, the yardstick a user knows, not the cheapest process there is.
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
cd "$build"

input=$(mktemp)
csv=$(mktemp)
trap 'rm -f "$input" "$csv"' EXIT
printf '12\n' >"$input"

# A process's start-up reads its environment, so what it costs grows with the
# caller's: every command measured runs in the same empty one, from the build
# directory, so that any shell gets the same counts.
measured() { env -i "$@"; }

# instructions <stdin file> <command...>
instructions() {
    measured valgrind --tool=callgrind --callgrind-out-file=/dev/null "${@:2}" <"$1" 2>&1 >/dev/null |
        awk '/Collected :/ { print $NF }'
}

# hyperfine 1.15 runs each command with standard input on /dev/null, so the
# table's modsucc row reads an empty input for both figures.
measured "$(command -v hyperfine)" -N --warmup 300 --runs 3000 --export-csv "$csv" \
    ./revdigits ./modsucc /bin/true

true_mean=$(awk -F, '$1 == "/bin/true" { print $2 }' "$csv")
true_ins=$(instructions /dev/null /bin/true)

echo
echo "| program | mean wall time | × /bin/true | instructions | × /bin/true |"
echo "|---|---|---|---|---|"
row() { # row <name> <hyperfine command> <instructions>
    awk -F, -v n="$1" -v c="$2" -v i="$3" -v tm="$true_mean" -v ti="$true_ins" '$1 == c {
        printf "| %s | %.3f ms | %.2f | %d | %.2f |\n", n, $2 * 1000, $2 / tm, i, i / ti }' "$csv"
}
row revdigits ./revdigits "$(instructions /dev/null ./revdigits)"
row 'modsucc (empty stdin)' ./modsucc "$(instructions /dev/null ./modsucc)"
row /bin/true /bin/true "$true_ins"
echo
echo "modsucc with 12 on standard input: $(instructions "$input" ./modsucc) instructions"
