/*
 * Holds the main window's cell state and fills it from the element table: the background from the
 * character code, the text colour from the state at the current temperature. A state piece resets
 * CeldasPrincipal to its defaults and fingerprints it.
 */
#include "table/modColores.h"
#include "core/RestablecerEstado.h"

namespace corvane {

CeldasTabla CeldasPrincipal;

namespace {

// The first lambda restores the defaults; the second lists both line flags, then every slot as
// "r,g,b/r,g,b/visible" for Huella.
const PiezaEstado kCeldas(
    "celdas", [] { CeldasPrincipal = {}; },
    [] {
        QStringList textos{QString::number(CeldasPrincipal.lineaLantanidos),
                           QString::number(CeldasPrincipal.lineaActinidos)};
        // Slot 0 is listed too, so its default values count in the fingerprint.
        for (const Celda& c : CeldasPrincipal.celda)
            textos << QStringLiteral("%1,%2,%3/%4,%5,%6/%7")
                          .arg(c.fondo.r)
                          .arg(c.fondo.g)
                          .arg(c.fondo.b)
                          .arg(c.letra.r)
                          .arg(c.letra.g)
                          .arg(c.letra.b)
                          .arg(c.visible);
        return Huella(textos);
    });

} // namespace

std::optional<ColorRGB> ColorDeCaracter(const QString& caracter) {
    if (caracter == QLatin1String("M")) return ColorMetal;
    if (caracter == QLatin1String("S")) return ColorSemimetal;
    if (caracter == QLatin1String("N")) return ColorNoMetal;
    if (caracter == QLatin1String("G")) return ColorGasNoble;
    return std::nullopt;
}

ColorRGB ColorDeEstado(EstadoMateria estado) {
    switch (estado) {
    case EstadoMateria::Gas:
        return ColorGas;
    case EstadoMateria::Liquido:
        return ColorLiquido;
    case EstadoMateria::Solido:
        return ColorSolido;
    case EstadoMateria::SinDatos:
        break;
    }
    return ColorSinDatos;
}

void ColorCaracter(CeldasTabla& celdas, int n) {
    // Numbers outside 1..NumeroElementos are ignored, so slot 0 and the cells past the table in
    // use stay untouched.
    if (n < 1 || n > NumeroElementos) return;
    if (const auto color = ColorDeCaracter(TablaElementos[n].Caracter)) celdas.celda[n].fondo = *color;
}

bool ColorEstado(CeldasTabla& celdas, int n) {
    if (n < 1 || n > NumeroElementos) return false;
    const auto estado = EstadoDe(TablaElementos[n]);
    if (!estado) return false;
    celdas.celda[n].letra = ColorDeEstado(*estado);
    return true;
}

// ColorEstado's result is ignored here, so a cell whose state cannot be computed keeps its earlier
// or default text colour.
void PrepararColores(CeldasTabla& celdas) {
    for (int n = 1; n <= NumeroElementos; ++n) {
        ColorCaracter(celdas, n);
        ColorEstado(celdas, n);
    }
}

} // namespace corvane
