/*
 * Places text on a painter and captures windows as pictures. EscribirAlineado measures text in the
 * painter's own font on its own device and positions it by an alignment word.
 * ImprimirTextoVertical writes text turned a quarter turn. CapturarVentana grabs a widget into a
 * pixmap or puts that pixmap on a label.
 */
#include "analysis/modCopiarEImprimir.h"

#include "framework/modFuentes.h"
#include "framework/modUnidades.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace corvane {

void EscribirAlineado(QPainter& destino, float x, float y, const QString& texto, const QString& alineacion,
                      const QColor& color, QPointF* actual) {
    // Measuring on destino.device() gives widths at that device's resolution, so a high-resolution
    // printer gets metrics that match what it draws.
    const QFontMetricsF medidas(destino.font(), destino.device());
    const double ancho = medidas.horizontalAdvance(texto);
    const double alto = medidas.height();
    QPointF inicio = actual ? *actual : QPointF(0, 0);
    // An unknown alignment keeps the start from actual. Successive calls then stack lines from (0,
    // 0): with a height of 15, the first call leaves actual at (0, 15).
    if (alineacion == QLatin1String("izq"))
        inicio = {x, y - alto / 2};
    else if (alineacion == QLatin1String("der"))
        inicio = {x - ancho, y - alto / 2};
    else if (alineacion == QLatin1String("cen"))
        inicio = {x - ancho / 2, y - alto / 2};
    destino.save();
    destino.setPen(color);
    // drawText places text by its baseline, so adding the ascent turns the top-left start into
    // that baseline.
    destino.drawText(inicio + QPointF(0, medidas.ascent()), texto);
    destino.restore();
    if (actual) *actual = {0, inicio.y() + alto};
}

void ImprimirTextoVertical(QPainter& caja, float x, float y, const QString& texto) {
    QFont arial = Fuente(QStringLiteral("Arial"), 10);
    arial.setPixelSize(Px(200));
    caja.save();
    caja.setFont(arial);
    caja.translate(x, y);
    // Rotating after the translation turns the text around (x, y), so it reads upwards from there.
    caja.rotate(-90);
    caja.drawText(QPointF(0, QFontMetricsF(arial, caja.device()).ascent()), texto);
    caja.restore();
}

QPixmap CapturarVentana(QWidget* origen) {
    // A null widget gives a null pixmap.
    return origen ? origen->grab() : QPixmap();
}

void CapturarVentana(QWidget* origen, QLabel* destino) {
    if (destino) destino->setPixmap(CapturarVentana(origen));
}

} // namespace corvane
