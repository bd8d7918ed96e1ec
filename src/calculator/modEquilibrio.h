#pragma once

#include "calculator/EcuacionQuimica.h"

#include <vector>

namespace corvane {

enum class ResultadoEquilibrio {
    Equilibrada,    // one solution with every coefficient positive: coeficientes
    Confirmada,     // coefficients were written, and as written (1 where none is) they balance
    Desequilibrada, // coefficients were written, and no solution keeps them: recuentos, as written
    Imposible,      // no solution, whatever the coefficients: elemento
    NoParticipa,    // the one solution gives the species of senaladas 0 (and maybe others less than 0)
    LadoContrario,  // the one solution gives the species of senaladas less than 0
    Varias,         // more than one independent solution: reacciones, and coeficientes when one is offered
    Compleja,       // more work than an equation may take
};

// The atoms of one element, or the charge (numero 0), on each side.
struct Recuento {
    qint16 numero;
    Racional izquierda, derecha;
};

struct Equilibrio {
    ResultadoEquilibrio resultado = ResultadoEquilibrio::Compleja;
    // One per species: the solution; under Varias the all-positive one offered, with the least sum of
    // coefficients (propuestaMinima) or the least found within the work allowed; empty when there is none.
    std::vector<Racional> coeficientes;
    bool propuestaMinima = false;
    // Under NoParticipa and LadoContrario, the species (from 0) whose coefficient is 0 or negative; under
    // Varias, those that are 0 in every solution.
    std::vector<int> senaladas;
    // Under Imposible: the element that cannot balance (0 the charge, -1 when no single one is to blame).
    qint16 elemento = -1;
    // Under Varias: independent reactions, one whole coefficient per species, negative on the other side.
    std::vector<std::vector<Entero>> reacciones;
    std::vector<Recuento> recuentos;

    bool Bien() const {
        return resultado == ResultadoEquilibrio::Equilibrada || resultado == ResultadoEquilibrio::Confirmada;
    }
};

// Past this many milliseconds balancing gives up with Compleja.
inline constexpr qint64 kPlazoEquilibrio = 500;

// With no coefficient written, the least whole ones. With some written, the equation is first checked as
// written, 1 standing where none is; when that does not balance, the written ones are kept and the others
// follow from them (fractions where they must), so that writing one picks one of many solutions.
Equilibrio Equilibrar(const Ecuacion& ecuacion);

// Each element's atoms, in order of first appearance, and the charge when some species has one, on both
// sides under `coeficientes`.
std::vector<Recuento> Recuentos(const Ecuacion& ecuacion, const std::vector<Racional>& coeficientes);

} // namespace corvane
