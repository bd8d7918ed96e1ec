/*
 * Holds the one registered ProgresoIdioma in a file-level pointer without ownership. The
 * registered state piece's reset sets it back to none.
 */
#include "languages/ProgresoIdioma.h"
#include "core/RestablecerEstado.h"

namespace corvane {

namespace {
ProgresoIdioma* registrado = nullptr;
const PiezaEstado kProgreso(
    "progreso de idioma", [] { registrado = nullptr; }, [] { return Puesto(registrado); });
} // namespace

void EstablecerProgresoIdioma(ProgresoIdioma* progreso) {
    registrado = progreso;
}
ProgresoIdioma* ProgresoDeIdioma() {
    return registrado;
}

} // namespace corvane
