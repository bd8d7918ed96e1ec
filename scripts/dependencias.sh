#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing; with CORVANE_BENCH set (and not
# OFF or 0), also those of the benchmarks, and any packages named as arguments (the pinned clang tools of the
# other scripts). run.sh, test.sh and the scripts of bench/ run it.
#   scripts/dependencias.sh [PACKAGE ...]
set -euo pipefail
paquetes=(cmake g++ ninja-build pkg-config qt6-base-dev libfontconfig-dev libboost-dev libgtest-dev libgmock-dev
    fonts-liberation)
paquetes+=("$@")
# The tests read printed pages back with pdftoppm, pdftotext and pdffonts.
paquetes+=(poppler-utils)
if [ -n "${CORVANE_BENCH:-}" ] && [ "$CORVANE_BENCH" != OFF ] && [ "$CORVANE_BENCH" != 0 ]; then
    paquetes+=(libbenchmark-dev xvfb xauth python3 hyperfine bc)
fi
faltan=()
for p in "${paquetes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0

echo "Installing: ${faltan[*]}"
como_root=()
[ "$(id -u)" -ne 0 ] && como_root=(sudo)
"${como_root[@]}" apt-get update -qq
# sudo starts apt-get with a clean environment: the variable goes in through env.
"${como_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltan[@]}"
