#!/usr/bin/env bash
# Runs every fuzz target of fuzz/ for some seconds each (default 60) and prints, per target, the executions,
# the coverage reached and the findings.
#   scripts/fuzz.sh [seconds] [target ...]      targets: calculadora formula ecuacion perfil idioma operaciones
#                                               coleccion
# Needs clang with libFuzzer (Debian 12: clang and libclang-rt-14-dev; installed here when missing). The
# programs are built in build/fuzz with AddressSanitizer and UndefinedBehaviorSanitizer. New inputs go to
# build/fuzz/corpus/<target>/ (the seeds in fuzz/corpus/<target>/ are only read), findings (crash-*, leak-*,
# timeout-*, oom-*) to build/fuzz/hallazgos/<target>/, the fuzzer's own output to build/fuzz/<target>.log.
# A finding becomes a test by copying its file into fuzz/corpus/<target>/, which ./test.sh replays.
set -euo pipefail
cd "$(dirname "$0")/.."
segundos="${1:-60}"
[ $# -gt 0 ] && shift
objetivos="${*:-calculadora formula ecuacion perfil idioma operaciones coleccion}"

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    echo "Installing clang and libFuzzer"
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi
scripts/dependencias.sh

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DCORVANE_FUZZ=ON -DCORVANE_TESTS=OFF >/dev/null
programas=()
for o in $objetivos; do programas+=("fuzz_$o"); done
cmake --build build/fuzz --target "${programas[@]}"

printf '%-12s %12s %10s %10s  %s\n' target executions coverage features findings
hallazgos_totales=0
for o in $objetivos; do
    mkdir -p "build/fuzz/corpus/$o" "build/fuzz/hallazgos/$o"
    opciones=(-max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
              -artifact_prefix="build/fuzz/hallazgos/$o/")
    diccionario="fuzz/$o.dict"
    [ "$o" = operaciones ] && diccionario=fuzz/calculadora.dict
    [ -f "$diccionario" ] && opciones+=(-dict="$diccionario")
    nice -n 10 "build/fuzz/bin/fuzz_$o" "${opciones[@]}" "build/fuzz/corpus/$o" "fuzz/corpus/$o" \
        >"build/fuzz/$o.log" 2>&1 || true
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
