/*
 * Holds the single window registry, created on first use.
 */
#include "table/modVentanas.h"

namespace corvane {

RegistroVentanas& Ventanas() {
    static RegistroVentanas registro;
    return registro;
}

} // namespace corvane
