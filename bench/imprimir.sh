#!/usr/bin/env bash
# Times the printed table: composing its page, and drawing it into a PDF file for a full and an empty table.
#   bench/imprimir.sh
set -euo pipefail
cd "$(dirname "$0")/.."
CORVANE_BENCH=ON scripts/dependencias.sh

build=build/bench-imprimir
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF -DCORVANE_BENCH=ON >/dev/null
cmake --build "$build" --target bench_imprimir_tabla >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bin/bench_imprimir_tabla" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
