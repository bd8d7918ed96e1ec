/*
 * Keeps the registered VentanasIdioma in one file-level pointer, set and read without ownership.
 */
#include "languages/VentanasIdioma.h"

namespace corvane {

namespace {
VentanasIdioma* registradas = nullptr;
}

void EstablecerVentanasIdioma(VentanasIdioma* ventanas) {
    registradas = ventanas;
}
VentanasIdioma* VentanasDeIdioma() {
    return registradas;
}

} // namespace corvane
