#!/usr/bin/env bash
# Installs the built programs into a temporary prefix and uses them from there as a user would: corvane-calc
# finds the program folder under share/corvane, the manual pages render, the desktop entry and the metainfo
# validate, and the program starts. Then makes the Debian package from the same build and checks its computed
# dependencies and what it holds. Builds nothing: it runs after the suite's build.
# Usage: instalacion.sh BUILD_DIR. Exit 77 (skipped) when a packaging tool is missing and cannot be installed.
set -euo pipefail
construccion=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Tools needed only here: installed from Debian when missing and this machine allows it.
necesita() { # command package
    command -v "$1" >/dev/null && return 0
    if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
        { apt-get update -qq &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$2"; } >/dev/null 2>&1 ||
            true
    fi
    command -v "$1" >/dev/null && return 0
    echo "SKIP: $1 (Debian package $2) is missing"
    exit 77
}
necesita man man-db
necesita appstreamcli appstream
necesita dpkg-shlibdeps dpkg-dev

fallos=0
falla() {
    echo "FAIL: $*"
    fallos=$((fallos + 1))
}
# Compares a command's output with what is expected.
espera() { # description expected actual
    [ "$2" = "$3" ] || falla "$1: expected [$2], got [$3]"
}

# Nothing of the user's may leak in or be written to.
export HOME="$tmp/casa" XDG_CONFIG_HOME="$tmp/casa/.config" LC_ALL=C.UTF-8
unset CORVANE_CARPETA CORVANE_OPCIONES
mkdir -p "$HOME"

raiz="$tmp/raiz"
prefijo="$raiz/usr"
cmake --install "$construccion" --prefix "$prefijo" >/dev/null

# The layout.
for archivo in bin/corvane bin/corvane-calc \
    share/corvane/Languages.Idiomas/KXEnglish.ini share/corvane/Help.Ayuda/es.html \
    share/corvane/Help.Ayuda/en.html share/corvane/Help.Ayuda/guia.css \
    share/applications/org.example.corvane.desktop \
    share/metainfo/org.example.corvane.metainfo.xml share/icons/hicolor/scalable/apps/corvane.svg \
    share/man/man1/corvane.1 share/man/man1/corvane-calc.1; do
    [ -f "$prefijo/$archivo" ] || falla "not installed: $archivo"
done
[ -d "$prefijo/share/corvane/Collections.Colecciones" ] || falla "not installed: Collections.Colecciones"
for lado in 16 22 24 32 48 64 128 256; do
    icono="$prefijo/share/icons/hicolor/${lado}x${lado}/apps/corvane.png"
    if [ ! -f "$icono" ]; then
        falla "not installed: icon $lado"
    elif command -v file >/dev/null; then
        file "$icono" | grep -q "PNG image data, $lado x $lado" || falla "icon $lado is not a $lado-pixel PNG"
    fi
done

# corvane-calc from the prefix, started from elsewhere: its folder is share/corvane, so the settings there are
# the ones it reads ("masa" is no formula, only a constant of those settings).
calc="$prefijo/bin/corvane-calc"
cd /
espera "2*h2o" "$(printf '2*H2O\n= 36.0296')" "$("$calc" --lang en '2*h2o' || true)"
printf '[CONSTANTS]\nmasa=2\n' >"$prefijo/share/corvane/Opciones.ini"
espera "a constant of share/corvane/Opciones.ini" "$(printf 'masa*H2O\n= 36.0296')" \
    "$("$calc" --lang en 'masa*h2o' || true)"
"$calc" --help | grep -q "^Usage: corvane-calc" || falla "corvane-calc --help"

# The manual pages: found by name under the prefix, rendered without a warning.
for pagina in corvane corvane-calc; do
    [ "$(MANPATH="$prefijo/share/man" man -w "$pagina" 2>/dev/null)" = "$prefijo/share/man/man1/$pagina.1" ] ||
        falla "man -w $pagina"
    texto=$(MANWIDTH=80 man --warnings -l "$prefijo/share/man/man1/$pagina.1" 2>"$tmp/man.err" || true)
    [ -s "$tmp/man.err" ] && falla "man $pagina warns: $(cat "$tmp/man.err")"
    grep -q "^NAME" <<<"$texto" || falla "man $pagina renders no NAME section"
done

# The metainfo with its desktop entry and icon, as a software centre reads them from the installed tree.
appstreamcli validate-tree --no-net --pedantic "$raiz" >"$tmp/as.txt" 2>&1 ||
    falla "appstreamcli validate-tree: $(cat "$tmp/as.txt")"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefijo/share/applications/org.example.corvane.desktop" ||
        falla "desktop-file-validate"
fi

# The program itself starts from the prefix and paints its main window.
QT_QPA_PLATFORM=offscreen CORVANE_MEDIR=arranque timeout 60 "$prefijo/bin/corvane" >"$tmp/arranque.txt" 2>&1 ||
    true
grep -q "^pintado_ns=" "$tmp/arranque.txt" || falla "corvane did not start: $(cat "$tmp/arranque.txt")"

# The Debian package: dependencies computed from the linked libraries, plus the fonts named by hand.
(cd "$tmp" && cpack -G DEB --config "$construccion/CPackConfig.cmake" -B "$tmp/paquete" >"$tmp/cpack.txt" 2>&1) ||
    falla "cpack: $(cat "$tmp/cpack.txt")"
deb=$(ls "$tmp"/paquete/corvane_*.deb 2>/dev/null | head -1)
if [ -z "$deb" ]; then
    falla "no package made"
else
    depende=$(dpkg-deb -f "$deb" Depends)
    for paquete in libc6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation; do
        grep -Eq "(^|, )$paquete( |,|$)" <<<"$depende" || falla "Depends lacks $paquete: $depende"
    done
    dpkg-deb -x "$deb" "$tmp/deb"
    for archivo in usr/bin/corvane usr/share/corvane/Help.Ayuda/es.html usr/share/man/man1/corvane-calc.1 \
        usr/share/applications/org.example.corvane.desktop; do
        [ -f "$tmp/deb/$archivo" ] || falla "package lacks /$archivo"
    done
    espera "corvane-calc of the package" "$(printf '2*H2O\n= 36.0296')" \
        "$("$tmp/deb/usr/bin/corvane-calc" --lang en '2*h2o' || true)"
fi

if [ "$fallos" -ne 0 ]; then
    echo "$fallos failed"
    exit 1
fi
echo "install and package: all checks passed"
