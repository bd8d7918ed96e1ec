#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QString>

class QLabel;
class QPainter;
class QWidget;

namespace corvane {

// Drawing services for every picture the program copies or prints. Coordinates are the painter's own (pixels
// on a picture, whatever scale a printer job set); texts are measured in the painter's font on its device.

// Writes `texto` in `color` with the painter's font, its middle at height y and
// - "izq": starting at x; "der": ending at x; "cen": centred on x;
// - any other alignment: at the current position `actual` (top-left of the text; (0, 0) when none is given).
// Afterwards `actual`, when given, is the start of the next line: (0, bottom of the text).
void EscribirAlineado(QPainter& destino, float x, float y, const QString& texto, const QString& alineacion,
                      const QColor& color, QPointF* actual = nullptr);

// Writes `texto` turned by 90 degrees, reading upwards, from (x, y): the top-left corner of the unturned text
// lands on (x, y), so the text rises from there and stands to its right. Arial, 200 layout units high (13
// pixels), normal weight; the painter's font and pen are as before afterwards.
void ImprimirTextoVertical(QPainter& caja, float x, float y, const QString& texto);

// Renders `origen` with its child controls into a picture.
QPixmap CapturarVentana(QWidget* origen);
// The same, made the picture of `destino`.
void CapturarVentana(QWidget* origen, QLabel* destino);

} // namespace corvane
