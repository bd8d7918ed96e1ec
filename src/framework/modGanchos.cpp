/*
 * Keeps each hook in a file-scope std::function slot that its Establecer function sets. Each hook
 * is called through a wrapper that does nothing while its slot is empty. The state piece clears
 * all four slots and describes them joined by '|', in the order they are declared.
 */
#include "framework/modGanchos.h"
#include "core/RestablecerEstado.h"

namespace corvane {

namespace {
std::function<void(int)> verDatosAvanzados;
std::function<void()> mostrarTablaPeriodica;
ConstructorLogo constructorLogo;
CopiaImagen copiaImagen;

const PiezaEstado kGanchos(
    "ganchos",
    [] {
        verDatosAvanzados = {};
        mostrarTablaPeriodica = {};
        constructorLogo = {};
        copiaImagen = {};
    },
    [] {
        return Puesto(verDatosAvanzados) + QLatin1Char('|') + Puesto(mostrarTablaPeriodica) +
               QLatin1Char('|') + Puesto(constructorLogo) + QLatin1Char('|') + Puesto(copiaImagen);
    });
} // namespace

void VerDatosAvanzados(int n) {
    // The number n is passed on to the hook without any check.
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

bool PonerImagenEnPortapapeles(QWidget* dueno, const QPixmap& imagen) {
    // An unset hook gives false, the same answer as a copy the hook itself refused.
    return copiaImagen && copiaImagen(dueno, imagen);
}

void EstablecerCopiaImagen(CopiaImagen copiar) {
    copiaImagen = std::move(copiar);
}

} // namespace corvane
