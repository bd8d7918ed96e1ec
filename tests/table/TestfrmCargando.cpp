/*
 * Checks the loading splash window. RefreshBar moves the bar's width, the factor and the
 * percentage label together. CalledBy shows the window and picks the calculator or the table
 * picture from the command line. The rest covers the title, the fixed size, the text number and
 * the window's entry in Ventanas. The fixture builds one frmCargando per test, and Rotulo finds
 * its labels by object name.
 */
#include "support/VentanaPrueba.h"

#include "core/modVersion.h"
#include "framework/modVentanas.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"
#include "table/frmCargando.h"

#include <QLabel>

namespace corvane {
namespace {

class Cargando : public prueba::VentanaPrueba {
protected:
    QLabel* Rotulo(const char* nombre) { return splash.findChild<QLabel*>(nombre); }
    frmCargando splash;
};

TEST_F(Cargando, LaBarraSigueAlPorcentaje) {
    struct Caso {
        int porcentaje;
        int ancho; // layout units
        float factor;
        const char* texto;
    };
    const Caso casos[] = {
        {0, 0, 0.0f, "0 %"},
        {30, 1022, 0.3f, "30 %"}, // 1021.5 rounds to the even 1022
        {100, 3405, 1.0f, "100 %"},
    };
    for (const Caso& c : casos) {
        splash.RefreshBar(c.porcentaje);
        EXPECT_EQ(splash.AnchoBarra(), c.ancho) << c.porcentaje;
        EXPECT_FLOAT_EQ(splash.sngFactor(), c.factor) << c.porcentaje;
        EXPECT_EQ(Rotulo("lblPorcentaje")->text(), c.texto);
        // The widget's width in pixels is the layout width divided by 15 and rounded: 3405 / 15
        // gives 227, and 1022 / 15 is about 68.1, which gives 68.
        EXPECT_EQ(splash.findChild<QWidget*>("shpBarra")->width(), qRound(c.ancho / 15.0)) << c.porcentaje;
    }
}

// Only a command line that is exactly the word shows the calculator, at the table picture's place.
TEST_F(Cargando, LaImagenDependeDeQuienLoLlama) {
    struct Caso {
        const char* linea;
        bool calculadora;
    };
    for (const Caso c :
         {Caso{"calculadora", true}, Caso{"/calculadora", false}, Caso{"Tabla", false}, Caso{"", false}}) {
        splash.CalledBy(c.linea);
        EXPECT_TRUE(splash.isVisible());
        EXPECT_EQ(Rotulo("picCalculadora")->isVisible(), c.calculadora) << c.linea;
        EXPECT_EQ(Rotulo("picTabla")->isVisible(), !c.calculadora) << c.linea;
        if (c.calculadora) {
            EXPECT_EQ(Rotulo("picCalculadora")->pos(), QPoint(16, 8));
            EXPECT_FALSE(Rotulo("picCalculadora")->pixmap().isNull());
        }
        // Hiding the window after each case means the next CalledBy must show it again on its own.
        splash.hide();
    }
}

TEST_F(Cargando, TituloTamanoYRegistro) {
    EXPECT_EQ(Rotulo("lblTitulo")->text(), "Corvane " + VersionPrograma());
    EXPECT_EQ(splash.size(), QSize(243, 89));
    EXPECT_EQ(NumeroTextoDe(&splash), 164);
    EXPECT_EQ(Ventanas().frmCargando, &splash);
}

} // namespace
} // namespace corvane
