/*
 * Checks the pixel arithmetic that turns the logo grey and blends it back to colour, using
 * one-pixel images. It then checks the live logo in a window: the pointer drives a colour level
 * from grey up to 100 and back down to -1, a click shows the registered about window, and
 * QuitarLogo removes the label.
 */
#include "support/VentanaPrueba.h"

#include "credits/modQuillmara.h"
#include "framework/modRecursos.h"
#include "framework/modVentanas.h"

#include <QLabel>
#include <QTest>

namespace corvane {
namespace {

// A one-pixel RGB32 image lets each conversion be checked on a single known colour.
QImage Pixel(int r, int g, int b) {
    QImage imagen(1, 1, QImage::Format_RGB32);
    imagen.setPixel(0, 0, qRgb(r, g, b));
    return imagen;
}

TEST(LogoGris, BlanqueaElGrisDeCadaPixel) {
    struct Caso {
        QRgb color;
        int gris;
    };
    // The grey is the channel mean, truncated, lifted toward white by 76/255 of the gap and
    // rounded. Black gives 76 and white stays 255.
    const Caso casos[] = {
        {qRgb(0, 0, 0), 76},        {qRgb(255, 255, 255), 255},
        {qRgb(128, 128, 128), 166}, {qRgb(255, 0, 0), 136}, // g = 85: 170 / 255 * 76 + 85 = 135.67
        {qRgb(1, 1, 2), 77},                                // g = 4 / 3, remainder dropped: 1 + 75.7
    };
    for (const Caso& c : casos) {
        const QRgb v = LogoGris(Pixel(qRed(c.color), qGreen(c.color), qBlue(c.color))).pixel(0, 0);
        EXPECT_EQ(qRed(v), c.gris) << std::hex << c.color;
        // All three channels must come out equal, so the result is a true grey.
        EXPECT_TRUE(qRed(v) == qGreen(v) && qGreen(v) == qBlue(v));
    }
}

TEST(LogoMezcla, VaDelGrisAlColorPorNiveles) {
    const QImage color = Pixel(200, 10, 101);
    const QImage gris = Pixel(100, 100, 100);
    struct Caso {
        int nivel, r, g, b;
    };
    // Green at 25: 77.5 -> 78; blue at 50: 100.5 -> 100 (halves to even).
    for (const Caso c :
         {Caso{0, 100, 100, 100}, Caso{25, 125, 78, 100}, Caso{50, 150, 55, 100}, Caso{100, 200, 10, 101}}) {
        // Each channel is grey plus nivel percent of the difference to colour, so red at 25 is 100
        // + 0.25 × 100 = 125.
        const QRgb v = LogoMezcla(color, gris, c.nivel).pixel(0, 0);
        EXPECT_EQ(QColor(v), QColor(c.r, c.g, c.b)) << c.nivel;
    }
}

class Logo : public prueba::VentanaPrueba {};

// The pointer resting on the logo brings its colour in and keeps it; once it leaves, the colour fades back
// and the fade ends. A click opens the about window. Only where each fade ends is checked: its steps are
// timed.
TEST_F(Logo, SeColoreaConElPunteroYSeApagaAlSalir) {
    QWidget ventana;
    ventana.resize(300, 200);
    // The 1500, 1500 passed in are expected to place the box's top-left corner at pixel (100,
    // 100).
    QLabel* caja = MostrarLogo(&ventana, 1500, 1500);
    ASSERT_NE(caja, nullptr);
    EXPECT_EQ(caja->objectName(), "picQuillmara");
    EXPECT_EQ(caja->geometry(), QRect(100, 100, 127, 52));
    // The expected colour image is converted to RGB32 so that it compares equal to the label's
    // pixmap.
    const QImage color = Recurso("LOGOQUILLMARA").toImage().convertToFormat(QImage::Format_RGB32);
    const QImage gris = LogoGris(color);
    EXPECT_EQ(caja->pixmap().toImage(), gris);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));

    QTest::mouseMove(caja, QPoint(60, 20));
    QTest::mouseMove(caja, QPoint(61, 21));
    // The level must reach 100 within 2 seconds, and the check after it requires that it stays
    // there for 250 ms.
    ASSERT_TRUE(Esperar([&] { return NivelColor(&ventana) == 100; }, 2000)) << NivelColor(&ventana);
    EXPECT_FALSE(Esperar([&] { return NivelColor(&ventana) != 100; }, 250)) << "the colour must stay";
    EXPECT_EQ(caja->pixmap().toImage(), color);

    QTest::mouseMove(&ventana, QPoint(10, 10));
    // A level of -1 after the pointer leaves means the fade has finished, not just reached grey.
    ASSERT_TRUE(Esperar([&] { return NivelColor(&ventana) == -1; }, 2000)) << NivelColor(&ventana);
    EXPECT_EQ(caja->pixmap().toImage(), gris);

    QWidget acerca;
    Ventanas().frmAcercaDe = &acerca;
    QTest::mouseClick(caja, Qt::LeftButton);
    EXPECT_TRUE(acerca.isVisible());

    QuitarLogo(&ventana);
    // Events are processed before the search, so QuitarLogo's removal has taken effect when the
    // label is looked up.
    prueba::ProcesarEventos();
    EXPECT_EQ(ventana.findChild<QLabel*>("picQuillmara"), nullptr);
}

} // namespace
} // namespace corvane
