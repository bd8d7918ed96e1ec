#include "languages/ProgresoIdioma.h"

namespace corvane {

namespace {
ProgresoIdioma* registrado = nullptr;
}

void EstablecerProgresoIdioma(ProgresoIdioma* progreso) {
    registrado = progreso;
}
ProgresoIdioma* ProgresoDeIdioma() {
    return registrado;
}

} // namespace corvane
