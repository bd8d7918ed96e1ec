#!/usr/bin/env bash
# Checks that every C++ file of the project follows .clang-format; with --fix, rewrites the files instead.
# clang-format is pinned to 14, Debian 12's (installed when missing): other versions break some lines otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencias.sh clang-format-14
formateador=clang-format-14
"$formateador" --version | grep -q 'version 14\.' || { echo "formato: $formateador is not version 14"; exit 2; }
mapfile -t archivos < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' 2>/dev/null || find src tests bench fuzz resources -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = "--fix" ]; then
    "$formateador" -i "${archivos[@]}"
    exit 0
fi
if ! "$formateador" --dry-run --Werror "${archivos[@]}" 2>/tmp/formato.$$; then
    grep -E '^[^ ]+:[0-9]+:[0-9]+: (error|warning)' /tmp/formato.$$ | cut -d: -f1 | sort -u | sed 's/^/formato: not formatted: /'
    rm -f /tmp/formato.$$
    echo "formato: run scripts/formato.sh --fix"
    exit 1
fi
rm -f /tmp/formato.$$
echo "formato: all ${#archivos[@]} files formatted"
