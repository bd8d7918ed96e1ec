#pragma once

#include "calculator/EcuacionQuimica.h"

#include <QString>

#include <vector>

namespace corvane {

// g/mol of the electron, which the element table does not hold.
inline constexpr double kMasaElectron = 5.48579909065e-4;

// The molar mass of a species in g/mol, from the atomic weights of the table in use; a charge adds or
// takes electrons' mass.
double MasaMolar(const Especie& especie);

// One element's share of a formula's mass.
struct ParteComposicion {
    qint16 numero;
    Entero cuenta;
    double masa;       // g/mol
    double porcentaje; // of the formula's mass
};

// Each element of the species, in order of first appearance; none for the electron.
std::vector<ParteComposicion> Composicion(const Especie& especie);

// The reverse: a formula from each element's share of the mass.
enum class FalloEmpirica {
    Ninguno,
    Vacia,
    LineaLarga,
    Simbolo,    // texto: what should have been one element's symbol
    Numero,     // an element without its share
    Repetido,   // texto: an element given twice
    NoPositivo, // texto: a share of 0 or less
    SinRazon,   // no whole multiple up to kMultiplicadorMaximo brings the ratios near whole numbers
};

struct ErrorEmpirica {
    FalloEmpirica tipo = FalloEmpirica::Ninguno;
    qsizetype posicion = -1; // from 0
    QString texto;
};

struct ParteEmpirica {
    qint16 numero;
    double dato;  // as given: a percentage, or a mass in any unit
    double moles; // dato / atomic weight
    double razon; // moles / the least of them
    int subindice;
};

// Ratios are taken as whole when every one, times the least multiplier that brings them all within
// kTolerancia of a whole number, is rounded; past 6 nearly any ratios would fit some multiplier.
inline constexpr int kMultiplicadorMaximo = 6;
inline constexpr double kTolerancia = 0.1;

struct Empirica {
    QString formula; // "CH2O"
    std::vector<ParteEmpirica> partes;
    int multiplicador = 1;
    ErrorEmpirica error; // partes and their ratios are filled under SinRazon too
    bool Bien() const { return error.tipo == FalloEmpirica::Ninguno; }
};

// Symbols, each followed by its share: "C 40 H 6.71 O 53.29", "C: 40 %, H: 6,71 %, O: 53.29 %". The shares
// need not add up to 100: masses from an analysis serve as well.
Empirica FormulaEmpirica(const QString& texto);

} // namespace corvane
