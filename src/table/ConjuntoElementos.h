#pragma once

#include "core/TablaElementos.h"

#include <bitset>

namespace corvane {

// A set of elements by atomic number: bit n is element n, bit 0 is never used.
using ConjuntoElementos = std::bitset<MaximoElementos + 1>;

// Elements 1 to NumeroElementos, the elements of the table in use.
inline ConjuntoElementos TodosLosElementos() {
    ConjuntoElementos todos;
    for (int n = 1; n <= NumeroElementos; ++n)
        todos.set(n);
    return todos;
}

} // namespace corvane
