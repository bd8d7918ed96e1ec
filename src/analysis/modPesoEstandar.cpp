/*
 * Gives the data sheet's label and value for an element's standard atomic weight, and the name of
 * the data source, both only while the current table is in use. Elements without a stored weight
 * fall back to the element table's weight.
 */
#include "analysis/modPesoEstandar.h"

#include "core/DatosActuales.h"
#include "core/modTablas.h"
#include "core/modValores.h"
#include "languages/TextoPropio.h"

namespace corvane {

PesoEstandar PesoEstandarDe(int numero) {
    if (TablaEnUso() != Tabla::Actual || numero < 1 || numero > MaximoElementos) return {};
    QString valor = QString::fromLatin1(actuales::Filas[numero - 1].pesoEstandar);
    if (valor.isEmpty())
        return {
            TextoPropio("Número másico del isótopo más estable", "Mass number of the most stable isotope"),
            TablaElementos[numero].Peso};
    // The order matters. Separators become "; " before dots become commas, so "[1.00784, 1.00811]"
    // reads "[1,00784; 1,00811]" and the two ends stay distinct.
    if (SeparadorDecimal == QLatin1String(",")) valor.replace(QLatin1String(", "), QLatin1String("; "));
    valor.replace(QLatin1Char('.'), SeparadorDecimal);
    return {TextoPropio("Peso atómico estándar", "Standard atomic weight"), valor};
}

QString FuenteDatos() {
    if (TablaEnUso() != Tabla::Actual) return {};
    return TextoPropio("Datos: IUPAC/CIAAW 2021 (Gd, Lu, Zr: 2024)",
                       "Data: IUPAC/CIAAW 2021 (Gd, Lu, Zr: 2024)");
}

} // namespace corvane
