/*
 * Paints a filled, bordered rectangle, with rounded corners when the radius is positive, on a
 * widget that lets mouse events pass through to what lies beneath it.
 */
#include "framework/Forma.h"

#include <QPainter>

namespace corvane {

Forma::Forma(QWidget* padre, const QColor& relleno, const QColor& borde, double radio,
             Qt::PenStyle estiloBorde)
    : QWidget(padre), relleno_(relleno), borde_(borde), radio_(radio), estiloBorde_(estiloBorde) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Forma::paintEvent(QPaintEvent*) {
    // An empty widget paints nothing.
    if (width() <= 0 || height() <= 0) return;
    QPainter p(this);
    p.setPen(QPen(borde_, 1, estiloBorde_));
    p.setBrush(relleno_);
    // The half-pixel inset lays the one-pixel pen on the pixel centres, so the right and bottom
    // border lines stay inside the widget.
    const QRectF caja = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Antialiasing only for rounded corners; square ones stay sharp.
    if (radio_ > 0) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawRoundedRect(caja, radio_, radio_);
    } else {
        p.drawRect(caja);
    }
}

} // namespace corvane
