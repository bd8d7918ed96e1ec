/*
 * Draws the colour scale of a table coloured by a property: a bold title cut to the available
 * width, a "logarithmic scale" line when it applies, a bar filled with the palette, and ticks with
 * their texts beside or below the bar. PintarEscala does all the painting into a given rectangle
 * and painter. BarraEscala only keeps the last TablaColoreada it was given and calls PintarEscala
 * on each paint, so the same scale can also be painted elsewhere. Without values, the bar takes
 * the hatch of BrochaSinValor and the text TextoSinValores in place of ticks.
 */
#include "table/BarraEscala.h"

#include "framework/modFuentes.h"
#include "languages/TextoPropio.h"
#include "table/modVistaTabla.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace corvane {

namespace {

QColor AColor(ColorRGB c) {
    return {c.r, c.g, c.b};
}

// Stops enough that the gradient between them cannot be told from the palette's 256 steps.
constexpr int kParadas = 32;
constexpr int kAire = 4;  // pixels between the parts of the scale
constexpr int kMarca = 5; // length of a tick

// There are three fills: the hatch when there are no values, the palette's middle for a constant
// scale, and a gradient otherwise. The black frame goes on each one, pulled in one pixel at the
// right and bottom so that it stays inside barra.
void PintarBarra(QPainter& p, const QRect& barra, const TablaColoreada& tabla, bool vertical) {
    if (tabla.escala.sinValores) {
        p.fillRect(barra, BrochaSinValor());
    } else if (tabla.escala.Constante()) {
        p.fillRect(barra, AColor(ColorEnPaleta(tabla.paleta, 0.5)));
    } else {
        // The lowest value at the bottom of an upright bar and at the left of a lying one.
        QLinearGradient degradado(vertical ? barra.bottomLeft() : barra.topLeft(),
                                  vertical ? barra.topLeft() : barra.topRight());
        // There are kParadas + 1 stops from 0 to 1, one every 1/32 of the bar, with the palette
        // sampled at the same positions.
        for (int i = 0; i <= kParadas; ++i) {
            const double posicion = double(i) / kParadas;
            degradado.setColorAt(posicion, AColor(ColorEnPaleta(tabla.paleta, posicion)));
        }
        p.fillRect(barra, degradado);
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(barra.adjusted(0, 0, -1, -1));
}

// The ticks, with the two ends always written; a tick too close to a written text keeps its line only.
void PintarMarcas(QPainter& p, const QRect& barra, const EscalaColor& escala, bool vertical) {
    const QFontMetrics medida(p.font());
    struct Rotulo {
        double posicion;
        QString texto;
    };
    // The end texts go in first so that they always win. A constant scale has one text in the
    // middle, and its own tick at 0.5 then collides with that text and keeps only its line.
    QList<Rotulo> rotulos = {{0, escala.textoMinimo}, {1, escala.textoMaximo}};
    if (escala.Constante()) rotulos = {{0.5, escala.textoMinimo}};
    const double largo = vertical ? barra.height() : barra.width();
    // Position 0 is the bottom pixel of an upright bar or the left pixel of a lying one, and 1 is
    // the opposite end. For a bar with top 100 and height 101 (bottom 200), 0.5 gives 200 - 0.5 ×
    // 100 = 150.
    const auto lugar = [&](double posicion) {
        return vertical ? barra.bottom() - posicion * (barra.height() - 1)
                        : barra.left() + posicion * (barra.width() - 1);
    };
    // The room a text needs along the bar: its line height when upright, or its width plus kAire
    // when lying.
    const auto anchoDe = [&](const QString& t) {
        return vertical ? medida.height() : medida.horizontalAdvance(t) + kAire;
    };
    for (const MarcaEscala& m : escala.marcas) {
        bool libre = true;
        // A tick's text is kept only if its distance in pixels from every text kept so far is at
        // least half the sum of their sizes. On a lying bar 200 px wide, texts 30 and 20 px wide
        // need (34 + 24) / 2 = 29 px, which is positions 0.145 apart.
        for (const Rotulo& r : rotulos)
            libre = libre &&
                    std::abs(m.posicion - r.posicion) * largo >= (anchoDe(m.texto) + anchoDe(r.texto)) / 2.0;
        if (libre) rotulos.append({m.posicion, m.texto});
        // The tick line is drawn whether or not its text was kept.
        const double x = lugar(m.posicion);
        if (vertical)
            p.drawLine(QPointF(barra.right() + 1, x), QPointF(barra.right() + kMarca, x));
        else
            p.drawLine(QPointF(x, barra.bottom() + 1), QPointF(x, barra.bottom() + kMarca));
    }
    for (const Rotulo& r : rotulos) {
        const double x = lugar(r.posicion);
        if (vertical) {
            // Clamped so that the texts at the ends stay within the bar's height instead of
            // spilling half a line above or below it.
            const double y =
                std::clamp(x, barra.top() + medida.height() / 2.0, barra.bottom() - medida.height() / 2.0);
            p.drawText(
                QRectF(barra.right() + kMarca + kAire, y - medida.height() / 2.0, 1000, medida.height()),
                Qt::AlignLeft | Qt::AlignVCenter, r.texto);
        } else {
            const double ancho = medida.horizontalAdvance(r.texto);
            // Centred on its tick but kept between the bar's left and right edges, so the end
            // texts start at the left edge and finish at the right one.
            const double izquierda = std::clamp(x - ancho / 2, double(barra.left()), barra.right() - ancho);
            p.drawText(QPointF(izquierda, barra.bottom() + kMarca + kAire + medida.ascent()), r.texto);
        }
    }
}

} // namespace

QBrush BrochaSinValor() {
    // Built once, at the first call: an 8×8 tile of FondoSinValor with one diagonal of
    // TramaSinValor, which the brush repeats into a hatch.
    static const QPixmap trama = [] {
        QPixmap t(8, 8);
        t.fill(AColor(FondoSinValor));
        QPainter p(&t);
        p.setPen(QPen(AColor(TramaSinValor), 1));
        p.drawLine(0, 7, 7, 0);
        return t;
    }();
    return QBrush(AColor(FondoSinValor), trama);
}

void PintarEscala(QPainter& p, const QRect& lugar, const TablaColoreada& tabla, Qt::Orientation orientacion) {
    const bool vertical = orientacion == Qt::Vertical;
    // Font and pen changes are bracketed by save and restore, and both return paths restore the
    // painter.
    p.save();
    p.setFont(FuenteSansSerif(9.75, true));
    p.setPen(Qt::black);
    const QFontMetrics negrita(p.font());
    const QRect titulo(lugar.left(), lugar.top(), lugar.width(), negrita.height());
    p.drawText(titulo, Qt::AlignLeft | Qt::AlignVCenter,
               negrita.elidedText(TituloEscala(tabla), Qt::ElideRight, titulo.width()));
    p.setFont(FuenteSansSerif());
    const QFontMetrics medida(p.font());
    QRect resto = lugar.adjusted(0, titulo.height() + kAire, 0, 0);
    // Without values, the bar is two text lines thick and the explanation wraps beside it or below
    // it.
    if (tabla.escala.sinValores) {
        // The hatch as on the cells, and the words that say why.
        const QRect barra = vertical ? QRect(resto.left(), resto.top(), medida.height() * 2, resto.height())
                                     : QRect(resto.left(), resto.top(), resto.width(), medida.height() * 2);
        PintarBarra(p, barra, tabla, vertical);
        const QRect texto = vertical ? resto.adjusted(barra.width() + kAire * 2, 0, 0, 0)
                                     : resto.adjusted(0, barra.height() + kAire, 0, 0);
        p.drawText(texto, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, TextoSinValores());
        p.restore();
        return;
    }
    if (tabla.escala.tipo == TipoEscala::Logaritmica) {
        p.drawText(QRect(resto.left(), resto.top(), resto.width(), medida.height()), Qt::AlignLeft,
                   TextoPropio("Escala logar\u00EDtmica", "Logarithmic scale"));
        resto.setTop(resto.top() + medida.height() + kAire);
    }
    // An upright bar is inset by half a line at the top and bottom so that the end texts, centred
    // on the ends, fit. A lying bar leaves room below for a tick, the gaps and one line of text,
    // but never gets thinner than 8 pixels.
    const QRect barra = vertical ? QRect(resto.left(), resto.top() + medida.height() / 2, medida.height() * 2,
                                         resto.height() - medida.height())
                                 : QRect(resto.left(), resto.top(), resto.width(),
                                         std::max(8, resto.height() - medida.height() - kMarca - 2 * kAire));
    PintarBarra(p, barra, tabla, vertical);
    PintarMarcas(p, barra, tabla.escala, vertical);
    p.restore();
}

BarraEscala::BarraEscala(QWidget* padre, Qt::Orientation orientacion)
    : QWidget(padre), orientacion_(orientacion) {
    setObjectName(QStringLiteral("picEscala"));
}

void BarraEscala::Mostrar(const std::optional<TablaColoreada>& tabla) {
    // Keeps a copy of the table and sets the screen reader's name and description from it. An
    // empty optional clears both, and paintEvent then draws nothing.
    tabla_ = tabla;
    setAccessibleName(tabla
                          ? TextoPropio("Escala de colores: %1", "Colour scale: %1").arg(TituloEscala(*tabla))
                          : QString());
    setAccessibleDescription(tabla ? DescripcionEscala(*tabla) : QString());
    update();
}

void BarraEscala::paintEvent(QPaintEvent*) {
    if (!tabla_) return;
    QPainter p(this);
    PintarEscala(p, rect(), *tabla_, orientacion_);
}

} // namespace corvane
