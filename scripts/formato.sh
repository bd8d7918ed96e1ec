#!/usr/bin/env bash
# Checks that every C++ file of the project follows .clang-format; with --fix, rewrites the files instead.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
    echo "formato: clang-format is not installed; skipped"
    exit 0
fi
mapfile -t archivos < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' 2>/dev/null || find src tests bench fuzz resources -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${archivos[@]}"
    exit 0
fi
if ! clang-format --dry-run --Werror "${archivos[@]}" 2>/tmp/formato.$$; then
    grep -E '^[^ ]+:[0-9]+:[0-9]+: (error|warning)' /tmp/formato.$$ | cut -d: -f1 | sort -u | sed 's/^/formato: not formatted: /'
    rm -f /tmp/formato.$$
    echo "formato: run scripts/formato.sh --fix"
    exit 1
fi
rm -f /tmp/formato.$$
echo "formato: all ${#archivos[@]} files formatted"
