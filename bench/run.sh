#!/usr/bin/env bash
# What a run of each program costs, linked statically (the default) and
# dynamically, beside two yardsticks: mean wall time from hyperfine,
# instructions executed from callgrind (the same count every run, however
# busy the machine), and the size of each program as installed (stripped).
# /bin/true is the usual dynamically linked program, the one a user knows;
# bench/floor.c, a static C program that writes the same six bytes as
# revdigits, is the floor, so that the rows against it show what C++ itself
# adds to start-up.
#
#   bench/run.sh
#
# Both builds are made in a temporary folder, removed at the end, so that the
# README's build/ is left as it was, tests and all. The table it prints is the
# one HACKING.md shows. A benchmark, not a test: it prints numbers and judges
# none of them. It installs nothing; a tool that is missing is named,
# and it stops.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for tool in hyperfine valgrind cc cmake; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
    echo "bench/run.sh needs ${missing[*]} (on Debian: apt-get install hyperfine valgrind gcc cmake)" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# build <directory> <install directory> <cmake option>: the programs, and an
# installed copy of them as a package holds them.
build() {
    cmake -S . -B "$1" -DBUILD_TESTING=OFF "$3" >/dev/null
    cmake --build "$1" >/dev/null
    cmake --install "$1" --strip --prefix "$2" >/dev/null
}
build "$work/build-static" "$work/static" -DLINK_STATICALLY=ON
build "$work/build-dynamic" "$work/dynamic" -DLINK_STATICALLY=OFF
cc -O2 -static -o "$work/floor" bench/floor.c
printf '12\n' >"$work/input"
cd "$work"

# A process's start-up reads its environment, so what it costs grows with the
# caller's: every command measured runs in the same empty one, so that any
# shell gets the same counts.
measured() { env -i "$@"; }

# instructions <stdin file> <command>
instructions() {
    measured valgrind --tool=callgrind --callgrind-out-file=/dev/null "$2" <"$1" 2>&1 >/dev/null |
        awk '/Collected :/ { print $NF }'
}

# hyperfine 1.15 runs each command with standard input on /dev/null, so the
# modsucc rows read an empty input for every figure.
commands=(static/bin/revdigits static/bin/modsucc dynamic/bin/revdigits dynamic/bin/modsucc
    ./floor /bin/true)
measured "$(command -v hyperfine)" -N --warmup 300 --runs 3000 --export-csv hyperfine.csv \
    "${commands[@]}" >/dev/null

mean() { awk -F, -v c="$1" '$1 == c { print $2 }' hyperfine.csv; }
true_mean=$(mean /bin/true)
true_ins=$(instructions /dev/null /bin/true)
floor_mean=$(mean ./floor)
floor_ins=$(instructions /dev/null ./floor)

echo "| program | linked | size (bytes) | mean wall time | × floor | × /bin/true | instructions | × floor | × /bin/true |"
echo "|---|---|---|---|---|---|---|---|---|"
row() { # row <name> <how linked> <command>
    awk -F, -v n="$1" -v l="$2" -v c="$3" -v s="$(stat -L -c %s "$3")" \
        -v i="$(instructions /dev/null "$3")" -v tm="$true_mean" -v ti="$true_ins" \
        -v fm="$floor_mean" -v fi="$floor_ins" '$1 == c {
        printf "| %s | %s | %d | %.3f ms | %.2f | %.2f | %d | %.2f | %.2f |\n",
            n, l, s, $2 * 1000, $2 / fm, $2 / tm, i, i / fi, i / ti }' hyperfine.csv
}
for how in static dynamic; do
    row revdigits "$how" "$how/bin/revdigits"
    row 'modsucc (empty stdin)' "$how" "$how/bin/modsucc"
done
row 'floor (static C, same six bytes)' static ./floor
row /bin/true dynamic /bin/true

# installed_kib <directory>: what an install takes, counted as dpkg counts a
# package's Installed-Size: a KiB, rounded up, for each file.
installed_kib() { find "$1" -type f -printf '%s\n' | awk '{ k += int(($1 + 1023) / 1024) } END { print k }'; }
echo
echo "Installed (programs, manual pages and documents): $(installed_kib static) KiB static," \
    "$(installed_kib dynamic) KiB dynamic."
echo "modsucc with 12 on standard input: $(instructions input static/bin/modsucc) instructions" \
    "static, $(instructions input dynamic/bin/modsucc) dynamic."
