/*
 * Turns widgets and the graph drawing into pictures, copies them to the clipboard, and prints them
 * on one page. The clipboard is reached through a replaceable ServicioPortapapeles kept in a
 * function-local static. EstablecerServicioPortapapeles swaps it and records whether it was
 * replaced, which the state piece reports and restores on reset. Pictures are made at the highest
 * pixel ratio involved, so they keep their sharpness.
 */
#include "analysis/modComposicion.h"

#include "analysis/modCopiarEImprimir.h"
#include "core/RestablecerEstado.h"
#include "framework/modFuentes.h"
#include "framework/modUnidades.h"
#include "languages/TextoPropio.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace corvane {

namespace {

// Clears first and then reads the clipboard back, so success means the image is really held, not
// that an older content remains.
bool PonerEnPortapapelesDelSistema(const QImage& imagen) {
    QClipboard* portapapeles = QGuiApplication::clipboard();
    if (!portapapeles) return false;
    portapapeles->clear();
    portapapeles->setImage(imagen);
    const QMimeData* datos = portapapeles->mimeData();
    return datos && datos->hasImage();
}

// A function-local static, so the system service is set on first use.
ServicioPortapapeles& Portapapeles() {
    static ServicioPortapapeles servicio = PonerEnPortapapelesDelSistema;
    return servicio;
}

bool portapapelesSustituido = false;

// Reset puts the system clipboard back and clears the replaced flag.
const PiezaEstado kPortapapeles(
    "portapapeles", [] { EstablecerServicioPortapapeles({}); },
    [] { return portapapelesSustituido ? QStringLiteral("sustituido") : QStringLiteral("sistema"); });

// A white picture of `tamano` logical pixels at `escala` device pixels each.
QPixmap Lienzo(QSize tamano, qreal escala) {
    // The pixmap holds tamano × escala device pixels: 100 × 50 at ratio 2 is 200 × 100, while
    // painting still uses logical coordinates.
    QPixmap lienzo(tamano * escala);
    lienzo.setDevicePixelRatio(escala);
    lienzo.fill(Qt::white);
    return lienzo;
}

} // namespace

QPixmap ComponerPaneles(const QList<QWidget*>& paneles, int ancho) {
    // The height is the sum of the panel heights; the ratio is the largest of any panel, and never
    // below 1.
    int alto = 0;
    qreal escala = 1;
    for (QWidget* panel : paneles) {
        alto += panel->height();
        escala = std::max(escala, panel->devicePixelRatioF());
    }
    // No panels, or a zero width, give a null picture.
    if (alto <= 0 || ancho <= 0) return {};
    QPixmap caja = Lienzo(QSize(ancho, alto), escala);
    QPainter p(&caja);
    int arriba = 0;
    for (QWidget* panel : paneles) {
        const QPixmap imagen = CapturarVentana(panel);
        // Each capture's full device-pixel size maps onto the panel's logical rectangle, so a
        // capture at a lower ratio is scaled to fit.
        p.drawPixmap(QRectF(0, arriba, panel->width(), panel->height()), imagen,
                     QRectF(QPointF(0, 0), QSizeF(imagen.size())));
        arriba += panel->height();
    }
    return caja;
}

QPixmap ComponerGrafica(const QPixmap& grafica, const QString& nombreX, const QString& nombreY) {
    const QSizeF dibujo = grafica.deviceIndependentSize();
    // Logical pixels become layout units: at 15 per pixel, a 600-pixel drawing gives a box 9300
    // units wide.
    const double ancho = Unidades(1) * dibujo.width() + 300; // layout units
    const double alto = Unidades(1) * dibujo.height() + 100;
    QPixmap caja = Lienzo(PxTamano(ancho, alto), std::max<qreal>(1, grafica.devicePixelRatio()));
    QPainter p(&caja);
    // Dividing by UnidadesPorPixel turns the 300 and 100 layout-unit margins back into logical
    // pixels.
    p.drawPixmap(QPointF(300.0 / UnidadesPorPixel, 100.0 / UnidadesPorPixel), grafica);
    p.setFont(FuenteSansSerif());
    EscribirAlineado(p, float(ancho / 2 / UnidadesPorPixel), float((alto - 100) / UnidadesPorPixel), nombreX,
                     QStringLiteral("cen"), Qt::black);
    ImprimirTextoVertical(p, float(150.0 / UnidadesPorPixel), float((alto - alto / 3) / UnidadesPorPixel),
                          nombreY);
    return caja;
}

bool CopiarImagen(QWidget* dueno, const QPixmap& imagen) {
    // A null picture skips the clipboard and goes straight to the warning.
    if (!imagen.isNull() && Portapapeles()(imagen.toImage())) return true;
    QMessageBox::warning(dueno, QStringLiteral("Corvane"),
                         TextoPropio("No se pudo poner la imagen en el portapapeles.",
                                     "The picture could not be put on the clipboard."));
    return false;
}

ResultadoImpresion ImprimirImagen(QWidget* dueno, const QPixmap& imagen, int arriba) {
    return ImprimirPagina(dueno, QPageLayout::Portrait, [&](QPainter& p, QPaintDevice& pagina) {
        EscalarAUnidades(p, pagina);
        const QSizeF tamano = imagen.deviceIndependentSize() * UnidadesPorPixel;
        // Page width in layout units at 1440 per inch: an 8-inch printable width is 11520, and the
        // picture is centred by halving what its width leaves.
        const double anchoPagina = pagina.width() * 1440.0 / pagina.logicalDpiX();
        p.drawPixmap(QRectF(QPointF((anchoPagina - tamano.width()) / 2, arriba), tamano), imagen,
                     QRectF(QPointF(0, 0), QSizeF(imagen.size())));
    });
}

void EstablecerServicioPortapapeles(ServicioPortapapeles servicio) {
    // An empty service means the system clipboard and records "sistema" for the state piece.
    portapapelesSustituido = static_cast<bool>(servicio);
    Portapapeles() = servicio ? std::move(servicio) : ServicioPortapapeles(PonerEnPortapapelesDelSistema);
}

} // namespace corvane
