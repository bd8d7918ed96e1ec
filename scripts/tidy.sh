#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every C++ file the build compiles from src/, fuzz/ and
# bench/, and fails on any finding. Tests are left out: they are two fifths of the files, which a clean clone
# (CI) would check in full, and the code they run is checked here. clang-tidy is pinned to 14, Debian 12's
# (installed when missing): other versions have other checks. A file that passed is not checked again while its source, the project headers it
# includes, its compile command, .clang-tidy and this script are unchanged: the passes are kept by content in
# BUILD-FOLDER/tidy/, so a fresh build folder (as CI has) checks every file.
#   scripts/tidy.sh [BUILD-FOLDER]      (default build/test, built with Ninja: its header lists are read)
set -euo pipefail
cd "$(dirname "$0")/.."
raiz="$PWD"
build="$(cd "${1:-build/test}" && pwd)"
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy: $build/compile_commands.json is missing: build first"
    exit 2
fi
scripts/dependencias.sh clang-tidy-14
clang-tidy-14 --version | grep -q 'version 14\.' || { echo "tidy: clang-tidy-14 is not version 14"; exit 2; }

# Non-const globals allowed: the program-wide values and tables the program is built around, by name...
globales=(TablaElementos CarpetaPrograma CarpetaIdiomas ArchivoOpciones SeparadorDecimal SufijoPeso SufijoDensidad
    SufijoRadio SufijoPotencial SufijoElectronegatividad UnidadActual TemperaturaActual TemperaturaMinima
    TemperaturaMaxima IntervaloTemperatura SoloCalculadora TablaTextos CabeceraIdioma IdiomaActual CargandoIdioma
    EnlacesInternet TituloSugerencias DireccionSugerencias CeldasPrincipal Clasificacion PuntosGrafica MinimoX
    MaximoX MinimoY MaximoY UnidadX UnidadY AnchoGrafica AltoGrafica)
# ...and, by file, the state a module keeps between calls, each beside the PiezaEstado that resets it
# (core/RestablecerEstado.h): a new one is added here on purpose, a gone one dropped.
globales+=(src/core/TablaElementos.h:numeroElementos src/core/modTablas.cpp:enUso
    src/core/modTablas.cpp:nombresClasicos src/core/modTablas.cpp:nombresActuales
    src/framework/modGanchos.cpp:verDatosAvanzados src/framework/modGanchos.cpp:mostrarTablaPeriodica
    src/framework/modGanchos.cpp:constructorLogo src/framework/modGanchos.cpp:copiaImagen
    src/framework/modSalida.cpp:terminado
    src/framework/modSalida.cpp:sustituto src/languages/modIdiomas.cpp:idiomaSustituto
    src/languages/modIdiomas.cpp:cargarAlInicio src/languages/modIdiomas.cpp:primerIdioma
    src/languages/ProgresoIdioma.cpp:registrado src/calculator/modCalculadora.cpp:seleccionando
    src/calculator/modDialogosArchivo.cpp:sustituido src/analysis/modImpresora.cpp:servicioSustituido
    src/analysis/modComposicion.cpp:portapapelesSustituido)

carpeta="$build/tidy"
mkdir -p "$carpeta/salida" "$carpeta/pasadas"
configuracion=$( (clang-tidy-14 --version && cat .clang-tidy scripts/tidy.sh) | sha256sum | cut -c1-64)

# The project's entries of the build's compile commands, one per file: a file built for several programs
# (fuzz/Reproducir.cpp) would otherwise be checked once for each.
awk -v raiz="$raiz" -v comandos="$carpeta/comandos.txt" '
    /^\{/ { dentro = 1; bloque = ""; archivo = ""; comando = "" }
    dentro {
        bloque = bloque $0 "\n"
        if ($0 ~ /^  "file": /) { archivo = $0; sub(/^  "file": "/, "", archivo); sub(/",?$/, "", archivo) }
        if ($0 ~ /^  "command": /) comando = $0
    }
    dentro && /^\},?$/ {
        dentro = 0
        propio = index(archivo, raiz "/") == 1 && substr(archivo, length(raiz) + 2) ~ /^(src|fuzz|bench)\//
        if (propio && !(archivo in visto)) {
            visto[archivo] = 1
            sub(/,?\n$/, "", bloque)
            entradas[++n] = bloque
            # -Werror aside: CORVANE_WERROR changes nothing clang-tidy reports (it runs with -Wno-error).
            gsub(/ -Werror/, "", comando)
            print archivo "\t" comando >comandos
        }
    }
    END {
        print "["
        for (i = 1; i <= n; i++) print entradas[i] (i < n ? "," : "")
        print "]"
    }' "$build/compile_commands.json" >"$carpeta/compile_commands.json"
mapfile -t fuentes < <(cut -f1 "$carpeta/comandos.txt" | sort)

