// The windows of analysis and temperature at work, on the whole program brought up as at start-up
// (offscreen unless QT_QPA_PLATFORM says otherwise). Targets: filling the data sheet for one element at most
// 2 ms; one full graph drawing (116 balls) at most 10 ms; one pointer readout at most 0.2 ms; one change of
// the temperature, with the table recoloured, filtered and repainted, at most 5 ms; one switch between the
// element tables, with every window shown following it and repainted, under 50 ms; the first opening of a
// window that builds its controls on first use under 50 ms.
#include "analysis/frmAvanzado.h"
#include "analysis/frmGraficas.h"
#include "calculator/modCalculadora.h"
#include "core/EstadoPrograma.h"
#include "credits/frmAcercaDe.h"
#include "framework/modComandos.h"
#include "framework/modGanchos.h"
#include "framework/modVentanas.h"
#include "table/frmLeyenda.h"
#include "temperature/frmTemperatura.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include <memory>
#include <type_traits>

namespace corvane {
namespace {

template <typename T> T* Ventana(QPointer<QWidget> RegistroVentanas::*lugar) {
    return qobject_cast<T*>((Ventanas().*lugar).data());
}

void LlenarHoja(benchmark::State& state) {
    auto* hoja = Ventana<frmAvanzado>(&RegistroVentanas::frmAvanzado);
    int n = 0;
    for (auto _ : state)
        hoja->VerDatosAvanzados(n++ % 116 + 1);
}

void DibujarGrafica(benchmark::State& state) {
    auto* grafica = Ventana<frmGraficas>(&RegistroVentanas::frmGraficas);
    for (auto _ : state) {
        grafica->MandarPropiedadesDeLaGrafica();
        benchmark::DoNotOptimize(grafica->Imagen().cacheKey());
    }
}

// The pointer sweeping across the drawing, at the height of the lowest balls.
void LeerPuntero(benchmark::State& state) {
    auto* grafica = Ventana<frmGraficas>(&RegistroVentanas::frmGraficas);
    grafica->MandarPropiedadesDeLaGrafica();
    double x = 1300;
    for (auto _ : state) {
        grafica->LeerPuntero(x, 4200);
        x = x > 8300 ? 1300 : x + 37;
    }
}

// Typed temperatures that move many elements between states; the repaint of the table is included.
void CambiarTemperatura(benchmark::State& state) {
    QLineEdit* caja = Ventana<frmTemperatura>(&RegistroVentanas::frmTemperatura)->CajaTemperatura();
    const QString temperaturas[] = {QStringLiteral("29"), QStringLiteral("2000"), QStringLiteral("-200"),
                                    QStringLiteral("900")};
    int i = 0;
    for (auto _ : state) {
        caja->setText(temperaturas[i++ % 4]);
        QApplication::processEvents();
    }
}

// Every window that follows the table shown: the main window, the data sheet, the graph, the calculator with
// its picker and the equations window with an equation; each switch is followed by their repaint.
void CambiarTabla(benchmark::State& state) {
    VerDatosAvanzados(118 - 2);
    EjecutarBoton(ComandoGraficas, QString());
    EjecutarBoton(ComandoCalculadora, QString());
    MostrarSelectorElementos(true);
    QWidget* ecuaciones = Ventanas().frmEcuaciones;
    ecuaciones->show();
    if (auto* linea = ecuaciones->findChild<QLineEdit*>())
        linea->setText(QStringLiteral("KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2"));
    QApplication::processEvents();
    Tabla tabla = TablaEnUso();
    for (auto _ : state) {
        tabla = tabla == Tabla::Clasica ? Tabla::Actual : Tabla::Clasica;
        Estado().FijarTabla(tabla);
        QApplication::processEvents();
    }
    Estado().FijarTabla(Tabla::Clasica);
    for (QWidget* ventana : {Ventanas().frmAvanzado.data(), Ventanas().frmGraficas.data(),
                             Ventanas().frmCalculadora.data(), Ventanas().frmElementos.data(), ecuaciones})
        ventana->hide();
    QApplication::processEvents();
}

// Made as start-up makes it (not timed), then shown until it has painted, its controls built on the way; the
// data sheet opens on an element, as a click on a cell opens it.
template <typename T> void AbrirPorPrimeraVez(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto ventana = std::make_unique<T>();
        if constexpr (std::is_same_v<T, frmAvanzado>) ventana->PrepararListasPropiedades();
        QApplication::processEvents();
        state.ResumeTiming();
        if constexpr (std::is_same_v<T, frmAvanzado>) ventana->VerDatosAvanzados(26);
        ventana->show();
        QApplication::processEvents();
        state.PauseTiming();
        ventana.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(LlenarHoja)->Unit(benchmark::kMicrosecond);
BENCHMARK(DibujarGrafica)->Unit(benchmark::kMicrosecond);
BENCHMARK(LeerPuntero)->Unit(benchmark::kMicrosecond);
BENCHMARK(CambiarTemperatura)->Unit(benchmark::kMicrosecond);
BENCHMARK(CambiarTabla)->Unit(benchmark::kMillisecond);
BENCHMARK(AbrirPorPrimeraVez<frmAvanzado>)->Unit(benchmark::kMillisecond);
BENCHMARK(AbrirPorPrimeraVez<frmGraficas>)->Unit(benchmark::kMillisecond);
BENCHMARK(AbrirPorPrimeraVez<frmTemperatura>)->Unit(benchmark::kMillisecond);
BENCHMARK(AbrirPorPrimeraVez<frmLeyenda>)->Unit(benchmark::kMillisecond);
BENCHMARK(AbrirPorPrimeraVez<frmAcercaDe>)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvane
