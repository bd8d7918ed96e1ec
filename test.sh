#!/usr/bin/env bash
# Builds Corvane with its tests, checks the format and clang-tidy's checks, and runs the whole suite; exits
# non-zero on any failure. With CORVANE_BENCH=ON the benchmarks are built too; with CORVANE_WERROR=ON (as CI
# runs it) any compiler warning fails the build; with CORVANE_LINE_TABLES=ON (CI too) debug information is line
# tables only.
set -euo pipefail
cd "$(dirname "$0")"
# ./test.sh --sanitize: the same suite built with clang, AddressSanitizer and UndefinedBehaviorSanitizer.
[ "${1:-}" = "--sanitize" ] && exec scripts/sanitizar.sh
scripts/dependencias.sh
# A format or tidy finding fails the run at its end, so that one run reports the tests too.
fallos=()
scripts/formato.sh || fallos+=("format (scripts/formato.sh --fix rewrites the files)")
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_TESTS=ON \
    -DCORVANE_BENCH="${CORVANE_BENCH:-OFF}" -DCORVANE_WERROR="${CORVANE_WERROR:-OFF}" \
    -DCORVANE_LINE_TABLES="${CORVANE_LINE_TABLES:-OFF}" >/dev/null
cmake --build build/test
# Only files changed since they last passed are checked again.
scripts/tidy.sh build/test || fallos+=("clang-tidy")
(cd build/test && ctest --output-on-failure -j"$(nproc)" --timeout 300) || fallos+=("tests")
if [ ${#fallos[@]} -gt 0 ]; then
    printf 'test.sh: failed: %s\n' "${fallos[@]}"
    exit 1
fi
