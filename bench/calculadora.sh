#!/usr/bin/env bash
# Times corvane-calc as a whole process: 10,000 arithmetic lines from standard input beside bc -l on the same
# lines, 10,000 formula lines, and one line in one process; then the parser's lines per second.
#   bench/calculadora.sh
set -euo pipefail
cd "$(dirname "$0")/.."
CORVANE_BENCH=ON scripts/dependencias.sh

build=build/bench-calculadora
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF -DCORVANE_BENCH=ON >/dev/null
cmake --build "$build" --target corvane-calc bench_calculadora >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A+B*C-(D/E)^2 with varied numbers of 0 to 3 decimals, the same lines every run.
awk 'BEGIN { srand(7); for (i = 0; i < 10000; i++) {
         for (k = 0; k < 5; k++) { d = int(rand() * 4); n[k] = sprintf("%." d "f", 1 + rand() * 999) }
         printf "%s+%s*%s-(%s/%s)^2\n", n[0], n[1], n[2], n[3], n[4] } }' > "$tmp/aritmetica.txt"
awk 'BEGIN { split("Ca(OH)2 2*h2o C6H12O6 CuSO4+5H2O NaCl H2SO4 3*CO2 Fe2O3 KMnO4 C2H5OH", f, " ");
         for (i = 0; i < 10000; i++) print f[i % 10 + 1] }' > "$tmp/formulas.txt"
: > "$tmp/vacio.ini"
calc="$build/bin/corvane-calc --settings $tmp/vacio.ini"

export LC_ALL=C
hyperfine --warmup 3 --min-runs 20 \
    "$calc < $tmp/aritmetica.txt" "bc -l < $tmp/aritmetica.txt" "$calc < $tmp/formulas.txt" "$calc 2*h2o"
"$build/bin/bench_calculadora"
