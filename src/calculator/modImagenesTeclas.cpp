#include "calculator/modImagenesTeclas.h"

#include "framework/modFuentes.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace corvane {

namespace {

// Fills a figure built at its natural size centred in `r`, shrunk when needed so that it keeps clear of every
// edge: a short key must never cut a glyph.
void Encajar(QPainter& p, const QPainterPath& figura, const QRectF& r) {
    const QRectF caja = figura.boundingRect();
    const QRectF sitio = r.adjusted(1.5, 1.5, -1.5, -1.5);
    const double escala = std::min({1.0, sitio.width() / caja.width(), sitio.height() / caja.height()});
    QTransform t;
    t.translate(sitio.center().x(), sitio.center().y());
    t.scale(escala, escala);
    t.translate(-caja.center().x(), -caja.center().y());
    p.fillPath(t.map(figura), p.pen().color());
}

QFont Cursiva(QFont f) {
    f.setItalic(true);
    return f;
}

// "x" with a raised, smaller `indice` beside it: the square and the power keys.
void XConIndice(QPainter& p, const QRectF& r, const QString& indice) {
    const QFont grande = Cursiva(FuenteSansSerif(11, true));
    const QFontMetricsF mg(grande);
    QPainterPath figura;
    figura.addText(0, 0, grande, QStringLiteral("x"));
    figura.addText(mg.horizontalAdvance(QStringLiteral("x")) + 1, -mg.ascent() / 2,
                   Cursiva(FuenteSansSerif(8, true)), indice);
    Encajar(p, figura, r);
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

// 1 over x, each glyph a small gap from the bar.
void Inverso(QPainter& p, const QRectF& r) {
    const QFont recta = FuenteSansSerif(8, true);
    const QFont cursiva = Cursiva(recta);
    const QRectF uno = QFontMetricsF(recta).tightBoundingRect(QStringLiteral("1"));
    const QRectF equis = QFontMetricsF(cursiva).tightBoundingRect(QStringLiteral("x"));
    constexpr double kHueco = 1.5;
    QPainterPath figura;
    figura.addText(-uno.center().x(), -kHueco - uno.bottom(), recta, QStringLiteral("1"));
    figura.addRect(QRectF(-5, 0, 10, 1));
    figura.addText(-equis.center().x(), 1 + kHueco - equis.top(), cursiva, QStringLiteral("x"));
    Encajar(p, figura, r);
}

// A round badge in two colours with a white stroke across it; the square it stands in.
QRectF Insignia(QPainter& p, const QRectF& r, const QColor& borde, const QColor& relleno) {
    const double lado = std::min(r.width(), r.height()) * 0.8;
    const QRectF cuadro(r.center().x() - lado / 2, r.center().y() - lado / 2, lado, lado);
    p.setPen(QPen(borde, 1));
    p.setBrush(relleno);
    p.drawEllipse(cuadro);
    p.setPen(QPen(Qt::white, lado / 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cuadro.left() + lado / 4, cuadro.center().y()),
               QPointF(cuadro.right() - lado / 4, cuadro.center().y()));
    return cuadro;
}

// A green plus: a new entry.
void Nueva(QPainter& p, const QRectF& r) {
    const QRectF cuadro = Insignia(p, r, QColor(0, 100, 0), QColor(120, 200, 120));
    const double cuarto = cuadro.width() / 4;
    p.drawLine(QPointF(cuadro.center().x(), cuadro.top() + cuarto),
               QPointF(cuadro.center().x(), cuadro.bottom() - cuarto));
}

// A red minus, the counterpart of the plus: the entry goes.
void Eliminar(QPainter& p, const QRectF& r) {
    Insignia(p, r, QColor(130, 0, 0), QColor(215, 90, 80));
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

void Dibujar(QPainter& p, ImagenTecla imagen, const QRectF& r) {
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
    case ImagenTecla::Eliminar:
        Eliminar(p, r);
        break;
    }
}

// Draws a picture when a key is first painted, at the size in device pixels the screen asks for, and keeps
// it: drawing them all while the windows were built slowed start-up.
class MotorImagenTecla : public QIconEngine {
public:
    MotorImagenTecla(ImagenTecla imagen, QSize tamano) : imagen_(imagen), tamano_(tamano) {}

    QIconEngine* clone() const override { return new MotorImagenTecla(*this); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {tamano_}; }

    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State) override {
        if (tamano.isEmpty() || tamano_.isEmpty()) return QPixmap();
        const quint64 clave = (quint64(tamano.width()) << 32) | quint64(tamano.height());
        auto it = dibujadas_.constFind(clave);
        if (it == dibujadas_.cend()) it = dibujadas_.insert(clave, DibujarEn(tamano));
        if (modo == QIcon::Normal || modo == QIcon::Active || !qApp) return *it;
        QStyleOption opcion;
        opcion.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(modo, *it, &opcion);
    }

    void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State estado) override {
        const double densidad = p->device() ? p->device()->devicePixelRatio() : 1.0;
        p->drawPixmap(r, pixmap(r.size() * densidad, modo, estado));
    }

private:
    // The figure is laid out in the layout's pixels and scaled to the device pixels asked for.
    QPixmap DibujarEn(QSize dispositivo) const {
        QPixmap lienzo(dispositivo);
        lienzo.fill(Qt::transparent);
        QPainter p(&lienzo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(double(dispositivo.width()) / tamano_.width(),
                double(dispositivo.height()) / tamano_.height());
        p.setPen(Qt::black);
        Dibujar(p, imagen_, QRectF(QPointF(0, 0), QSizeF(tamano_)));
        return lienzo;
    }

    ImagenTecla imagen_;
    QSize tamano_;
    QHash<quint64, QPixmap> dibujadas_;
};

} // namespace

QIcon DibujarImagenTecla(ImagenTecla imagen, QSize tamano) {
    return QIcon(new MotorImagenTecla(imagen, tamano));
}

} // namespace corvane
