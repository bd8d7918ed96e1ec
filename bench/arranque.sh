#!/usr/bin/env bash
# Start-up benchmark: launches Corvane under Xvfb and measures the time from launch until the main window has
# painted, and the peak memory by then (the program ends itself at that moment when CORVANE_MEDIR is set), as
# medians of several runs, beside the same figures for a bare Qt window (a QMainWindow with one label) built
# here; the same for "corvane calculadora" until the calculator has painted. Then the time of a language
# switch from the language menu.
#   bench/arranque.sh [runs]        (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
CORVANE_BENCH=ON scripts/dependencias.sh

corridas="${1:-15}"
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

export BENCH_CORRIDAS="$corridas" BENCH_MINIMA="$trabajo/minima" BENCH_CORVANE="$PWD/$build/bin/corvane"
export CORVANE_CARPETA="$carpeta/"
xvfb-run -a -s "-screen 0 1280x1024x24" python3 - <<'EOF'
import os, statistics, subprocess, time

corridas = int(os.environ["BENCH_CORRIDAS"])

def medir(programa, modo=None, argumentos=()):
    """Wall time to the end of the run (ms), peak resident memory (MiB), and the program's own output."""
    entorno = dict(os.environ)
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

# Runs alternate between the programs, so that drift in the machine's load weighs on both alike.
programas = [(os.environ["BENCH_MINIMA"], None, ()), (os.environ["BENCH_CORVANE"], "arranque", ()),
             (os.environ["BENCH_CORVANE"], "idioma", ()),
             (os.environ["BENCH_CORVANE"], "arranque", ("calculadora",))]
for programa, modo, argumentos in programas * 2:  # warm the file cache
    medir(programa, modo, argumentos)
minima, corvane, idioma, calculadora = [], [], [], []
for _ in range(corridas):
    for (programa, modo, argumentos), filas in zip(programas, (minima, corvane, idioma, calculadora)):
        filas.append(medir(programa, modo, argumentos))

def mediana(filas, i):
    return statistics.median(f[i] for f in filas)

t0, m0 = mediana(minima, 0), mediana(minima, 1)
t1, m1 = mediana(corvane, 0), mediana(corvane, 1)
cambios = [float(l.split("=")[1]) for f in idioma for l in f[2].splitlines() if l.startswith("idioma_ms=")]
r0, r1 = mediana(minima, 3), mediana(corvane, 3)
print(f"runs: {corridas} (medians)   launch to first paint, peak memory, whole run")
print(f"bare QMainWindow + label : {t0:7.1f} ms  {m0:6.1f} MiB  {r0:7.1f} ms")
print(f"corvane main window      : {t1:7.1f} ms  {m1:6.1f} MiB  {r1:7.1f} ms")
print(f"ratio                    : {t1 / t0:7.2f} x   {m1 / m0:6.2f} x   {r1 / r0:5.2f} x  (targets: 1.5 x, 2 x)")
t2, m2, r2 = mediana(calculadora, 0), mediana(calculadora, 1), mediana(calculadora, 3)
print(f"corvane calculadora      : {t2:7.1f} ms  {m2:6.1f} MiB  {r2:7.1f} ms   ({t2 / t0:.2f} x, {m2 / m0:.2f} x)")
if cambios:
    print(f"language switch (menu)   : {statistics.median(cambios):7.1f} ms  (target: under 50 ms)")
else:
    print("language switch (menu)   : not measured (no language entry found)")
EOF
