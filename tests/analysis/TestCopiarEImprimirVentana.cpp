/*
 * Checks that EscribirAlineado, ImprimirTextoVertical and CapturarVentana put ink where they are
 * asked to. Each test draws on a white 1400×300 canvas through a QPainter that is ended before the
 * image is read. Tinta then reduces the image to the bounding box of its non-white pixels. Edges
 * or centres of that box are compared with the requested point, allowing a few pixels for glyph
 * shapes. Tests that draw several cases refill the canvas white first, so each box holds only that
 * case's ink.
 */
#include "support/VentanaPrueba.h"

#include "analysis/modCopiarEImprimir.h"
#include "framework/modFuentes.h"

#include <QLabel>
#include <QPainter>

namespace corvane {
namespace {

// The box around every pixel that is not white.
QRect Tinta(const QImage& imagen) {
    // A default QRect is null, and uniting a null rectangle with a 1×1 box yields that box, so the
    // first ink pixel seeds the result; an all-white image returns an empty rectangle.
    QRect caja;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (imagen.pixel(x, y) != qRgb(255, 255, 255)) caja |= QRect(x, y, 1, 1);
    return caja;
}

class Dibujo : public prueba::VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        SustituirFuentes();
        lienzo.fill(Qt::white);
    }
    QImage lienzo{1400, 300, QImage::Format_RGB32};
};

// Text "HHHH" has no side bearings to speak of and its ink is centred in its cell within a few pixels.
TEST_F(Dibujo, EscribirAlineadoPorLaIzquierdaDerechaYCentro) {
    struct Caso {
        const char* alineacion;
        int x;
    };
    for (const Caso c : {Caso{"izq", 200}, Caso{"der", 1200}, Caso{"cen", 700}}) {
        lienzo.fill(Qt::white);
        QPainter p(&lienzo);
        p.setFont(Fuente("Arial", 30));
        EscribirAlineado(p, c.x, 150, "HHHH", c.alineacion, Qt::black);
        p.end();
        const QRect tinta = Tinta(lienzo);
        // The reference point depends on the alignment: the left edge for "izq", one past the
        // right edge for "der" because QRect::right() is inclusive (ink over x 1100..1199 gives
        // 1200), and the horizontal centre otherwise.
        const int referencia = QString(c.alineacion) == "izq"   ? tinta.left()
                               : QString(c.alineacion) == "der" ? tinta.right() + 1
                                                                : tinta.center().x();
        EXPECT_NEAR(referencia, c.x, 4) << c.alineacion;
        EXPECT_NEAR(tinta.center().y(), 150, 8) << c.alineacion;
    }
}

TEST_F(Dibujo, OtraAlineacionEscribeEnLaPosicionActual) {
    // Matching is exact and case-sensitive, so none of these equals "izq", "der" or "cen"; each
    // falls back to drawing at `actual` and ignores the (1000, 250) passed in.
    for (const char* alineacion : {"", "derecha", "IZQ"}) {
        lienzo.fill(Qt::white);
        QPainter p(&lienzo);
        p.setFont(Fuente("Arial", 30));
        QPointF actual(40, 20);
        EscribirAlineado(p, 1000, 250, "HH", alineacion, Qt::red, &actual);
        p.end();
        const QRect tinta = Tinta(lienzo);
        EXPECT_NEAR(tinta.left(), 40, 4) << alineacion;
        EXPECT_LT(tinta.bottom(), 80) << alineacion;
        EXPECT_GT(actual.y(), 40) << alineacion; // the next line
        // The colour argument must reach the pixels: the centre of the red text's ink has a full
        // red channel.
        EXPECT_EQ(QColor(lienzo.pixel(tinta.center())).red(), 255);
    }
}

// The turned text rises from its starting point, and the box writes level text in its own font afterwards.
TEST_F(Dibujo, TextoVerticalYLaFuenteVuelve) {
    QPainter p(&lienzo);
    const QFont propia = Fuente("Times New Roman", 12);
    p.setFont(propia);
    ImprimirTextoVertical(p, 100, 250, "Density");
    EXPECT_EQ(p.font(), propia);
    p.end();
    const QRect tinta = Tinta(lienzo);
    // Turned text is taller than wide and starts at (100, 250): its ink stays at or above y 250
    // and within one line height to the right of x 100.
    EXPECT_GT(tinta.height(), 2 * tinta.width());
    EXPECT_LE(tinta.bottom(), 250);
    EXPECT_GE(tinta.left(), 100);
    EXPECT_LE(tinta.right(), 100 + 14);
}

TEST_F(Dibujo, CapturarVentanaConSusControles) {
    QWidget panel;
    panel.resize(120, 40);
    panel.setStyleSheet("background: white");
    auto* etiqueta = new QLabel("HHH", &panel);
    etiqueta->setStyleSheet("color: black; background: white");
    etiqueta->setGeometry(10, 10, 60, 20);
    QLabel destino;
    CapturarVentana(&panel, &destino);
    // Converting to RGB32 makes pixel() return opaque values that Tinta can compare with white.
    const QImage imagen = destino.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(imagen.size(), QSize(120, 40));
    EXPECT_TRUE(QRect(10, 10, 60, 20).contains(Tinta(imagen))) << "the label's text is in the picture";
    EXPECT_FALSE(Tinta(imagen).isEmpty());
}

} // namespace
} // namespace corvane
