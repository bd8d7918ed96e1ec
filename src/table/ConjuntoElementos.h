#pragma once

#include "core/TablaElementos.h"

#include <bitset>

namespace corvane {

// A set of elements by atomic number: bit n is element n, bit 0 is never used.
using ConjuntoElementos = std::bitset<NumeroElementos + 1>;

// Elements 1 to NumeroElementos.
inline ConjuntoElementos TodosLosElementos() {
    ConjuntoElementos todos;
    todos.set();
    todos.reset(0);
    return todos;
}

} // namespace corvane
