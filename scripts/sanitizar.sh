#!/usr/bin/env bash
# ./test.sh --sanitize: builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer (GCC's own;
# no clang needed) in build/sanitize and runs it; any finding fails the test that made it.
# Qt leaks a little at exit (fonts, the platform plugin); scripts/lsan.supp silences those frames, and only those.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_TESTS=ON -DCORVANE_SANITIZE=ON >/dev/null
cmake --build build/sanitize
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
cd build/sanitize
ctest --output-on-failure -j"$(nproc)" --timeout 600
