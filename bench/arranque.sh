#!/usr/bin/env bash
# Start-up benchmark: launches Corvane under Xvfb and measures the time from launch until the main window has
# painted, and the peak memory by then (the program ends itself at that moment when CORVANE_MEDIR is set), as
# medians of several runs, beside the same figures for a bare Qt window (a QMainWindow with one label) built
# here. Corvane starts twice over: in Spanish (the built-in texts of a Spanish-speaking system) and with a
# language file named in its settings; then "corvane calculadora" until the calculator has painted, and the
# time of a language switch from the language menu.
#   bench/arranque.sh [runs] [earlier-corvane]    (default 15 runs)
# With a second argument, another build of the program (an earlier commit's bin/corvane) runs the same rows
# between the runs of this one, so the two compare within one series.
set -euo pipefail
cd "$(dirname "$0")/.."
CORVANE_BENCH=ON scripts/dependencias.sh

corridas="${1:-15}"
anterior="${2:-}"
[ -z "$anterior" ] || anterior="$(realpath "$anterior")"
build=build/bench-arranque
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF >/dev/null
cmake --build "$build" --target corvane >/dev/null

trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT

# The bare window: same toolkit, same way of noticing the first paint and ending.
cat >"$trabajo/minima.cpp" <<'EOF'
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>

class Medicion : public QObject {
public:
    QWidget* ventana = nullptr;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o == ventana && !hecho) {
            hecho = true;
            std::printf("pintado_ns=%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                  std::chrono::steady_clock::now().time_since_epoch()).count()));
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }
    bool hecho = false;
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Medicion medicion;
    app.installEventFilter(&medicion);
    QMainWindow ventana;
    ventana.setCentralWidget(new QLabel(QStringLiteral("Corvane")));
    medicion.ventana = &ventana;
    ventana.show();
    return app.exec();
}
EOF
# shellcheck disable=SC2046
g++ -O2 -fPIC -std=c++20 "$trabajo/minima.cpp" -o "$trabajo/minima" $(pkg-config --cflags --libs Qt6Widgets)

# A program folder of its own, with one language file to switch to.
carpeta="$trabajo/programa"
mkdir -p "$carpeta/Languages.Idiomas"
{
    printf '[LANGUAGE]\n1=Prueba\n2=Translated by a benchmark\n'
    printf '[ELEMENTS]\n'; for i in $(seq 1 116); do printf '%s=Element %s\n' "$i" "$i"; done
    printf '[STRINGS]\n'; for i in $(seq 1 175); do printf '%s=Text %s\n' "$i" "$i"; done
    printf '[UNITS]\n1=u\n2=Pauling\n[INTERNET]\nitem1=Example#https://example.org/\nitem@=Suggestions\n'
} >"$carpeta/Languages.Idiomas/KXPrueba.ini"
# The settings that load it at start-up; the Spanish runs start from an empty settings file.
printf '[GENERAL]\nIdioma=KXPrueba.ini\n' >"$trabajo/archivo.ini"
printf '' >"$trabajo/espanol.ini"

export BENCH_CORRIDAS="$corridas" BENCH_MINIMA="$trabajo/minima" BENCH_CORVANE="$PWD/$build/bin/corvane"
export BENCH_ANTERIOR="$anterior" BENCH_TRABAJO="$trabajo"
export CORVANE_CARPETA="$carpeta/"
xvfb-run -a -s "-screen 0 1280x1024x24" python3 - <<'EOF'
import os, shutil, statistics, subprocess, time

corridas = int(os.environ["BENCH_CORRIDAS"])
trabajo = os.environ["BENCH_TRABAJO"]

