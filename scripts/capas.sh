#!/usr/bin/env bash
# Checks that the files of src/ include one another downwards only, so that the folders stay a tree. A folder
# holds logic (built into corvane_core) and windows (built into corvane_ui); the layers, from the bottom:
#   0  core
#   1  the logic of languages and temperature
#   2  the logic of table (cell colours, which follow the temperature) and calculator
#   3  the logic of analysis (rankings and graphs, drawn in the cell colours)
#   4  framework: the window framework every window builds on
#   5  the windows of every folder (table, credits, analysis, calculator, temperature, ...)
#   6  app: start-up, which knows every window
#   7  the programs' main files (src/main.cpp, calculator/mainCalc.cpp)
# A file may include a lower layer, or its own folder at its layer or lower. So logic never reaches a window,
# and a window never includes a window of another folder: it goes through the registry, a command or a hook
# of the framework. An include is checked as the file the compiler would take, however it is written (bare,
# with its folder, in brackets); a quoted name that is no file of src/ is a fault.
#   scripts/capas.sh [SOURCE-FOLDER [LIBRARIES-FILE]]      (default: src and build/test/bibliotecas.txt)
# LIBRARIES-FILE has one line per .cpp, "corvane_core core/modIni.cpp"; configuring the build writes it as
# bibliotecas.txt. A header takes the library of its .cpp; a header without one is logic, except in the
# folders that hold windows only.
set -euo pipefail
raiz="$(dirname "$0")/.."
fuentes="${1:-$raiz/src}"
bibliotecas="${2:-$raiz/build/test/bibliotecas.txt}"
[ -f "$bibliotecas" ] || { echo "capas: $bibliotecas is missing: configure the build first"; exit 2; }

declare -A logica=([core]=0 [languages]=1 [temperature]=1 [table]=2 [calculator]=2 [analysis]=3)
declare -A solo_ventanas=([framework]=4 [credits]=5 [app]=6)
declare -A ventanas=([table]=5 [calculator]=5 [analysis]=5 [temperature]=5 [languages]=5)
nivel_programa=7

declare -A biblioteca
while read -r lib archivo; do
    [ -n "$archivo" ] && biblioteca[$archivo]=$lib
done <"$bibliotecas"

# The layer of a file of src/, relative to it; empty when its folder has no place in the layers.
nivel() {
    local relativo="$1" carpeta="${1%%/*}" lib
    if [ -n "${solo_ventanas[$carpeta]+x}" ]; then
        echo "${solo_ventanas[$carpeta]}"
        return
    fi
    lib="${biblioteca[${relativo%.*}.cpp]-}"
    if [ "$lib" = corvane_ui ]; then
        echo "${ventanas[$carpeta]-}"
    elif [ -n "$lib" ] || [[ "$relativo" == *.h ]]; then
        echo "${logica[$carpeta]-}"
    else
        echo "$nivel_programa" # a .cpp in no library: a program's main
    fi
}

# The file of src/ an include names, as the compiler finds it: a quoted name beside the including file first,
# then from src/; a bracketed one from src/ only. Prints nothing when src/ holds no such file.
resolver() {
    local carpeta_propia="$1" incluido="$2" signo="$3" candidato parte
    local -a candidatos=("$incluido") partes normal
    [ "$signo" = '"' ] && candidatos=("$carpeta_propia${carpeta_propia:+/}$incluido" "$incluido")
    for candidato in "${candidatos[@]}"; do
        [ -f "$fuentes/$candidato" ] || continue
        normal=()
        IFS=/ read -ra partes <<<"$candidato"
        for parte in "${partes[@]}"; do
            case "$parte" in
            . | "") ;;
            ..)
                [ ${#normal[@]} -eq 0 ] && return # above src/
                unset 'normal[-1]'
                ;;
            *) normal+=("$parte") ;;
            esac
        done
        (IFS=/ && echo "${normal[*]}")
        return
    done
}

fallos=0
archivos=0
while IFS= read -r -d '' ruta; do
    relativo="${ruta#"$fuentes"/}"
    carpeta="${relativo%%/*}"
    [ "$carpeta" = "$relativo" ] && carpeta="" # main.cpp
    if [ -z "$carpeta" ]; then
        propio=$nivel_programa
    else
        propio=$(nivel "$relativo")
    fi
    if [ -z "$propio" ]; then
        echo "capas: $relativo has no layer: give folder $carpeta/ one in scripts/capas.sh"
        fallos=$((fallos + 1))
        continue
    fi
    archivos=$((archivos + 1))
    carpeta_propia="${relativo%/*}"
    [ "$carpeta_propia" = "$relativo" ] && carpeta_propia=""
    while IFS=' ' read -r signo escrito; do
        # A bracketed name that is no file of src/ is a library's header.
        incluido=$(resolver "$carpeta_propia" "$escrito" "$signo")
        if [ -z "$incluido" ]; then
            if [ "$signo" = '"' ]; then
                echo "capas: $relativo includes \"$escrito\", which is no file of $fuentes"
                fallos=$((fallos + 1))
            fi
            continue
        fi
        destino=$(nivel "$incluido")
        if [ -z "$destino" ]; then
            echo "capas: $relativo includes $incluido, which has no layer"
            fallos=$((fallos + 1))
        elif [ "$destino" -gt "$propio" ] ||
            { [ "$destino" -eq "$propio" ] && [ "${incluido%%/*}" != "$carpeta" ]; }; then
            echo "capas: $relativo (layer $propio) includes $incluido (layer $destino)"
            fallos=$((fallos + 1))
        fi
    done < <(sed -n -e 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/" \1/p' \
        -e 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\([^>]*\)>.*/< \1/p' "$ruta")
done < <(find "$fuentes" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [ "$fallos" -gt 0 ]; then
    echo "capas: $fallos fault(s): includes upwards or sideways, or files without a layer (see the top of scripts/capas.sh)"
    exit 1
fi
echo "capas: the $archivos files of $fuentes include downwards only"
