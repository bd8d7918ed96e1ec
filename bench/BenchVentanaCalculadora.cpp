// The calculator window with a long log, on the offscreen platform, each figure including the list's layout
// and paint. Targets: Enter on a line with 10,000 lines in the log at most 2 ms; loading a 10,000-line log
// with recompute at most 0.5 s; a key typed into the input with a screenful of the longest lines a log may
// hold (10,000 characters) at most 10 ms; loading 1,000 such lines at most 0.5 s.
#include "calculator/clsUniversal.h"
#include "calculator/frmCalculadora.h"
#include "calculator/modDialogosArchivo.h"
#include "core/TablaElementos.h"
#include "core/modValores.h"
#include "languages/modTraduccionesInternas.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

namespace corvane {
namespace {

// One program folder and one calculator window for the whole run.
struct Entorno {
    Entorno() {
        qputenv("CORVANE_CARPETA", carpeta.path().toUtf8());
        qputenv("CORVANE_OPCIONES", (carpeta.path() + QStringLiteral("/Opciones.ini")).toUtf8());
        IniciarValores();
        CargarElementos();
        CargarTextosEspanol();
        calculadora = new frmCalculadora;
        calculadora->show();
        QApplication::processEvents();
    }
    // The log as after `pares` lines evaluated at the keyboard, shown.
    void Llenar(int pares) {
        calculadora->VaciarRegistro();
        for (int i = 0; i < pares; ++i) {
            calculadora->PonerEntrada(QString::number(i) + QStringLiteral("*2+1"));
            calculadora->ProcesarIgual();
        }
        QApplication::processEvents();
    }
    // A log file of `veces` lines "1+1+...+1 = 1" of `largo` characters, chosen in the dialogs from now on.
    QString RegistroDeLineas(const char* nombre, int veces, int largo) {
        const QString archivo = carpeta.path() + QLatin1Char('/') + QLatin1String(nombre);
        QFile registro(archivo);
        registro.open(QIODevice::WriteOnly);
        for (int i = 0; i < veces; ++i)
            registro.write(QByteArray("1+").repeated((largo - 5) / 2) + "1 = 1\r\n");
        registro.close();
        Elegir(archivo);
        return archivo;
    }
    static void Elegir(const QString& archivo) {
        const auto elegir = [archivo](QWidget*, const PeticionArchivo&) { return archivo; };
        EstablecerServicioDialogos({elegir, elegir});
    }
    void Intro() {
        QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(calculadora->txtEntrada(), &pulsada);
        QApplication::processEvents();
    }

    QTemporaryDir carpeta;
    frmCalculadora* calculadora = nullptr;
};

Entorno& Ventana() {
    static Entorno entorno;
    return entorno;
}

void IntroConDiezMilLineas(benchmark::State& state) {
    Entorno& e = Ventana();
    e.Llenar(5000);
    for (auto _ : state) {
        state.PauseTiming();
        e.calculadora->PonerEntrada(QStringLiteral("sqr(2)*h2o+Ans/3"));
        state.ResumeTiming();
        e.Intro();
    }
    state.counters["lineas"] = static_cast<double>(e.calculadora->Calculadora().Lineas().size());
}
BENCHMARK(IntroConDiezMilLineas)->Unit(benchmark::kMillisecond)->Iterations(500);

void CargarDiezMilLineasRecalculando(benchmark::State& state) {
    Entorno& e = Ventana();
    e.Llenar(10000);
    const QString archivo = e.carpeta.path() + QStringLiteral("/diezmil.kxo");
    e.calculadora->Calculadora().GuardarOperaciones(archivo);
    Entorno::Elegir(archivo);
    e.calculadora->FijarRecalcular(true);
    for (auto _ : state) {
        e.calculadora->CargarOperaciones();
        QApplication::processEvents();
    }
    state.counters["lineas"] = static_cast<double>(e.calculadora->Calculadora().Lineas().size());
}
BENCHMARK(CargarDiezMilLineasRecalculando)->Unit(benchmark::kMillisecond)->Iterations(10);

// A log of lines of the given length, all in view, then a key typed into the input and taken back.
void TeclaConLineasLargas(benchmark::State& state) {
    Entorno& e = Ventana();
    e.Llenar(0);
    e.RegistroDeLineas("largas.kxo", 8, static_cast<int>(state.range(0)));
    e.calculadora->FijarRecalcular(false);
    e.calculadora->CargarOperaciones();
    QApplication::processEvents();
    for (auto _ : state) {
        for (const int tecla : {int(Qt::Key_1), int(Qt::Key_Backspace)}) { // two keys per iteration
            QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier,
                              tecla == Qt::Key_1 ? QStringLiteral("1") : QString());
            QApplication::sendEvent(e.calculadora->txtEntrada(), &pulsada);
            QApplication::processEvents();
        }
    }
    state.counters["lineas"] = static_cast<double>(e.calculadora->Calculadora().Lineas().size());
}
BENCHMARK(TeclaConLineasLargas)->Unit(benchmark::kMillisecond)->Arg(100)->Arg(1000)->Arg(10000);

// A log of 1,000 lines as long as a log's line may be, loaded as saved: the list measures every line.
void CargarMilLineasLargas(benchmark::State& state) {
    Entorno& e = Ventana();
    e.Llenar(0);
    e.RegistroDeLineas("muchas.kxo", 1000, 10000);
    e.calculadora->FijarRecalcular(false);
    for (auto _ : state) {
        e.calculadora->CargarOperaciones();
        QApplication::processEvents();
    }
    state.counters["lineas"] = static_cast<double>(e.calculadora->Calculadora().Lineas().size());
}
BENCHMARK(CargarMilLineasLargas)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace corvane

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