def medir(programa, modo=None, argumentos=(), entorno_extra=None):
    """Wall time to the end of the run (ms), peak resident memory (MiB), and the program's own output."""
    entorno = dict(os.environ)
    entorno.update(entorno_extra or {})
    if modo:
        entorno["CORVANE_MEDIR"] = modo
    inicio_ns = time.monotonic_ns()  # the clock of the program's steady_clock
    inicio = time.perf_counter()
    proceso = subprocess.Popen([programa, *argumentos], env=entorno, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    _, estado, uso = os.wait4(proceso.pid, 0)
    fin = time.perf_counter()
    salida = proceso.stdout.read().decode()
    proceso.returncode = os.waitstatus_to_exitcode(estado)
    if proceso.returncode != 0:
        raise SystemExit(f"{programa} ended with {proceso.returncode}")
    # Launch to first paint of the main window, as the program itself reports it; the whole run adds the exit.
    pintado = [int(l.split("=")[1]) for l in salida.splitlines() if l.startswith("pintado_ns=")]
    hasta_pintura = (pintado[0] - inicio_ns) / 1e6 if pintado else float("nan")
    return hasta_pintura, uso.ru_maxrss / 1024, salida, (fin - inicio) * 1000

def ajustes(nombre):
    """A fresh copy of a settings file for each run: the program writes its settings as it starts."""
    copia = os.path.join(trabajo, "Opciones-" + nombre + ".ini")
    shutil.copyfile(os.path.join(trabajo, nombre + ".ini"), copia)
    return copia

def espanol():
    return {"LANG": "es_ES.UTF-8", "LC_ALL": "", "CORVANE_OPCIONES": ajustes("espanol")}

def archivo():
    return {"LANG": "en_US.UTF-8", "LC_ALL": "", "CORVANE_OPCIONES": ajustes("archivo")}

# Rows: (label, program, mode, arguments, environment). Runs alternate between all of them, so that drift in
# the machine's load weighs on each alike.
def filas_de(etiqueta, programa):
    return [
        (f"{etiqueta}, Spanish", programa, "arranque", (), espanol),
        (f"{etiqueta}, language file", programa, "arranque", (), archivo),
        (f"{etiqueta} calculadora", programa, "arranque", ("calculadora",), espanol),
        (f"{etiqueta} language switch", programa, "idioma", (), espanol),
    ]

filas = [("bare QMainWindow + label", os.environ["BENCH_MINIMA"], None, (), dict)]
filas += filas_de("corvane", os.environ["BENCH_CORVANE"])
if os.environ.get("BENCH_ANTERIOR"):
    filas += filas_de("earlier", os.environ["BENCH_ANTERIOR"])
for _, programa, modo, argumentos, entorno in filas * 2:  # warm the file cache
    medir(programa, modo, argumentos, entorno())
resultados = {f[0]: [] for f in filas}
for _ in range(corridas):
    for etiqueta, programa, modo, argumentos, entorno in filas:
        resultados[etiqueta].append(medir(programa, modo, argumentos, entorno()))

def mediana(etiqueta, i):
    return statistics.median(f[i] for f in resultados[etiqueta])

base = filas[0][0]
t0, m0 = mediana(base, 0), mediana(base, 1)
print(f"runs: {corridas} (medians)   launch to first paint, peak memory, whole run; ratios to the bare window")
print(f"{base:30}: {t0:7.1f} ms  {m0:6.1f} MiB  {mediana(base, 3):7.1f} ms")
for etiqueta, _, modo, _, _ in filas[1:]:
    if modo == "idioma":
        cambios = [float(l.split("=")[1]) for f in resultados[etiqueta] for l in f[2].splitlines()
                   if l.startswith("idioma_ms=")]
        texto = f"{statistics.median(cambios):7.1f} ms  (target: under 50 ms)" if cambios else "not measured"
        print(f"{etiqueta:30}: {texto}")
        continue
    t, m, r = mediana(etiqueta, 0), mediana(etiqueta, 1), mediana(etiqueta, 3)
    print(f"{etiqueta:30}: {t:7.1f} ms  {m:6.1f} MiB  {r:7.1f} ms   {t / t0:5.2f} x  {m / m0:5.2f} x")
print("targets: first paint and peak memory within 1.3 x the bare window's")
EOF
