// Colouring the table by a property and the year view, as the main window asks for them. Targets: a new
// property (the scale, then the background and text colour of every cell) under 5 ms; one step of the year
// slider (the elements known, hidden on top of the filter) under 5 ms.
#include "core/TablaElementos.h"
#include "core/modValores.h"
#include "table/modColorPorPropiedad.h"
#include "table/modFiltro.h"
#include "table/modTablaEnAnio.h"

#include <benchmark/benchmark.h>

namespace corvane {
namespace {

void Preparar() {
    static bool hecho = false;
    if (!hecho) {
        SeparadorDecimal = QStringLiteral(".");
        CargarElementos();
        hecho = true;
    }
}

void ColorearUnaPropiedad(benchmark::State& state) {
    Preparar();
    const auto propiedad = static_cast<PropiedadColor>(state.range(0));
    state.SetLabel(ClavePropiedadColor(propiedad).toStdString());
    const ConjuntoElementos todos = TodosLosElementos();
    for (auto _ : state) {
        auto tabla = ColorearPorPropiedad(propiedad, todos);
        benchmark::DoNotOptimize(tabla);
    }
}

// The year view hides cells: the scale comes from fewer of them.
void ColorearEnUnAnio(benchmark::State& state) {
    Preparar();
    const ConjuntoElementos en1800 = ConocidosEn(1800);
    for (auto _ : state) {
        auto tabla = ColorearPorPropiedad(PropiedadColor::Densidad, en1800, Paleta::Cividis);
        benchmark::DoNotOptimize(tabla);
    }
}

// Dragging the slider over the whole range: one year per iteration.
void MoverElAnio(benchmark::State& state) {
    Preparar();
    CeldasTabla celdas;
    int anio = PrimerAnioTabla;
    const int ultimo = UltimoAnioTabla();
    for (auto _ : state) {
        FiltrarCeldas(celdas, FiltroTodos);
        OcultarDesconocidos(celdas, ConocidosEn(anio));
        benchmark::DoNotOptimize(celdas);
        anio = anio == ultimo ? PrimerAnioTabla : anio + 1;
    }
}

} // namespace

BENCHMARK(ColorearUnaPropiedad)->DenseRange(1, 12)->Unit(benchmark::kMicrosecond);
BENCHMARK(ColorearEnUnAnio)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoverElAnio)->Unit(benchmark::kMicrosecond);

} // namespace corvane

BENCHMARK_MAIN();
