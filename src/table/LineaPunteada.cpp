/*
 * Draws a one-pixel dotted line between two points given in parent coordinates, inside a widget
 * just large enough to hold it.
 */
#include "table/LineaPunteada.h"

#include "framework/modNombresAccesibles.h"

#include <QPainter>

namespace corvane {

LineaPunteada::LineaPunteada(QWidget* padre, QPoint desde, QPoint hasta, const QColor& color)
    : QWidget(padre), desde_(desde), hasta_(hasta), color_(color) {
    // normalized() accepts either end first; the extra pixel keeps the far end inside the widget.
    setGeometry(QRect(desde, hasta).normalized().adjusted(0, 0, 1, 1));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    MarcarComoLinea(this);
}

void LineaPunteada::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color_, 1, Qt::DotLine));
    p.drawLine(mapFromParent(desde_), mapFromParent(hasta_));
}

} // namespace corvane
