// Switching between the classic and the current element table, as a window's switch asks for it: the table
// refilled with the language's names and the converted temperatures kept. Target: well under 50 ms a switch.
#include "core/TablaElementos.h"
#include "core/modTablas.h"
#include "core/modValores.h"
#include "languages/modTraduccionesInternas.h"

#include <benchmark/benchmark.h>

namespace corvane {
namespace {

void CambiarDeTabla(benchmark::State& state) {
    SeparadorDecimal = QStringLiteral(",");
    CargarElementos();
    CargarTextosEspanol();
    Tabla tabla = Tabla::Clasica;
    for (auto _ : state) {
        tabla = tabla == Tabla::Clasica ? Tabla::Actual : Tabla::Clasica;
        CambiarTabla(tabla);
        benchmark::DoNotOptimize(TablaElementos[NumeroElementos].Nombre);
    }
    CambiarTabla(Tabla::Clasica);
}
BENCHMARK(CambiarDeTabla)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace corvane

BENCHMARK_MAIN();
