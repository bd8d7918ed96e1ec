#pragma once

#include "analysis/modGraficas.h"

#include <QImage>
#include <QPixmap>
#include <QString>

class QPainter;

namespace corvane {

// Drawing the graph of the model in modGraficas.h. Painters work in logical pixels; positions come in layout
// units (15 to a pixel) and are divided on the way, so a picture made at a device pixel ratio above 1 is
// drawn at that resolution, not enlarged.

// The drawing box of the graph window in layout units: its inner width and height.
inline constexpr int kAnchoDibujo = 8580;
inline constexpr int kAltoDibujo = 4665;

// The three kinds of drawing; any other text draws no points.
inline const QString TipoPuntos = QStringLiteral("Puntos");
inline const QString TipoHistograma = QStringLiteral("Histograma");
inline const QString TipoBarras = QStringLiteral("Barras");

// Scale labels and axis lines in black, grid lines grey, zero lines magenta, on a box `ancho` × `alto`
// layout units; labels in the painter's font.
void DibujarEjes(QPainter& p, const EjesGrafica& ejes, double ancho, double alto);

// The points of PuntosGrafica (positions already computed) as balls, a line chart broken at gaps, or bars
// 3 pixels wide in the colours of the main window's cells.
void DibujarGrafica(QPainter& p, const QString& tipo);

// A complete drawing of the current model, white, at `escala` device pixels per logical pixel: axes, then
// points. The model must have been prepared (PrepararGrafica) for this box.
QPixmap DibujarGraficaCompleta(const EjesGrafica& ejes, const QString& tipo, qreal escala);

// The ball pictures, 12 × 12 logical pixels: the mask (a black disc on white) and a shaded ball of each
// character colour. A ball is drawn through the mask: only where the mask is black does the drawing take the
// ball's pixels, so the corners of its square leave what lies below.
QImage MascaraBola(qreal escala);
QImage ImagenBola(ColorBola color, qreal escala);
QImage BolaRecortada(ColorBola color, qreal escala);

} // namespace corvane
