// The printed table. Target: drawing the whole page (116 cells and every text) into a PDF file, from the
// painter's start to the file written, within 50 ms, so that a print command never holds the window up
// noticeably.
#include "analysis/modImpresora.h"
#include "analysis/modImprimirTabla.h"
#include "core/TablaElementos.h"
#include "core/modArchivos.h"
#include "core/modValores.h"
#include "framework/modFuentes.h"
#include "languages/modTraduccionesInternas.h"
#include "table/modFiltro.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>

namespace corvane {
namespace {

void Preparar(int filtro) {
    static bool hecho = false;
    if (!hecho) {
        SustituirFuentes();
        SeparadorDecimal = QStringLiteral(".");
        CargarElementos();
        CargarTextosEspanol();
        PrepararColores(CeldasPrincipal);
        hecho = true;
    }
    FiltrarCeldas(CeldasPrincipal, filtro);
}

void Componer(benchmark::State& state) {
    Preparar(FiltroTodos);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComponerPaginaTabla(FiltroTodos, CeldasPrincipal));
}

// The filter with the most ink (every cell filled, both colour keys) and the one with the least.
void DibujarEnPdf(benchmark::State& state) {
    const int filtro = int(state.range(0));
    Preparar(filtro);
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("tabla.pdf"));
    for (auto _ : state) {
        const auto pdf = PdfDeLaPagina(QPageLayout::Landscape, [filtro](QPainter& p, QPaintDevice& pagina) {
            PrepararImpresora(p);
            CentrarTabla(p, pagina);
            DibujarTabla(p, filtro);
        });
        if (!pdf || !GuardarArchivoEntero(archivo, *pdf)) state.SkipWithError("the PDF could not be written");
    }
}

} // namespace

BENCHMARK(Componer)->Unit(benchmark::kMicrosecond);
BENCHMARK(DibujarEnPdf)->Arg(FiltroTodos)->Arg(FiltroVacia)->Unit(benchmark::kMillisecond);

} // namespace corvane

// Fonts need an application; the offscreen platform needs no screen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
