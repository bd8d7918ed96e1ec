/*
 * Draws the graph held in PuntosGrafica onto a painter, turning layout-unit positions into logical
 * pixels through Pixel. DibujarGraficaCompleta calls DibujarEjes and then DibujarGrafica on a
 * white pixmap made at a device pixel ratio. Each of those two saves and restores the painter, so
 * pens set inside do not leak. Ball diagrams reuse mask-clipped ball images that are cached by
 * colour and scale in a static hash. The "bolas" entry clears that hash and reports its size. The
 * points are read from the model, so PrepararGrafica must have filled it first.
 */
#include "analysis/modDibujoGrafica.h"

#include "analysis/modCopiarEImprimir.h"
#include "core/RestablecerEstado.h"
#include "framework/modFuentes.h"
#include "framework/modUnidades.h"
#include "table/modColores.h"

#include <QHash>
#include <QPainter>
#include <QRadialGradient>

#include <optional>

namespace corvane {

namespace {

const QColor kGris(170, 170, 170);
const QColor kMagenta(255, 0, 255);

constexpr int kLadoBola = 12;         // pixels
// Subtracted from both coordinates of a point to place the ball picture's top-left corner. At 15
// units to a pixel this is 5.3 pixels.
constexpr double kEsquinaBola = 79.5; // layout units left of and above the point

double Pixel(double unidades) {
    return unidades / UnidadesPorPixel;
}

QPointF Punto(double x, double y) {
    return {Pixel(x), Pixel(y)};
}

void Linea(QPainter& p, const QColor& color, double x1, double y1, double x2, double y2) {
    p.setPen(QPen(color, 1));
    p.drawLine(Punto(x1, y1), Punto(x2, y2));
}

// Either text that does not parse as a number, such as "--", gives no position.
std::optional<QPointF> Posicion(const PuntoGrafica& punto) {
    bool okX = false, okY = false;
    const double x = punto.PosX.toDouble(&okX);
    const double y = punto.PosY.toDouble(&okY);
    if (!okX || !okY) return std::nullopt;
    return QPointF(x, y);
}

// The cell colour of a point's element on the main window.
ColorRGB FondoDe(const PuntoGrafica& punto) {
    // An element number outside 1..NumeroElementos gives a default-constructed colour instead of
    // indexing the cell table.
    if (punto.Numero < 1 || punto.Numero > NumeroElementos) return {};
    return CeldasPrincipal.celda[punto.Numero].fondo;
}

QColor ColorDeBola(ColorBola color) {
    switch (color) {
    case ColorBola::Verde:
        return {ColorMetal.r, ColorMetal.g, ColorMetal.b};
    case ColorBola::Amarilla:
        return {ColorSemimetal.r, ColorSemimetal.g, ColorSemimetal.b};
    case ColorBola::Roja:
        return {ColorNoMetal.r, ColorNoMetal.g, ColorNoMetal.b};
    case ColorBola::Azul:
        return {ColorGasNoble.r, ColorGasNoble.g, ColorGasNoble.b};
    }
    // Reached only for a value outside the four enumerators.
    return Qt::black;
}

QImage Cuadro(qreal escala, const QColor& fondo) {
    // Allocated at escala times the size in device pixels, then given that ratio, so it stays 12
    // logical pixels. For example, escala 2 gives 24 × 24 stored pixels.
    QImage imagen(QSize(kLadoBola, kLadoBola) * escala, QImage::Format_ARGB32_Premultiplied);
    imagen.setDevicePixelRatio(escala);
    imagen.fill(fondo);
    return imagen;
}

void DibujarPuntos(QPainter& p) {
    // A painter with no device draws at ratio 1.
    const qreal escala = p.device() ? p.device()->devicePixelRatioF() : 1;
    for (int i = 1; i <= NumeroElementos; ++i) {
        const PuntoGrafica& punto = PuntosGrafica[i];
        const auto pos = Posicion(punto);
        const auto bola = BolaDeFondo(FondoDe(punto));
        // A point is skipped when a position is missing or unreadable, or when its cell colour is
        // none of the four ball colours.
        if (!TienePosicion(punto) || !pos || !bola) continue;
        p.drawImage(Punto(pos->x() - kEsquinaBola, pos->y() - kEsquinaBola), BolaRecortada(*bola, escala));
    }
}

void DibujarHistograma(QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    // Pairs each point with the next one, so the last index is NumeroElementos − 1. A segment
    // appears only when both ends have positions, which breaks the line at gaps. Because the
    // points are sorted by X, the line runs left to right.
    for (int i = 1; i < NumeroElementos; ++i) {
        const auto a = TienePosicion(PuntosGrafica[i]) ? Posicion(PuntosGrafica[i]) : std::nullopt;
        const auto b = TienePosicion(PuntosGrafica[i + 1]) ? Posicion(PuntosGrafica[i + 1]) : std::nullopt;
        if (a && b) p.drawLine(Punto(a->x(), a->y()), Punto(b->x(), b->y()));
    }
}

void DibujarBarras(QPainter& p) {
    for (int i = 1; i <= NumeroElementos; ++i) {
        const PuntoGrafica& punto = PuntosGrafica[i];
        const auto pos = Posicion(punto);
        if (!TienePosicion(punto) || !pos) continue;
        const ColorRGB fondo = FondoDe(punto);
        p.setPen(QPen(QColor(fondo.r, fondo.g, fondo.b), 3, Qt::SolidLine, Qt::FlatCap));
        // Each bar rises from the X axis at 4250 up to the point. The flat cap keeps it from
        // running past either end.
        p.drawLine(Punto(pos->x(), kAbajoGrafica), Punto(pos->x(), pos->y()));
    }
    p.setPen(QPen(Qt::black, 1));
}

} // namespace

void DibujarEjes(QPainter& p, const EjesGrafica& ejes, double ancho, double alto) {
    p.save();
    const QString der = QStringLiteral("der");
    // Six scale levels: a label right-aligned at 1200 units, and a grey line from the Y axis to
    // 200 units short of the right edge.
    for (int i = 0; i < 6; ++i) {
        const int h = ejes.alturasY[i];
        EscribirAlineado(p, float(Pixel(1200)), float(Pixel(h)), ejes.etiquetasY[i], der, Qt::black);
        Linea(p, kGris, kEjeY, h, ancho - 200, h);
    }
    if (ejes.ceroY) Linea(p, kMagenta, 1170, *ejes.ceroY, ancho, *ejes.ceroY);
    Linea(p, Qt::black, kEjeY, kArribaGrafica, kEjeY, kAbajoGrafica);
    const float y = float(Pixel(ejes.alturaEtiquetasX));
    EscribirAlineado(p, float(Pixel(kEjeY)), y, ejes.etiquetaMinimoX, QStringLiteral("cen"), Qt::black);
    EscribirAlineado(p, float(Pixel(ancho - 200)), y, ejes.etiquetaMaximoX, der, Qt::black);
    // The vertical zero line runs from the top to halfway between the X axis and the bottom. With
    // alto 4665 that is 4665 − 415 / 2 = 4457.5.
    if (ejes.ceroX) Linea(p, kMagenta, *ejes.ceroX, 0, *ejes.ceroX, alto - (alto - kAbajoGrafica) / 2);
    Linea(p, Qt::black, kEjeY, kAbajoGrafica, ancho - 200, kAbajoGrafica);
    p.restore();
}

void DibujarGrafica(QPainter& p, const QString& tipo) {
    p.save();
    // Any other tipo draws nothing but the axes already drawn.
    if (tipo == TipoPuntos)
        DibujarPuntos(p);
    else if (tipo == TipoHistograma)
        DibujarHistograma(p);
    else if (tipo == TipoBarras)
        DibujarBarras(p);
    p.restore();
}

QPixmap DibujarGraficaCompleta(const EjesGrafica& ejes, const QString& tipo, qreal escala) {
    // The pixmap is allocated at escala times its logical size and given that ratio, so drawing in
    // logical pixels lands at device resolution.
    QPixmap dibujo(PxTamano(kAnchoDibujo, kAltoDibujo) * escala);
    dibujo.setDevicePixelRatio(escala);
    dibujo.fill(Qt::white);
    QPainter p(&dibujo);
    // EscribirAlineado measures the axis labels in this font.
    p.setFont(FuenteSansSerif());
    DibujarEjes(p, ejes, kAnchoDibujo, kAltoDibujo);
    DibujarGrafica(p, tipo);
    return dibujo;
}

QImage MascaraBola(qreal escala) {
    QImage mascara = Cuadro(escala, Qt::white);
    QPainter p(&mascara);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The disc is inset half a pixel with a diameter of 11 and antialiased, so its rim pixels come
    // out grey rather than black or white.
    p.drawEllipse(QRectF(0.5, 0.5, kLadoBola - 1, kLadoBola - 1));
    return mascara;
}

// Lit from the upper left: a pale highlight, the character colour, a darker rim.
QImage ImagenBola(ColorBola color, qreal escala) {
    const QColor base = ColorDeBola(color);
    QImage bola = Cuadro(escala, Qt::white);
    QPainter p(&bola);
    // The centre at (4, 4) and the focus at (3.5, 3.5) lie up and left of the square's middle (6,
    // 6). The highlight therefore falls upper left, and the colour darkens towards radius 9.
    QRadialGradient luz(QPointF(4, 4), 9, QPointF(3.5, 3.5));
    luz.setColorAt(0, base.lighter(170));
    luz.setColorAt(0.45, base);
    luz.setColorAt(1, base.darker(170));
    p.fillRect(QRectF(0, 0, kLadoBola, kLadoBola), luz);
    return bola;
}

namespace {

QHash<QString, QImage>& Bolas() {
    static QHash<QString, QImage> hechas;
    return hechas;
}

// Registered as "bolas": the first function empties the cache and the second reports how many
// images it holds.
const PiezaEstado kBolas(
    "bolas", [] { Bolas().clear(); }, [] { return QString::number(Bolas().size()); });

} // namespace

QImage BolaRecortada(ColorBola color, qreal escala) {
    QHash<QString, QImage>& hechas = Bolas();
    const QString clave = QStringLiteral("%1@%2").arg(int(color)).arg(escala);
    if (const auto it = hechas.constFind(clave); it != hechas.constEnd()) return *it;
    // Where the mask is black the ball's pixel is kept; its grey edge keeps part of it, so the disc's rim is
    // smooth; white keeps nothing.
    QImage bola = ImagenBola(color, escala).convertToFormat(QImage::Format_ARGB32);
    const QImage mascara = MascaraBola(escala);
    for (int y = 0; y < bola.height(); ++y) {
        auto* linea = reinterpret_cast<QRgb*>(bola.scanLine(y));
        for (int x = 0; x < bola.width(); ++x)
            linea[x] =
                qRgba(qRed(linea[x]), qGreen(linea[x]), qBlue(linea[x]), 255 - qGray(mascara.pixel(x, y)));
    }
    bola = bola.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The ratio is set again so the ball always draws 12 logical pixels wide.
    bola.setDevicePixelRatio(escala);
    // Later calls with the same colour and scale return this stored image.
    hechas.insert(clave, bola);
    return bola;
}

} // namespace corvane
