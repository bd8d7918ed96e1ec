#pragma once

#include "table/ConjuntoElementos.h"
#include "table/modColorPorPropiedad.h"

#include <QString>

#include <optional>

namespace corvane {

// What the main window's table shows beyond its cells: the property colouring it (Estado().Coloreado()) and
// the year of the year view (Estado().AnioTabla()). The main window, the legend's scale and the printed page
// compute it alike from the state, so they agree without asking one another.

// The elements of the view: those known in the year, or the whole table without a year.
ConjuntoElementos ElementosEnVista();

// The table coloured by the chosen property, its scale taken from the elements of the view; the filter only
// hides cells, so that filtering never changes a colour. Nothing while the cells show their character.
std::optional<TablaColoreada> ColoreadoEnVista();

// The caption of a scale, "Density (g/cm^3)", and its range as a screen reader says it: "From 0.09 to 22.6
// g/cm^3, logarithmic scale", or TextoSinValores().
QString TituloEscala(const TablaColoreada& tabla);
QString DescripcionEscala(const TablaColoreada& tabla);

// "Tabla en el año 1800" / "Table in the year 1800"; empty for 0.
QString TituloAnio(int anio);

// [GENERAL] ColorearPor: the key of the property chosen, in the form the settings keep it. Absent, empty or
// unknown reads as the character ("Caracter").
QString LeerColoreadoOpciones(const QString& archivo);
bool GuardarColoreadoOpciones(const QString& clave, const QString& archivo);

} // namespace corvane
