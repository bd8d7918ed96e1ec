#pragma once

#include "core/TablaElementos.h"
#include "core/modValores.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace corvane {

// The word for a character code: "M" Texto(82), "S" Texto(83), "N" Texto(84), "G" Texto(85), else empty.
QString PalabraCaracter(const QString& codigo);

// One entry of the property choosers (data sheet and calculator's element picker).
struct PropiedadClasificable {
    qint16 numeroTexto;  // item data; the entry's text is Texto(numeroTexto)
    Propiedad propiedad; // the field ranked
    bool porTexto;       // ranked by character code rather than as numbers
    bool conUnidad;      // the unit caption names the property's suffix
};

// The 19 entries in chooser order; position = index. LlenarPropiedades adds them as empty texts with their
// text numbers, then selects position 0.
extern const std::array<PropiedadClasificable, 19> PropiedadesClasificables;

struct EntradaClasificacion {
    qint16 Numero = 0;
    QString Valor;
};

// The one ranking of the program, positions 1..NumeroElementos, shared by both windows: a ranking for one
// overwrites the previous ranking of either.
extern std::array<EntradaClasificacion, MaximoElementos + 1> Clasificacion;

// Ascending, in place: the selection sort of OrdenSeleccion.h with the sentinel "1000000" (numbers) or
// "ZZZZZZZ" (texts).
void OrdenarNumero(std::array<EntradaClasificacion, MaximoElementos + 1>& clasificacion);
void OrdenarTexto(std::array<EntradaClasificacion, MaximoElementos + 1>& clasificacion);

// The unit caption of a chooser position: Texto(23) ("En %") with each "%" replaced by the property's
// suffix, or empty for properties shown without a unit.
QString UnidadClasificacion(int posicion);

// One line of the element list: "[" + value + "] " + name, with the atomic number as item data.
struct LineaClasificacion {
    QString texto;
    qint16 numero = 0;
};

// Writes Clasificacion as list lines; ranked by name (position 1) the brackets show atomic numbers, and
// Clasificacion keeps those numbers as its values.
QList<LineaClasificacion> MostrarClasificacion(int posicion);

// What a chooser's window shows after a ranking.
struct ResultadoClasificacion {
    QString unidad;                   // for lblUnidad
    QList<LineaClasificacion> lineas; // for lstElementos, in order; the window then selects line 0
};

// Rebuilds Clasificacion for the chooser position (0..18), sorts it and returns the list lines and the unit
// caption. Nothing for a position outside 0..18 (no selection); Clasificacion is then untouched.
std::optional<ResultadoClasificacion> OrdenarPorPropiedad(int posicion);

} // namespace corvane
