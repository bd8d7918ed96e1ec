#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace corvane {

// The element whose symbol is exactly `simbolo` ("Cl", not "cl"), lowest atomic number first; 0 when none.
// With the current table, the classic symbols it replaced ("Lw", "Uub" ... "Uuh") are found too.
// Every reading of formulas (the calculator's and the chemical equations') asks this one function.
qint16 NumeroDeSimbolo(QStringView simbolo);

// The atomic weight of element `numero` (1 up to the table's size), read from the table in use.
double PesoAtomico(qint16 numero);

// One element of a normalised formula with its count ("" when none was written).
struct PiezaFormula {
    qint16 numero;
    QStringView cuenta;
};

// The pieces of a normalised formula, "H2O" gives H with "2" and O with ""; nothing when a piece names no
// element or its count is not all digits. The views point into `formula`.
std::optional<QList<PiezaFormula>> PiezasFormula(QStringView formula);

// What NormalizarFormula gives for a name that cannot be split into element symbols.
inline const QString kImposible = QStringLiteral("Imposible");

// The atomic number of a symbol written with an optional count ("h2" gives 1), 0 when there is none.
// The text is rewritten as the symbol properly capitalised followed by the count ("H2"), found or not, and
// found as the table writes it ("lw" gives "Lr" with the current table); a text whose part after its first
// digit is not all digits is left as it was and gives 0. A symbol the current table brought is found only
// as written with its own capitals ("Nh", not "nh").
qint16 BuscarSimbolo(QString& texto);

// Splits a name into element symbols with counts and writes them as the table does: "h2o" gives "H2O",
// "nacl" gives "NaCl", "co" gives "Co" but "CO" gives "CO"; with the current table "uub" gives "Cn", and
// "Nh3" gives "Nh3" but "nh3" "NH3". Capitals guide the first attempt at each point; the second tries
// symbols of one, two and three letters, backtracking when the rest of the name cannot be split.
// kImposible when no split exists; "" for "".
QString NormalizarFormula(const QString& texto);

// The arithmetic expression of a normalised formula's molar mass, the table's atomic weights joined by
// "+", each times its count when there is one: "H2O" gives "1,0079*2+15,999" with decimal commas.
// kImposible when a piece names no element, so that evaluating it fails.
QString ExpresionMasaMolar(const QString& formula);

} // namespace corvane
