#include "support/VentanaPrueba.h"

#include "framework/Forma.h"
#include "framework/InteriorDiferido.h"
#include "framework/modBotones.h"
#include "framework/modComandos.h"
#include "framework/modVentanas.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"
#include "table/frmLeyenda.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace corvane {
namespace {

class Leyenda : public prueba::VentanaPrueba {};

// Each swatch sits at its row with its colour, beside the colour word and class name of its text numbers.
TEST_F(Leyenda, MuestrasColoresYNombres) {
    for (int n = 118; n <= 135; ++n)
        TablaTextos[n] = QStringLiteral("text %1").arg(n);
    frmLeyenda leyenda;
    ConstruirVentana(&leyenda); // its controls come when first asked for
    struct Fila {
        const char* muestra;
        QColor color;
        int palabra, clase;
    };
    const Fila filas[] = {
        {"shpEstado0", QColor(255, 255, 255), 132, 122},   {"shpEstado1", QColor(0, 0, 255), 133, 123},
        {"shpEstado2", QColor(0, 0, 0), 134, 124},         {"shpEstado3", QColor(125, 125, 125), 135, 125},
        {"shpCaracter0", QColor(65, 254, 65), 128, 118},   {"shpCaracter1", QColor(254, 225, 68), 129, 119},
        {"shpCaracter2", QColor(255, 102, 102), 130, 120}, {"shpCaracter3", QColor(117, 175, 255), 131, 121},
    };
    const int arribas[] = {24, 48, 72, 96};
    for (int i = 0; i < 8; ++i) {
        const Fila& f = filas[i];
        auto* muestra = leyenda.findChild<Forma*>(f.muestra);
        ASSERT_NE(muestra, nullptr) << f.muestra;
        EXPECT_EQ(muestra->Relleno(), f.color) << f.muestra;
        EXPECT_EQ(muestra->geometry(), QRect(24, arribas[i % 4], 17, 17)) << f.muestra;
        QWidget* grupo = muestra->parentWidget();
        EXPECT_EQ(grupo->pos(), i < 4 ? QPoint(24, 24) : QPoint(24, 176));
        for (int numero : {f.palabra, f.clase}) {
            auto* rotulo = grupo->findChild<QLabel*>(QStringLiteral("lblColor%1").arg(numero));
            if (!rotulo) rotulo = grupo->findChild<QLabel*>(QStringLiteral("lblClase%1").arg(numero));
            ASSERT_NE(rotulo, nullptr) << numero;
            EXPECT_EQ(rotulo->text(), QStringLiteral("text %1").arg(numero));
            EXPECT_EQ(rotulo->y(), arribas[i % 4]);
        }
    }
    EXPECT_EQ(NumeroTextoDe(leyenda.findChild<QGroupBox*>("fraEstado")), 76);
    EXPECT_EQ(NumeroTextoDe(leyenda.findChild<QGroupBox*>("fraCaracter")), 81);
    EXPECT_EQ(leyenda.size(), QSize(279, 368));
}

// The close box only hides it; "Leyenda" (command 2) brings it back against the screen's right edge, level
// with the main window's top, and "Volver" (10) hides it again.
TEST_F(Leyenda, CerrarOcultaYElComandoLaTraeAlBordeDerecho) {
    QWidget principal;
    principal.move(40, 70);
    Ventanas().frmPrincipal = &principal;
    frmLeyenda leyenda;
    leyenda.move(10, 10);
    leyenda.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&leyenda));
    leyenda.windowHandle()->close(); // the close box: through the window system
    prueba::ProcesarEventos();
    EXPECT_FALSE(leyenda.isVisible());
    EXPECT_EQ(Ventanas().frmLeyenda, &leyenda);

    EjecutarBoton(ComandoLeyenda, "");
    EXPECT_TRUE(leyenda.isVisible());
    const QRect pantalla = leyenda.screen()->geometry();
    EXPECT_EQ(leyenda.frameGeometry().right(), pantalla.right());
    EXPECT_EQ(leyenda.frameGeometry().top(), principal.frameGeometry().top());

    QTest::mouseMove(lblBoton(&leyenda, 10));
    EXPECT_EQ(TagBoton(&leyenda, 10), "NormalOnn");
    QTest::mouseClick(lblBoton(&leyenda, 10), Qt::LeftButton);
    EXPECT_FALSE(leyenda.isVisible());
    // Hidden under the pointer, the button does not come back lit.
    EjecutarBoton(ComandoLeyenda, "");
    EXPECT_EQ(TagBoton(&leyenda, 10), "NormalOff");
}

// Escape hides the legend, whichever of its controls has the keyboard.
TEST_F(Leyenda, EscapeLaOculta) {
    frmLeyenda leyenda;
    leyenda.show();
    leyenda.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&leyenda));
    EXPECT_EQ(QApplication::focusWidget(), lblBoton(&leyenda, 10));
    QTest::keyClick(&leyenda, Qt::Key_Escape);
    EXPECT_FALSE(leyenda.isVisible());
}

} // namespace
} // namespace corvane