# The project files each source depends on, from the build's own header lists ("source<TAB>dependency").
dependencias="$carpeta/dependencias.txt"
ninja -C "$build" -t deps 2>/dev/null | awk -v build="$build" -v raiz="$raiz" '
    function normal(ruta,    partes, n, i, k, pila, salida) {
        n = split(ruta, partes, "/"); k = 0
        for (i = 1; i <= n; i++) {
            if (partes[i] == "" || partes[i] == ".") continue
            if (partes[i] == "..") { if (k > 0) k--; continue }
            pila[++k] = partes[i]
        }
        salida = ""
        for (i = 1; i <= k; i++) salida = salida "/" pila[i]
        return salida
    }
    /^[^ ]/ { fuente = ""; next }
    /^    / {
        ruta = substr($0, 5)
        if (ruta !~ /^\//) ruta = build "/" ruta
        ruta = normal(ruta)
        if (fuente == "") fuente = ruta
        if (index(ruta, raiz "/") == 1) print fuente "\t" ruta
    }' | sort -u >"$dependencias"
declare -A huella
while read -r suma ruta; do
    huella[$ruta]=$suma
done < <(cut -f2 "$dependencias" | sort -u | tr '\n' '\0' | xargs -0 -r sha256sum)

# A file's key; a file without a header list (not built yet) gets none and is always checked.
clave() {
    local fuente="$1" ruta
    local -a propias
    mapfile -t propias < <(awk -F'\t' -v f="$fuente" '$1 == f { print $2 }' "$dependencias")
    [ ${#propias[@]} -gt 0 ] || return 0
    {
        echo "$configuracion"
        awk -F'\t' -v f="$fuente" '$1 == f' "$carpeta/comandos.txt"
        for ruta in "${propias[@]}"; do echo "${huella[$ruta]-gone} $ruta"; done
    } | sha256sum | cut -c1-64
}

pendientes=()
vigentes=()
for fuente in "${fuentes[@]}"; do
    c=$(clave "$fuente")
    if [ -n "$c" ]; then
        vigentes+=("$c")
        [ -f "$carpeta/pasadas/$c" ] && continue
    fi
    pendientes+=("${c:--} $fuente")
done
# Passes of files since changed would only pile up.
comm -23 <(find "$carpeta/pasadas" -type f -printf '%f\n' | sort) <(printf '%s\n' "${vigentes[@]}" | sort) |
    sed "s|^|$carpeta/pasadas/|" | xargs -r rm -f

revisar() {
    local c="${1%% *}" fuente="${1#* }" salida estado=0
    salida="$carpeta/salida/$(echo "${fuente#"$raiz"/}" | tr / _).txt"
    clang-tidy-14 -p "$carpeta" --quiet --header-filter="^$raiz/(src|fuzz|bench)/" --extra-arg=-Wno-error \
        "$fuente" >"$salida.bruta" 2>&1 || estado=$?
    # A finding on an allowed global goes, with the lines under it, up to the next finding.
    awk -v permitidos="$globales_permitidos" -v raiz="$raiz/" '
        BEGIN { n = split(permitidos, lista, " "); for (i = 1; i <= n; i++) permitido[lista[i]] = 1 }
        /: (warning|error): / {
            saltar = 0
            if (match($0, /variable .[A-Za-z0-9_]+. (is non-const and globally|provides global) access/)) {
                nombre = substr($0, RSTART + 10)
                sub(/[^A-Za-z0-9_].*/, "", nombre)
                archivo = $0
                sub(/:.*/, "", archivo)
                if (index(archivo, raiz) == 1) archivo = substr(archivo, length(raiz) + 1)
                saltar = (nombre in permitido) || ((archivo ":" nombre) in permitido)
            }
        }
        /^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$/ { next }
        !saltar' "$salida.bruta" >"$salida"
    rm -f "$salida.bruta"
    if [ "$estado" -ne 0 ] || grep -qE ': (warning|error): ' "$salida"; then
        cat "$salida"
        echo "tidy: ${fuente#"$raiz"/} has findings"
        return 1
    fi
    [ "$c" = - ] || touch "$carpeta/pasadas/$c"
}
export -f revisar
export carpeta raiz
export globales_permitidos="${globales[*]}"

total=${#fuentes[@]}
if [ ${#pendientes[@]} -eq 0 ]; then
    echo "tidy: the $total files passed before and are unchanged"
    exit 0
fi
echo "tidy: checking ${#pendientes[@]} of $total files"
if ! printf '%s\n' "${pendientes[@]}" | xargs -r -d '\n' -n1 -P "$(nproc)" bash -c 'revisar "$1"' _; then
    echo "tidy: findings above (.clang-tidy lists the checks and why some are off)"
    exit 1
fi
echo "tidy: the $total files pass"
