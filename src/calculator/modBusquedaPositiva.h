#pragma once

#include "calculator/modAlgebraExacta.h"

#include <optional>
#include <vector>

namespace corvane {

// An all-positive solution offered where an equation has many.
struct Propuesta {
    std::vector<Racional> x;
    bool minima = false; // no solution with whole unknowns has a smaller sum
};

// Beyond this many trials, or past the time allowed, the best solution found so far is offered, not
// proven the least.
inline constexpr long kPruebasMaximas = 200000;

// The solution of a system of `u` unknowns in reduced form (`r`, with the right-hand side as its last
// column, and `pivotes` its pivot columns) whose unknowns are all whole numbers of at least 1, with the least
// sum. Nothing when there is none; or, where the right-hand side is not zero, when none was found in the work
// allowed.
std::optional<Propuesta> BuscarPositiva(const Matriz& r, const std::vector<int>& pivotes, size_t u,
                                        const Plazo& plazo);

// Whether m·z = 0 has a solution with every z at least 1 (so, scaled, one with every z positive).
bool TienePositiva(const Matriz& m, const Plazo& plazo);

} // namespace corvane
