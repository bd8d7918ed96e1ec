/*
 * Paints the shared window look in layers, each one over the last: the ground, the bordered panel,
 * the inner hairline, then four corner marks.
 */
#include "framework/modMarco.h"

#include <QPainter>

namespace corvane {

void PintarPanel(QPainter& p, const QRect& ventana, const QRect& panel) {
    p.fillRect(ventana, ColorFondoVentana);
    p.setPen(ColorBordePanel);
    p.setBrush(ColorPanel);
    // drawRect with this pen covers one pixel past the width and the height. Shrinking the
    // rectangle by one keeps the border inside `panel`.
    p.drawRect(panel.adjusted(0, 0, -1, -1));
    const QRect interior = panel.adjusted(3, 3, -4, -4);
    p.setBrush(Qt::NoBrush);
    p.drawRect(interior);
    p.setBrush(ColorBordePanel);
    for (const QPoint esquina :
         {interior.topLeft(), interior.topRight(), interior.bottomLeft(), interior.bottomRight()})
        p.drawRect(QRect(esquina - QPoint(2, 2), QSize(4, 4)));
}

} // namespace corvane
