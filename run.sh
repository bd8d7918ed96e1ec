#!/usr/bin/env bash
# Builds a release build and starts Corvane; arguments go to the program (./run.sh calculadora).
set -euo pipefail
cd "$(dirname "$0")"
scripts/dependencias.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF >/dev/null
cmake --build build/release
exec build/release/bin/corvane "$@"
