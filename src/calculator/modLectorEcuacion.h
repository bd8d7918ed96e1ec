#pragma once

#include "calculator/EcuacionQuimica.h"

#include <QString>

namespace corvane {

// Longer lines and more species are refused before any work: what a chemist writes fits well within them,
// and past them the balancing could not be promised within a second.
inline constexpr qsizetype kLargoMaximoEcuacion = 10000;
inline constexpr int kEspeciesMaximas = 100;

enum class FalloLectura {
    Ninguno,
    Vacia,
    LineaLarga,         // texto: the line's length
    DemasiadasEspecies, // especie: the first one past the limit
    SinFlecha,
    VariasFlechas,
    SinReactivos,
    SinProductos,
    EspecieVacia,       // a "+" or a coefficient with no formula
    SimboloDesconocido, // texto: the letters that name no element
    CorcheteSinCerrar,  // texto: "(" or "["
    CorcheteSinAbrir,   // texto: ")" or "]"
    CorcheteDistinto,   // texto: the closing one; it does not match the one opened
    GrupoVacio,
    CargaNoValida,       // a charge is "^2+", "^+" or "^-2", with its sign
    CargaSinCircunflejo, // texto: a sign stuck to a formula, "Cl-", a charge written without "^"
    NadaTrasPunto,       // a hydrate's "·", "*" or "." with no formula after it
    Caracter,            // texto: the character not expected there
    Coeficiente,         // texto: a coefficient of 0, or a fraction over 0
};

// Where reading stopped, for a message that points at the fault.
struct ErrorLectura {
    FalloLectura tipo = FalloLectura::Ninguno;
    qsizetype posicion = -1; // character of the line, from 0; -1 for the line as a whole
    int especie = 0;         // from 1; 0 when the fault is in no species
    QString texto;
};

template <typename T> struct Lectura {
    T valor;
    ErrorLectura error;
    bool Bien() const { return error.tipo == FalloLectura::Ninguno; }
};

// Species joined by "+", sides by "->", "→", "=>" or "=". A species is an optional coefficient (2, 1/2,
// 1.5), a formula as the calculator reads it ("kmno4" is KMnO4), with "()" and "[]" groups, hydrates after
// "·", "*" or ".", a charge after "^" ("Fe^3+", "MnO4^-", also "Fe³⁺") and a state label "(s)", "(l)", "(g)"
// or "(aq)", which is kept for display only. The electron is "e-" or "e^-".
Lectura<Ecuacion> LeerEcuacion(const QString& linea);

// One species alone, as in "CuSO4·5H2O" or "2 Fe^3+": the whole text must be read.
Lectura<Especie> LeerEspecie(const QString& texto);

} // namespace corvane
