#include "framework/modGanchos.h"
#include "core/RestablecerEstado.h"

namespace corvane {

namespace {
std::function<void(int)> verDatosAvanzados;
std::function<void()> mostrarTablaPeriodica;
ConstructorLogo constructorLogo;

const PiezaEstado kGanchos(
    "ganchos",
    [] {
        verDatosAvanzados = {};
        mostrarTablaPeriodica = {};
        constructorLogo = {};
    },
    [] {
        return Puesto(verDatosAvanzados) + QLatin1Char('|') + Puesto(mostrarTablaPeriodica) +
               QLatin1Char('|') + Puesto(constructorLogo);
    });
} // namespace

void VerDatosAvanzados(int n) {
    if (verDatosAvanzados) verDatosAvanzados(n);
}

void EstablecerVerDatosAvanzados(std::function<void(int n)> hacer) {
    verDatosAvanzados = std::move(hacer);
}

void MostrarTablaPeriodica() {
    if (mostrarTablaPeriodica) mostrarTablaPeriodica();
}

void EstablecerMostrarTablaPeriodica(std::function<void()> mostrar) {
    mostrarTablaPeriodica = std::move(mostrar);
}

void PonerLogo(QWidget* ventana, int izquierda, int arriba) {
    if (constructorLogo) constructorLogo(ventana, izquierda, arriba);
}

void EstablecerConstructorLogo(ConstructorLogo construir) {
    constructorLogo = std::move(construir);
}

} // namespace corvane
