#!/usr/bin/env bash
# What a run of each program costs beside two yardsticks: mean wall time
# from hyperfine and instructions executed from callgrind (the same count
# every run, however busy the machine). /bin/true is the usual dynamically
# linked program, the one a user knows; bench/floor.c, a static C program
# that writes the same six bytes as revdigits, is the floor, so that the row
# against it shows what C++ itself adds to start-up.
#
#   bench/run.sh [build directory, default build]
#
# A benchmark, not a test: it prints numbers and judges none of them. It
# installs nothing; a tool that is missing is named, and it stops.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

missing=()
for tool in hyperfine valgrind cc cmake; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
    echo "bench/run.sh needs ${missing[*]} (on Debian: apt-get install hyperfine valgrind gcc cmake)" >&2
    exit 1
fi
cmake -S . -B "$build" >/dev/null
cmake --build "$build" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -static -o "$work/floor" bench/floor.c
input=$work/input
csv=$work/hyperfine.csv
printf '12\n' >"$input"
cd "$build"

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
    ./revdigits ./modsucc "$work/floor" /bin/true

mean() { awk -F, -v c="$1" '$1 == c { print $2 }' "$csv"; }
true_mean=$(mean /bin/true)
true_ins=$(instructions /dev/null /bin/true)
floor_mean=$(mean "$work/floor")
floor_ins=$(instructions /dev/null "$work/floor")

echo
echo "| program | mean wall time | × floor | × /bin/true | instructions | × floor | × /bin/true |"
echo "|---|---|---|---|---|---|---|"
row() { # row <name> <hyperfine command> <instructions>
    awk -F, -v n="$1" -v c="$2" -v i="$3" -v tm="$true_mean" -v ti="$true_ins" \
        -v fm="$floor_mean" -v fi="$floor_ins" '$1 == c {
        printf "| %s | %.3f ms | %.2f | %.2f | %d | %.2f | %.2f |\n",
            n, $2 * 1000, $2 / fm, $2 / tm, i, i / fi, i / ti }' "$csv"
}
row revdigits ./revdigits "$(instructions /dev/null ./revdigits)"
row 'modsucc (empty stdin)' ./modsucc "$(instructions /dev/null ./modsucc)"
row 'floor (static C, same six bytes)' "$work/floor" "$floor_ins"
row /bin/true /bin/true "$true_ins"
echo
echo "modsucc with 12 on standard input: $(instructions "$input" ./modsucc) instructions"
