#pragma once

#include <QString>

namespace corvane {

// What the data sheet shows beside the atomic weight with the current table. For an element with a standard
// atomic weight, that weight with its uncertainty, "4.002602(2)", or its interval, "[1.00784, 1.00811]",
// in the user's decimal separator (under a decimal comma the ends of an interval are parted by "; ");
// for one without, the mass number of its most stable isotope, which is also its atomic weight in the
// table. Both texts are empty with the classic table.
struct PesoEstandar {
    QString etiqueta; // "Peso atómico estándar", or "Número másico del isótopo más estable"
    QString valor;
};
PesoEstandar PesoEstandarDe(int numero);

// The line that names the current table's source, "Datos: IUPAC/CIAAW 2021 (Gd, Lu, Zr: 2024)"; empty with
// the classic table.
QString FuenteDatos();

} // namespace corvane
