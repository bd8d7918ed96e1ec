// The main of the benchmarks that work on the whole program: brought up as at start-up, offscreen unless
// QT_QPA_PLATFORM says otherwise, in a program folder of its own so that no settings or languages of the
// user's count.
#include "app/modArranque.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir carpeta;
    qputenv("CORVANE_CARPETA", (carpeta.path() + QStringLiteral("/")).toUtf8());
    QApplication app(argc, argv);
    corvane::Arrancar(QString());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
