#pragma once

#include <QFont>
#include <QString>

namespace corvane {

// Maps the layout's font names (Times New Roman, Arial, MS Sans Serif) to the Liberation fonts, whose metrics
// match, so that texts fit the places the layout gives them. Call once at start-up, before any window is
// built.
void SustituirFuentes();

// A font of the layout by its design name and size in points.
QFont Fuente(const QString& nombre, double puntos, bool negrita = false);

// The fonts the layout uses most.
QFont FuenteSansSerif(double puntos = 9.75, bool negrita = false); // MS Sans Serif

// `fuente`, made a pixel smaller at a time until `texto` fits in `ancho` pixels or the size reaches `minimo`.
QFont FuenteQueCabe(QFont fuente, const QString& texto, int ancho, int minimo = 8);

} // namespace corvane
