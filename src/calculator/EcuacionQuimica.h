#pragma once

#include <QList>
#include <QString>

#include <boost/multiprecision/cpp_int.hpp>

#include <optional>
#include <vector>

namespace corvane {

// Counts and coefficients are exact: a coefficient may need more than 64 bits, and a fraction must stay one.
using Entero = boost::multiprecision::cpp_int;
using Racional = boost::multiprecision::cpp_rational;

// A piece of a formula as a window draws it: counts as subscripts, the charge as a superscript.
enum class EstiloTramo { Normal, Subindice, Superindice };

struct Tramo {
    EstiloTramo estilo;
    QString texto;
    bool operator==(const Tramo&) const = default;
};

// How many atoms of one element a species holds.
struct Atomos {
    qint16 numero;
    Entero cuenta;
};

// One species of an equation, or a formula read alone.
struct Especie {
    // As written, with the capitals of the formula reader and without blanks: "Fe^3+", "CuSO4·5H2O",
    // "H2O(l)".
    QString formula;
    // The formula without its state label, by which a species is named ("H2O" for "H2O(l)").
    QString clave;
    QList<Tramo> tramos;
    std::vector<Atomos> atomos; // elements in order of first appearance; counts may be 0 ("H0")
    Entero carga;
    bool producto = false;
    std::optional<Racional> coeficienteDado; // the coefficient written before it
    qsizetype inicio = 0;                    // where it begins in the line, coefficient included (from 0)
};

// Reactants first, then products.
struct Ecuacion {
    std::vector<Especie> especies;
    int Reactivos() const {
        int n = 0;
        for (const Especie& e : especies)
            n += e.producto ? 0 : 1;
        return n;
    }
};

} // namespace corvane
