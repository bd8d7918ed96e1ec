#include "framework/modFuentes.h"

#include <QFontMetrics>

#include <cmath>

namespace corvane {

void SustituirFuentes() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

namespace {

// The metric-compatible family a layout font resolves to. Asking for it by its own name spares the font
// database a search through its fallbacks for a family the machine does not have, which at start-up cost
// more than building all the windows.
QString FamiliaInstalada(const QString& nombre) {
    if (nombre == QLatin1String("Times New Roman")) return QStringLiteral("Liberation Serif");
    if (nombre == QLatin1String("Arial") || nombre == QLatin1String("MS Sans Serif"))
        return QStringLiteral("Liberation Sans");
    return nombre;
}

} // namespace

QFont Fuente(const QString& nombre, double puntos, bool negrita) {
    // Sizes are fixed in pixels at 96 per inch, as the layout is, so a screen's own dots per inch cannot make
    // a caption outgrow its place.
    QFont f(FamiliaInstalada(nombre));
    f.setPixelSize(static_cast<int>(std::nearbyint(puntos * 96.0 / 72.0)));
    f.setBold(negrita);
    return f;
}

QFont FuenteSansSerif(double puntos, bool negrita) {
    return Fuente(QStringLiteral("MS Sans Serif"), puntos, negrita);
}

QFont FuenteQueCabe(QFont fuente, const QString& texto, int ancho, int minimo) {
    while (fuente.pixelSize() > minimo && QFontMetrics(fuente).horizontalAdvance(texto) > ancho)
        fuente.setPixelSize(fuente.pixelSize() - 1);
    return fuente;
}

} // namespace corvane
