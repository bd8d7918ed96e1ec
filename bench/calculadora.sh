#!/usr/bin/env bash
# Times corvane-calc as a whole process: 10,000 arithmetic lines from standard input beside bc -l on the same
# lines, 10,000 formula lines, 1,000 chemical equations balanced (target: under 0.5 s), and one line in one
# process; then the parser's lines per second and the time to balance one equation.
#   bench/calculadora.sh
set -euo pipefail
cd "$(dirname "$0")/.."
CORVANE_BENCH=ON scripts/dependencias.sh

build=build/bench-calculadora
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF -DCORVANE_BENCH=ON >/dev/null
cmake --build "$build" --target corvane-calc bench_calculadora bench_ecuaciones >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A+B*C-(D/E)^2 with varied numbers of 0 to 3 decimals, the same lines every run.
awk 'BEGIN { srand(7); for (i = 0; i < 10000; i++) {
         for (k = 0; k < 5; k++) { d = int(rand() * 4); n[k] = sprintf("%." d "f", 1 + rand() * 999) }
         printf "%s+%s*%s-(%s/%s)^2\n", n[0], n[1], n[2], n[3], n[4] } }' > "$tmp/aritmetica.txt"
awk 'BEGIN { split("Ca(OH)2 2*h2o C6H12O6 CuSO4+5H2O NaCl H2SO4 3*CO2 Fe2O3 KMnO4 C2H5OH", f, " ");
         for (i = 0; i < 10000; i++) print f[i % 10 + 1] }' > "$tmp/formulas.txt"
# Textbook equations of every kind (redox, ionic, hydrates, combustion), 1,000 lines.
cat > "$tmp/tipos.txt" <<'FIN'
KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2
Cu + HNO3 -> Cu(NO3)2 + NO + H2O
K4Fe(CN)6 + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O
MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O
CuSO4*5H2O -> CuSO4 + H2O
Cr2O7^2- + H^+ + e- -> Cr^3+ + H2O
C3H8 + O2 -> CO2 + H2O
C6H12O6 + O2 -> CO2 + H2O
Fe2O3 + CO -> Fe + CO2
Ca3(PO4)2 + SiO2 + C -> CaSiO3 + P4 + CO
(NH4)2Cr2O7 -> Cr2O3 + N2 + H2O
[Cu(NH3)4]SO4 -> CuSO4 + NH3
Al + HCl -> AlCl3 + H2
KClO3 -> KCl + O2
As2S3 + HNO3 + H2O -> H3AsO4 + H2SO4 + NO
C2952H4664N812O832S8Fe4P4Cl2K2 + O2 -> CO2 + H2O + NO2 + SO2 + P4O10 + Cl2 + Fe2O3 + K2O
FIN
for i in $(seq 63); do cat "$tmp/tipos.txt"; done | head -1000 > "$tmp/ecuaciones.txt"
: > "$tmp/vacio.ini"
calc="$build/bin/corvane-calc --settings $tmp/vacio.ini"

export LC_ALL=C
[ "$($calc --balance < "$tmp/ecuaciones.txt" | grep -c -- '->')" -eq 1000 ] || { echo "an equation failed"; exit 1; }
hyperfine --warmup 3 --min-runs 20 \
    "$calc < $tmp/aritmetica.txt" "bc -l < $tmp/aritmetica.txt" "$calc < $tmp/formulas.txt" \
    "$calc --balance < $tmp/ecuaciones.txt" "$calc 2*h2o"
"$build/bin/bench_calculadora"
"$build/bin/bench_ecuaciones"
