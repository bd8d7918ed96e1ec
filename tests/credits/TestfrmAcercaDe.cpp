/*
 * Builds the about window with language header texts 4 and 5 set, and records every link it opens
 * through GrabadorEnlaces instead of launching it. The tests check that closing or pressing
 * "Volver" only hides the window and keeps the translators list sorted. They also check keyboard
 * focus and Escape, the labels and their layout, the collaborate message with '%' turned into line
 * breaks, and the web and mail links.
 */
#include "support/VentanaPrueba.h"

#include "credits/frmAcercaDe.h"
#include "framework/InteriorDiferido.h"
#include "framework/modBotones.h"
#include "framework/modEnlaces.h"
#include "framework/modVentanas.h"
#include "languages/DatosAutor.h"
#include "languages/TablaTextos.h"
#include "support/GrabadorEnlaces.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QUrlQuery>
#include <QWindow>

namespace corvane {
namespace {

class AcercaDe : public prueba::VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        CabeceraIdioma[4] = QStringLiteral("Send a postcard");
        // The '%' in this header is expected to become a line break in the collaborate message.
        CabeceraIdioma[5] = QStringLiteral("Join us!%Translate it.");
        acerca = std::make_unique<frmAcercaDe>();
        ConstruirVentana(acerca.get());
    }
    void TearDown() override {
        // The window is destroyed before the base teardown runs.
        acerca.reset();
        VentanaPrueba::TearDown();
    }
    QLabel* Rotulo(const char* nombre) { return acerca->findChild<QLabel*>(nombre); }

    std::unique_ptr<frmAcercaDe> acerca;
    prueba::GrabadorEnlaces grabador;
    // This reference is declared after grabador, so it binds to a member that is already built.
    QList<QUrl>& abiertas = grabador.abiertas;
};

// Whether by its close box or by "Volver", the window only hides: the translators list survives.
TEST_F(AcercaDe, CerrarYVolverAAbrirConservaLaLista) {
    // The items are added out of order. Reading "Deutsch" first after reopening shows the list
    // comes back sorted.
    acerca->Traductores()->addItems({"Italiano - Translated by B", "Deutsch - Translated by A"});
    acerca->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(acerca.get()));
    // Closing through the window handle acts like the close box.
    acerca->windowHandle()->close();
    prueba::ProcesarEventos();
    EXPECT_FALSE(acerca->isVisible());
    acerca->show();
    // Button 11 is "Volver". Clicking its caption must hide the window as well.
    QTest::mouseClick(lblBoton(acerca.get(), 11), Qt::LeftButton);
    EXPECT_FALSE(acerca->isVisible());
    acerca->show();
    ASSERT_EQ(acerca->Traductores()->count(), 2);
    EXPECT_EQ(acerca->Traductores()->item(0)->text(), "Deutsch - Translated by A");
    // The window is expected to have registered itself in Ventanas().
    EXPECT_EQ(Ventanas().frmAcercaDe, acerca.get());
}

// From the keyboard: Escape hides it from whatever control has the keyboard (the translators list first),
// and Tab leads on to "Volver", which Enter presses.
TEST_F(AcercaDe, EscapeOcultaLaVentana) {
    const auto mostrar = [this] {
        acerca->show();
        acerca->activateWindow();
        return Esperar([this] { return QApplication::activeWindow() == acerca.get(); });
    };
    ASSERT_TRUE(mostrar());
    // When the window is activated, the keyboard starts on the translators list.
    EXPECT_EQ(QApplication::focusWidget(), acerca->Traductores());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(acerca->isVisible());
    acerca = std::make_unique<frmAcercaDe>(); // the offscreen platform activates a window once only
    ASSERT_TRUE(mostrar());
    acerca->Traductores()->setFocus();
    QTest::keyClick(acerca->Traductores(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), lblBoton(acerca.get(), 11));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(acerca->isVisible());
}

TEST_F(AcercaDe, MuestraCreditosYColaborar) {
    EXPECT_EQ(acerca->size(), QSize(324, 403));
    EXPECT_EQ(Rotulo("lblPostcardware")->text(), "Send a postcard");
    EXPECT_EQ(Rotulo("lblYo")->text(), NombreAutor);
    EXPECT_EQ(Rotulo("lblAddress")->text().count('\n'), 2);
    EXPECT_FALSE(Rotulo("imgQuillmara")->pixmap().isNull());
    EXPECT_EQ(lblBoton(acerca.get(), 11)->geometry(), QRect(104, 316, 116, 20));
    EXPECT_EQ(TagBoton(acerca.get(), 0), "EspecialOff");
    // After this call, the message raised by the click can be read back from Mensajes().
    EsperarMensajes();
    QTest::mouseClick(lblBoton(acerca.get(), 0), Qt::LeftButton);
    ASSERT_EQ(Mensajes().size(), 1);
    EXPECT_EQ(Mensajes().front(), "Join us!\nTranslate it.");
}

TEST_F(AcercaDe, LosEnlacesVanAlManejador) {
    QTest::mouseClick(Rotulo("lblWeb"), Qt::LeftButton);
    QTest::mouseClick(Rotulo("lblCorreo"), Qt::LeftButton);
    ASSERT_EQ(abiertas.size(), 2);
    EXPECT_EQ(abiertas[0], QUrl(WebFabricante));
    EXPECT_EQ(abiertas[1].scheme(), "mailto");
    // The mail link is a mailto URL with the maker's address as its path and Subject and Body
    // query items.
    EXPECT_EQ(abiertas[1].path(), CorreoFabricante);
    const QUrlQuery consulta(abiertas[1]);
    EXPECT_EQ(consulta.queryItemValue("Subject"), "Corvane");
    EXPECT_EQ(consulta.queryItemValue("Body"), "...");
}

} // namespace
} // namespace corvane
