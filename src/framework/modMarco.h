#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace corvane {

// The look shared by the framework's windows: a light-grey ground under a light-yellow panel with a grey
// border, an inner hairline and small corner marks.
inline const QColor ColorFondoVentana(220, 221, 222);
inline const QColor ColorPanel(255, 255, 165);
inline const QColor ColorBordePanel(190, 190, 190);

// Paints the ground over `ventana` and the framed panel over `panel` (pixels).
void PintarPanel(QPainter& p, const QRect& ventana, const QRect& panel);

} // namespace corvane
