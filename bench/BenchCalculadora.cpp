// Lines per second through ParseExpression, by kind of line. Targets on one core: plain arithmetic at
// least 500,000 lines per second, formula lines at least 100,000.
#include "calculator/clsAnalizador.h"
#include "core/TablaElementos.h"
#include "core/modValores.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

namespace corvane {
namespace {

void Preparar(clsUniversal& almacen) {
    static bool hecho = false;
    if (!hecho) {
        SeparadorDecimal = QStringLiteral(".");
        CargarElementos();
        hecho = true;
    }
    almacen.strDegreeUnit = QStringLiteral("deg");
    // The program ships no constants: pi and g are the user's, as in most settings files.
    if (!almacen.ConstExists(QStringLiteral("g"))) almacen.AddConstant(QStringLiteral("g"), 9.81, -1);
    if (!almacen.ConstExists(QStringLiteral("pi")))
        almacen.AddConstant(QStringLiteral("pi"), 3.14159265358979, -1);
    if (almacen.FunctionExists(QStringLiteral("f")).isEmpty())
        almacen.AddFunction(QStringLiteral("f"), QStringLiteral("2*(x)+1"), -1);
    if (almacen.FunctionExists(QStringLiteral("cuad")).isEmpty())
        almacen.AddFunction(QStringLiteral("cuad"), QStringLiteral("(x)^2+g"), -1);
}

void Lineas(benchmark::State& state, const QStringList& lineas) {
    clsUniversal almacen;
    Preparar(almacen);
    clsAnalizador analizador(almacen);
    double suma = 0;
    for (auto _ : state) {
        for (const QString& linea : lineas) {
            suma += analizador.ParseExpression(linea);
            if (analizador.errNumber != 0) state.SkipWithError("a line failed");
        }
    }
    benchmark::DoNotOptimize(suma);
    state.SetItemsProcessed(state.iterations() * lineas.size());
}

void Aritmetica(benchmark::State& state) {
    Lineas(state, {"2+3*4-(5/7)^2", "12.5*3-(8/3)^2", "1+2+3+4+5+6+7+8", "(1.5+2.25)*(3-0.5)/7"});
}
void FuncionesYConstantes(benchmark::State& state) {
    Lineas(state, {"2*sin(30)+pi", "sqr(2)*log(100)", "cos(60)+tan(45)", "ln(10)*g"});
}
void Formulas(benchmark::State& state) {
    Lineas(state, {"Ca(OH)2", "2*h2o", "C6H12O6", "CuSO4+5H2O"});
}
void FuncionesDeUsuario(benchmark::State& state) {
    Lineas(state, {"f(3)", "cuad(2)+f(1)", "f(f(2))"});
}

} // namespace

BENCHMARK(Aritmetica);
BENCHMARK(FuncionesYConstantes);
BENCHMARK(Formulas);
BENCHMARK(FuncionesDeUsuario);

} // namespace corvane

BENCHMARK_MAIN();
