// The main window coloured by a property and in the year view, on the program brought up offscreen (unless
// QT_QPA_PLATFORM says otherwise). Targets: a new property (colours, names and the legend's scale, with the
// repaint) under 5 ms; one step of the year slider, with the table coloured by density, under 5 ms.
#include "core/EstadoPrograma.h"
#include "framework/modVentanas.h"
#include "table/frmAnioTabla.h"
#include "table/modTablaEnAnio.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSlider>

namespace corvane {
namespace {

// The legend open, as choosing a property from the menu leaves it.
void MostrarLeyenda() {
    if (QWidget* leyenda = Ventanas().frmLeyenda) leyenda->show();
}

void ColorearOtraPropiedad(benchmark::State& state) {
    MostrarLeyenda();
    const QString claves[] = {QStringLiteral("Densidad"), QStringLiteral("Fusion"),
                              QStringLiteral("Electronegatividad"), QStringLiteral("Atomico")};
    int i = 0;
    for (auto _ : state) {
        Estado().FijarColoreado(claves[i++ % 4]);
        QApplication::processEvents();
    }
    Estado().FijarColoreado({});
}

// Dragging the slider across the years, one year a step.
void MoverElAnio(benchmark::State& state) {
    MostrarLeyenda();
    Estado().FijarColoreado(QStringLiteral("Densidad"));
    auto* anio = qobject_cast<frmAnioTabla*>(Ventanas().frmAnioTabla.data());
    anio->show();
    QSlider* deslizador = anio->Deslizador();
    const int ultimo = UltimoAnioTabla();
    int valor = PrimerAnioTabla;
    for (auto _ : state) {
        deslizador->setValue(valor);
        QApplication::processEvents();
        valor = valor == ultimo ? PrimerAnioTabla : valor + 1;
    }
    anio->hide();
    Estado().FijarColoreado({});
}

BENCHMARK(ColorearOtraPropiedad)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoverElAnio)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace corvane
