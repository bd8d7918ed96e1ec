#include "framework/modGanchos.h"

namespace corvane {

namespace {
std::function<void(int)> verDatosAvanzados;
std::function<void()> mostrarTablaPeriodica;
ConstructorLogo constructorLogo;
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
