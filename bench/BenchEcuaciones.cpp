// Chemical equations read and balanced. Target on one core: a 10-species equation in under 1 ms.
#include "calculator/modEquilibrio.h"
#include "calculator/modLectorEcuacion.h"
#include "core/TablaElementos.h"
#include "core/modValores.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace corvane {
namespace {

void Ajustar(benchmark::State& state, const QString& texto, ResultadoEquilibrio esperado) {
    static const bool cargada = (SeparadorDecimal = QStringLiteral("."), CargarElementos(), true);
    (void)cargada;
    for (auto _ : state) {
        const Lectura<Ecuacion> l = LeerEcuacion(texto);
        const Equilibrio eq = Equilibrar(l.valor);
        if (eq.resultado != esperado) state.SkipWithError("unexpected answer");
        benchmark::DoNotOptimize(eq.coeficientes.data());
    }
}

// The combustion of a protein-like formula with nine elements: one solution, coefficients in the thousands.
void DiezEspecies(benchmark::State& state) {
    Ajustar(state, "C2952H4664N812O832S8Fe4P4Cl2K2 + O2 -> CO2 + H2O + NO2 + SO2 + P4O10 + Cl2 + Fe2O3 + K2O",
            ResultadoEquilibrio::Equilibrada);
}

void RedoxNueveEspecies(benchmark::State& state) {
    Ajustar(state, "K4Fe(CN)6 + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O",
            ResultadoEquilibrio::Equilibrada);
}

void Ionica(benchmark::State& state) {
    Ajustar(state, "MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O", ResultadoEquilibrio::Equilibrada);
}

// Ten species and three independent reactions: the search for the all-positive one with the least sum.
void DiezEspeciesVariasSoluciones(benchmark::State& state) {
    Ajustar(state, "NH4ClO4 + Al + Fe2O3 + Mg -> Al2O3 + AlCl3 + NO + H2O + Fe + MgO",
            ResultadoEquilibrio::Varias);
}

} // namespace

BENCHMARK(DiezEspecies)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedoxNueveEspecies)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ionica)->Unit(benchmark::kMicrosecond);
BENCHMARK(DiezEspeciesVariasSoluciones)->Unit(benchmark::kMicrosecond);

} // namespace corvane

BENCHMARK_MAIN();
