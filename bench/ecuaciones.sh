#!/usr/bin/env bash
# Times corvane-calc balancing 1,000 equations from standard input in one process (target: under 0.5 s), and
# one equation in one process; then the engine alone, per equation.
#   bench/ecuaciones.sh
set -euo pipefail
cd "$(dirname "$0")/.."
CORVANE_BENCH=ON scripts/dependencias.sh

build=build/bench-calculadora
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF -DCORVANE_BENCH=ON >/dev/null
cmake --build "$build" --target corvane-calc bench_ecuaciones >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Textbook equations of every kind (redox, ionic, hydrates, combustion), the same 1,000 lines every run.
cat > "$tmp/tipos.txt" <<'FIN'
KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2
Cu + HNO3 -> Cu(NO3)2 + NO + H2O
K4Fe(CN)6 + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O
MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O
CuSO4·5H2O -> CuSO4 + H2O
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
calc="$build/bin/corvane-calc --lang en"

export LC_ALL=C.UTF-8
[ "$($calc --balance < "$tmp/ecuaciones.txt" | grep -c -- '->')" -eq 1000 ] || { echo "some equation failed"; exit 1; }
hyperfine --warmup 3 --min-runs 20 "$calc --balance < $tmp/ecuaciones.txt" \
    "$calc --balance 'KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2'"
"$build/bin/bench_ecuaciones"
