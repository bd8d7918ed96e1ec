#pragma once

#include "calculator/EcuacionQuimica.h"
#include "calculator/modLectorEcuacion.h"

#include <QString>

#include <optional>
#include <vector>

namespace corvane {

enum class UnidadCantidad { Gramo, Miligramo, Kilogramo, Mol, Milimol };

// An amount given for one species of an equation.
struct Cantidad {
    int especie; // from 0
    double valor;
    UnidadCantidad unidad;
};

enum class FalloCantidad {
    Ninguno,
    Numero,        // no positive number first
    Unidad,        // texto: not g, mg, kg, mol or mmol
    Formula,       // lectura: the formula cannot be read
    Ausente,       // texto: no species of the equation has that formula
    Ninguna,       // no amount was given
    Repetida,      // texto: a species given twice
    Mezcla,        // amounts of reactants and of products together
    SinEquilibrar, // the coefficients are not all positive
};

struct ErrorCantidad {
    FalloCantidad tipo = FalloCantidad::Ninguno;
    qsizetype posicion = -1; // in the amount's text, from 0
    QString texto;
    ErrorLectura lectura;
};

struct LecturaCantidad {
    Cantidad cantidad{};
    ErrorCantidad error;
    bool Bien() const { return error.tipo == FalloCantidad::Ninguno; }
};

// "10 g C3H8", "2,5 mol O2", "1e-3 kg H2O(l)": a positive number with "." or "," for decimals, a unit, and
// the formula of a species of `ecuacion` (read as the equation's are; its state label may be left out).
LecturaCantidad LeerCantidad(const QString& texto, const Ecuacion& ecuacion);

// What one species takes or gives at the extent of reaction that the amounts allow.
struct FilaCantidad {
    double masaMolar = 0; // g/mol
    double moles = 0;     // that react or form
    double gramos = 0;
    std::optional<double> molesDados;
    double excesoMoles = 0; // of a given reactant, what is left over
    double excesoGramos = 0;
    bool limitante = false; // of two or more reactants given, the first to run out
};

struct Cantidades {
    std::vector<FilaCantidad> filas; // one per species
    double avance = 0;               // moles of reaction: a species' moles are its coefficient times this
    ErrorCantidad error;
    bool Bien() const { return error.tipo == FalloCantidad::Ninguno; }
};

// Given reactants react until the first runs out. Given products are what must form, so the reaction goes
// as far as the largest of them needs. Reactants and products are not given together.
Cantidades CalcularCantidades(const Ecuacion& ecuacion, const std::vector<Racional>& coeficientes,
                              const std::vector<Cantidad>& dadas);

} // namespace corvane
