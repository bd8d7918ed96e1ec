#!/usr/bin/env bash
# Runs every fuzz target of fuzz/ for some seconds each (default 60) and prints, per target, the executions,
# the coverage reached and the findings; exits non-zero on any finding or a target that did not run.
#   scripts/fuzz.sh [seconds] [target ...]      targets: each fuzz/Fuzz<Target>.cpp, by default all of them
# Needs clang 14 with libFuzzer (Debian 12: clang-14 and libclang-rt-14-dev; installed here when missing). The
# programs are built in build/fuzz with AddressSanitizer and UndefinedBehaviorSanitizer, and run as many at a
# time as there are cores. New inputs go to build/fuzz/corpus/<target>/ (the seeds in fuzz/corpus/<target>/ are
# only read), findings (crash-*, leak-*, timeout-*, oom-*) to build/fuzz/hallazgos/<target>/, the fuzzer's own
# output to build/fuzz/<target>.log. A finding becomes a test by copying its file into fuzz/corpus/<target>/,
# which ./test.sh replays.
set -euo pipefail
cd "$(dirname "$0")/.."
segundos="${1:-60}"
[ $# -gt 0 ] && shift
if [ $# -gt 0 ]; then
    objetivos=("$@")
else
    objetivos=()
    for fuente in fuzz/Fuzz*.cpp; do
        nombre="${fuente#fuzz/Fuzz}"
        objetivos+=("${nombre%.cpp}")
    done
    objetivos=("${objetivos[@],,}")
fi

scripts/dependencias.sh clang-14 libclang-rt-14-dev
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCORVANE_FUZZ=ON -DCORVANE_TESTS=OFF -DCORVANE_LINE_TABLES="${CORVANE_LINE_TABLES:-OFF}" >/dev/null
programas=()
for o in "${objetivos[@]}"; do programas+=("fuzz_$o"); done
cmake --build build/fuzz --target "${programas[@]}"

fuzzear() {
    local o="$1" diccionario="fuzz/$1.dict"
    local -a opciones=(-max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="build/fuzz/hallazgos/$o/")
    mkdir -p "build/fuzz/corpus/$o" "build/fuzz/hallazgos/$o"
    [ "$o" = operaciones ] && diccionario=fuzz/calculadora.dict
    [ -f "$diccionario" ] && opciones+=(-dict="$diccionario")
    local semillas=()
    [ -d "fuzz/corpus/$o" ] && semillas=("fuzz/corpus/$o")
    nice -n 10 "build/fuzz/bin/fuzz_$o" "${opciones[@]}" "build/fuzz/corpus/$o" "${semillas[@]}" \
        >"build/fuzz/$o.log" 2>&1 || true
}
activos=0
for o in "${objetivos[@]}"; do
    fuzzear "$o" &
    activos=$((activos + 1))
    if [ "$activos" -ge "$(nproc)" ]; then
        wait -n || true
        activos=$((activos - 1))
    fi
done
wait

printf '%-12s %12s %10s %10s  %s\n' target executions coverage features findings
hallazgos_totales=0
for o in "${objetivos[@]}"; do
    ejecuciones=$(sed -n 's/^stat::number_of_executed_units: *//p' "build/fuzz/$o.log" | tail -1)
    cobertura=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "build/fuzz/$o.log" | tail -1 || true)
    if [ -z "$ejecuciones" ]; then
        echo "$o: the fuzzer did not run; see build/fuzz/$o.log:"
        tail -3 "build/fuzz/$o.log" | sed 's/^/    /'
        hallazgos_totales=$((hallazgos_totales + 1))
        continue
    fi
    hallazgos=$(find "build/fuzz/hallazgos/$o" -type f | wc -l)
    hallazgos_totales=$((hallazgos_totales + hallazgos))
    printf '%-12s %12s %10s %10s  %s\n' "$o" "${ejecuciones:-?}" "$(echo "$cobertura" | awk '{print $2}')" \
        "$(echo "$cobertura" | awk '{print $4}')" "$hallazgos"
    find "build/fuzz/hallazgos/$o" -type f | sed 's/^/    /'
done
# The targets' working folders (libFuzzer ends without removing them), of fuzzers that have ended.
for carpeta in /dev/shm/corvane-fuzz-* "${TMPDIR:-/tmp}"/corvane-fuzz-*; do
    [ -d "$carpeta" ] && ! kill -0 "${carpeta##*-}" 2>/dev/null && rm -rf "$carpeta"
done
[ "$hallazgos_totales" -eq 0 ]
