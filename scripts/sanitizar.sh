#!/usr/bin/env bash
# ./test.sh --sanitize: builds the whole suite with clang (pinned to 14, Debian 12's; installed when missing),
# AddressSanitizer and UndefinedBehaviorSanitizer in build/sanitize and runs it; any finding fails the test that
# made it. CI builds with clang through it, and with GCC through ./test.sh. CORVANE_WERROR=ON fails it on any
# warning.
# Qt leaks a little at exit (fonts, the platform plugin); scripts/lsan.supp silences those frames, and only those.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh clang-14 libclang-rt-14-dev
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCORVANE_TESTS=ON -DCORVANE_SANITIZE=ON -DCORVANE_WERROR="${CORVANE_WERROR:-OFF}" \
    -DCORVANE_LINE_TABLES="${CORVANE_LINE_TABLES:-OFF}" >/dev/null
cmake --build build/sanitize
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
cd build/sanitize
ctest --output-on-failure -j"$(nproc)" --timeout 600
