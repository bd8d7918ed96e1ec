#pragma once

#include "core/TablaElementos.h"

#include <array>

namespace corvane::actuales {

// One element of the current table. Numbers are written as IUPAC writes them, with a decimal point. A null
// field keeps the classic table's value; the elements the classic table lacks have "--" where no field is
// given.
struct Fila {
    const char* simbolo;
    // The conventional atomic weight; for an element without a standard weight, the mass number of its most
    // stable isotope.
    const char* peso;
    // The standard atomic weight with its uncertainty, "4.002602(2)", or its interval, "[1.00784, 1.00811]";
    // "" for an element without one.
    const char* pesoEstandar;
    const char* estructura = nullptr;
    const char* fecha = nullptr;
    const char* descubridor = nullptr;
    const char* grupo = nullptr;
    const char* periodo = nullptr;
    const char* caracter = nullptr;
};

// Filas[n - 1] is element n.
extern const std::array<Fila, MaximoElementos> Filas;

} // namespace corvane::actuales

namespace corvane {

// The elements whose symbol and name the current table changes (103, 112 to 116) or adds (117, 118).
inline constexpr std::array<int, 8> ElementosRenombrados{103, 112, 113, 114, 115, 116, 117, 118};

inline bool EsRenombrado(int numero) {
    return numero == 103 || (numero >= 112 && numero <= MaximoElementos);
}

} // namespace corvane
