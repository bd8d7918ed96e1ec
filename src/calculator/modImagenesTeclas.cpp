#include "calculator/modImagenesTeclas.h"

#include "framework/modFuentes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace corvane {

namespace {

// "x" with a raised, smaller `indice` beside it: the square and the power keys.
void XConIndice(QPainter& p, const QRectF& r, const QString& indice) {
    QFont grande = FuenteSansSerif(11, true);
    grande.setItalic(true);
    QFont pequena = FuenteSansSerif(8, true);
    pequena.setItalic(true);
    const QFontMetricsF mg(grande);
    const QFontMetricsF mp(pequena);
    const double ancho = mg.horizontalAdvance(QStringLiteral("x")) + mp.horizontalAdvance(indice) + 1;
    const double x = r.center().x() - ancho / 2;
    const double base = r.center().y() + mg.ascent() / 2 - 1;
    p.setFont(grande);
    p.drawText(QPointF(x, base), QStringLiteral("x"));
    p.setFont(pequena);
    p.drawText(QPointF(x + mg.horizontalAdvance(QStringLiteral("x")) + 1, base - mg.ascent() / 2), indice);
}

void Raiz(QPainter& p, const QRectF& r) {
    const double alto = std::min(r.height() - 6, 14.0);
    const double arriba = r.center().y() - alto / 2;
    const double izquierda = r.center().x() - 10;
    QPainterPath signo;
    signo.moveTo(izquierda, arriba + alto * 0.6);
    signo.lineTo(izquierda + 3, arriba + alto * 0.5);
    signo.lineTo(izquierda + 6, arriba + alto);
    signo.lineTo(izquierda + 10, arriba);
    signo.lineTo(izquierda + 21, arriba);
    p.setPen(QPen(Qt::black, 1.4));
    p.drawPath(signo);
    QFont f = FuenteSansSerif(10, true);
    f.setItalic(true);
    p.setFont(f);
    p.drawText(QRectF(izquierda + 10, arriba + 1, 11, alto), Qt::AlignCenter, QStringLiteral("x"));
}

void Inverso(QPainter& p, const QRectF& r) {
    QFont f = FuenteSansSerif(8, true);
    p.setFont(f);
    const double medio = r.center().y();
    p.drawText(QRectF(r.left(), medio - 12, r.width(), 11), Qt::AlignHCenter | Qt::AlignBottom,
               QStringLiteral("1"));
    p.drawLine(QPointF(r.center().x() - 5, medio), QPointF(r.center().x() + 5, medio));
    f.setItalic(true);
    p.setFont(f);
    p.drawText(QRectF(r.left(), medio + 1, r.width(), 11), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("x"));
}

// A green plus: a new entry.
void Nueva(QPainter& p, const QRectF& r) {
    const double lado = std::min(r.width(), r.height()) * 0.8;
    const QRectF cuadro(r.center().x() - lado / 2, r.center().y() - lado / 2, lado, lado);
    p.setPen(QPen(QColor(0, 100, 0), 1));
    p.setBrush(QColor(120, 200, 120));
    p.drawEllipse(cuadro);
    p.setPen(QPen(Qt::white, lado / 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cuadro.center().x(), cuadro.top() + lado / 4),
               QPointF(cuadro.center().x(), cuadro.bottom() - lado / 4));
    p.drawLine(QPointF(cuadro.left() + lado / 4, cuadro.center().y()),
               QPointF(cuadro.right() - lado / 4, cuadro.center().y()));
}

// A disk: the entry is kept.
void Guardar(QPainter& p, const QRectF& r) {
    const double lado = std::min(r.width(), r.height()) * 0.8;
    const QRectF disco(r.center().x() - lado / 2, r.center().y() - lado / 2, lado, lado);
    p.setPen(QPen(QColor(20, 40, 110), 1));
    p.setBrush(QColor(70, 100, 190));
    p.drawRoundedRect(disco, lado / 10, lado / 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(disco.left() + lado * 0.2, disco.top() + lado * 0.08, lado * 0.6, lado * 0.35));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(disco.left() + lado * 0.15, disco.top() + lado * 0.58, lado * 0.7, lado * 0.34));
}

} // namespace

QIcon DibujarImagenTecla(ImagenTecla imagen, QSize tamano) {
    QPixmap lienzo(tamano);
    lienzo.fill(Qt::transparent);
    QPainter p(&lienzo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    const QRectF r(QPointF(0, 0), QSizeF(tamano));
    switch (imagen) {
    case ImagenTecla::RaizCuadrada:
        Raiz(p, r);
        break;
    case ImagenTecla::Cuadrado:
        XConIndice(p, r, QStringLiteral("2"));
        break;
    case ImagenTecla::Potencia:
        XConIndice(p, r, QStringLiteral("y"));
        break;
    case ImagenTecla::Inverso:
        Inverso(p, r);
        break;
    case ImagenTecla::Nueva:
        Nueva(p, r);
        break;
    case ImagenTecla::Guardar:
        Guardar(p, r);
        break;
    }
    p.end();
    return QIcon(lienzo);
}

} // namespace corvane
