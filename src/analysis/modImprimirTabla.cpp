#include "analysis/modImprimirTabla.h"

#include "analysis/modCopiarEImprimir.h"
#include "framework/modComandos.h"
#include "framework/modVentanas.h"
#include "table/modColorPorPropiedad.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace corvane {

namespace {

QColor Color(ColorRGB c) {
    return QColor(c.r, c.g, c.b);
}

// Point sizes are the device's own, so the printer's resolution sets how finely the text is placed.
QFont FuenteImpresa(const FuentePagina& fuente) {
    QFont f(QString::fromLatin1(fuente.nombre));
    f.setPointSizeF(fuente.puntos);
    f.setBold(fuente.negrita);
    f.setItalic(fuente.cursiva);
    f.setUnderline(false);
    return f;
}

QPen Pluma(int grosor) {
    QPen pluma(Qt::black, grosor);
    pluma.setCosmetic(true); // printer pixels, whatever the scale
    return pluma;
}

// Texts are written at the device's own scale: a font shrunk to millimetre units would be measured and
// placed in whole pixels of its tiny size, and its words would come out several millimetres short.
void Escribir(QPainter& impresora, const TextoPagina& t) {
    const QPointF punto = impresora.transform().map(QPointF(t.x, t.y));
    impresora.save();
    impresora.resetTransform();
    impresora.setFont(FuenteImpresa(t.fuente));
    EscribirAlineado(impresora, float(punto.x()), float(punto.y()), t.texto,
                     QString::fromLatin1(t.alineacion), Color(t.color));
    impresora.restore();
}

// The hatch of a cell without the value: lines rising to the right, 2 mm apart, inside the box.
void DibujarTrama(QPainter& impresora, const CeldaPagina& celda) {
    constexpr double kPaso = 2;
    impresora.save();
    impresora.setClipRect(QRectF(celda.x, celda.y, LadoCeldaImpresa, LadoCeldaImpresa), Qt::IntersectClip);
    impresora.setPen(QPen(Color(TramaSinValor), 0.3)); // millimetres: a printer pixel would fade on paper
    for (double d = kPaso; d < 2 * LadoCeldaImpresa; d += kPaso)
        impresora.drawLine(QPointF(celda.x + d, celda.y),
                           QPointF(celda.x + d - LadoCeldaImpresa, celda.y + LadoCeldaImpresa));
    impresora.restore();
}

} // namespace

void PrepararImpresora(QPainter& impresora) {
    if (impresora.device()) EscalarAMilimetros(impresora, *impresora.device());
    impresora.setPen(Pluma(1));
    impresora.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    impresora.setFont(FuenteImpresa(FuenteCeldaImpresa));
    impresora.setBackgroundMode(Qt::TransparentMode);
}

void DibujarCelda(QPainter& impresora, const CeldaPagina& celda) {
    impresora.setPen(Pluma(1));
    impresora.setBrush(celda.visible ? Color(celda.fondo) : QColor(Qt::white));
    impresora.drawRect(QRectF(celda.x, celda.y, LadoCeldaImpresa, LadoCeldaImpresa));
    if (!celda.visible) return;
    if (celda.sinValor) DibujarTrama(impresora, celda);
    const double mitad = LadoCeldaImpresa / 2;
    Escribir(impresora,
             {celda.x + mitad, celda.y + mitad, celda.texto, "cen", FuenteCeldaImpresa, celda.letra});
}

void DibujarTabla(QPainter& impresora, int filtro) {
    const PaginaTabla pagina = ComponerPaginaTabla(filtro, CeldasPrincipal);
    for (const CeldaPagina& celda : pagina.celdas)
        DibujarCelda(impresora, celda);
    impresora.setPen(Qt::NoPen);
    for (const RectanguloPagina& r : pagina.rectangulos)
        impresora.fillRect(QRectF(r.x, r.y, r.ancho, r.alto), Color(r.color));
    for (const LineaPagina& l : pagina.lineas) {
        impresora.setPen(Pluma(l.grosor));
        impresora.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    for (const TextoPagina& t : pagina.textos)
        Escribir(impresora, t);
}

ResultadoImpresion ImprimirTabla(qint16 filtro, QWidget* dueno) {
    return ImprimirPagina(dueno, QPageLayout::Landscape, [filtro](QPainter& impresora, QPaintDevice& pagina) {
        PrepararImpresora(impresora);
        CentrarTabla(impresora, pagina);
        DibujarTabla(impresora, filtro);
    });
}

void CentrarTabla(QPainter& impresora, const QPaintDevice& pagina) {
    const auto* paginada = dynamic_cast<const QPagedPaintDevice*>(&pagina);
    if (!paginada) return;
    const QPageLayout hoja = paginada->pageLayout();
    impresora.translate(DesplazamientoPaginaTabla(hoja.fullRect(QPageLayout::Millimeter).size(),
                                                  hoja.paintRect(QPageLayout::Millimeter).topLeft()));
}

void InstalarImprimirTabla() {
    RegistrarComando(ComandoImprimirTabla, [](const QString& argumento) {
        bool numero = false;
        const qint16 filtro = argumento.toShort(&numero);
        ImprimirTabla(numero ? filtro : qint16(-1), Ventanas().frmPrincipal);
    });
}

} // namespace corvane
