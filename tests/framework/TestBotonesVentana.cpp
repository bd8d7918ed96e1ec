#include "support/VentanaPrueba.h"

#include "framework/modBotones.h"
#include "framework/modComandos.h"
#include "framework/modVentanas.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <vector>

namespace corvane {
namespace {

class Botones : public prueba::VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        TablaTextos[26] = QStringLiteral("Back");
        TablaTextos[96] = QStringLiteral("Collaborate");
        ventana.resize(400, 200);
        CrearBoton(&ventana, ComandoVolverLeyenda, 26, TipoBoton::Normal, 1200, 1200);
        CrearBoton(&ventana, ComandoColaborar, 96, TipoBoton::Especial, 1200, 2400, 1785,
                   [] { return QStringLiteral("7"); });
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    }
    void TearDown() override {
        for (int k : {0, 10})
            QuitarComando(k);
        VentanaPrueba::TearDown();
    }

    // Moves the pointer to (x, y) pixels of the button's picture.
    void Apuntar(int indice, int x, int y) {
        QTest::mouseMove(&ventana, imgBoton(&ventana, indice)->geometry().topLeft() + QPoint(x, y));
        prueba::ProcesarEventos();
    }

    QWidget ventana;
};

// The picture lights only after the pointer came in over the caption, stays lit anywhere on the picture,
// and goes back as soon as it leaves; the caption is 20 pixels high, 3 below the picture's 28.
TEST_F(Botones, ElDibujoSeEnciendeDesdeElTextoYSeApagaAlSalir) {
    struct Paso {
        const char* que;
        int x, y;
        const char* sufijo;
    };
    const std::vector<Paso> pasos = {
        {"upper edge, outside the caption", 50, 1, "Off"},
        {"lower edge, outside the caption", 50, 26, "Off"},
        {"onto the caption", 50, 10, "Onn"},
        {"lower edge, once lit", 50, 26, "Onn"},
        {"upper edge, once lit", 50, 1, "Onn"},
        {"beyond the right edge", 130, 10, "Off"},
        {"back over the caption", 20, 12, "Onn"},
        {"above the picture", 20, -5, "Off"},
    };
    for (const auto& [indice, tipo] : {std::pair{10, "Normal"}, std::pair{0, "Especial"}}) {
        EXPECT_EQ(TagBoton(&ventana, indice), QString(tipo) + "Off");
        for (const Paso& paso : pasos) {
            Apuntar(indice, paso.x, paso.y);
            const QString tag = QString(tipo) + paso.sufijo;
            EXPECT_EQ(TagBoton(&ventana, indice), tag) << "button " << indice << ", " << paso.que;
            EXPECT_EQ(imgBoton(&ventana, indice)->pixmap().toImage(), ImagenBoton(tag).toImage())
                << "button " << indice << ", " << paso.que;
        }
    }
}

TEST_F(Botones, ElTextoLlevaSuNumeroYElDibujoSuTamano) {
    QLabel* etiqueta = lblBoton(&ventana, 10);
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->text(), "Back");
    EXPECT_EQ(NumeroTextoDe(etiqueta), 26);
    EXPECT_EQ(etiqueta->geometry(), QRect(80, 83, 116, 20));
    EXPECT_EQ(imgBoton(&ventana, 10)->geometry(), QRect(80, 80, 116, 28));
    EXPECT_EQ(lblBoton(&ventana, 0)->width(), 119);
    EXPECT_EQ(ImagenBoton("especialonn").size(), QSize(116, 28));
    EXPECT_EQ(lblBoton(&ventana, 3), nullptr);
}

// A click on the caption sends the button's command with the window's argument.
TEST_F(Botones, ElClicEnviaSuComandoConSuArgumento) {
    std::vector<std::pair<int, QString>> recibidos;
    for (int k : {0, 10})
        RegistrarComando(k, [&, k](const QString& a) { recibidos.emplace_back(k, a); });
    QTest::mouseClick(lblBoton(&ventana, 0), Qt::LeftButton);
    QTest::mouseClick(lblBoton(&ventana, 10), Qt::LeftButton);
    QTest::mouseClick(lblBoton(&ventana, 10), Qt::RightButton);
    const std::vector<std::pair<int, QString>> esperados = {{0, "7"}, {10, ""}};
    EXPECT_EQ(recibidos, esperados);
}

// The keyboard: Tab reaches each caption in turn, Space and Enter send its command as a click does, and a
// dotted frame marks the one that has the keyboard. A click does not take the keyboard.
TEST_F(Botones, ElTecladoLlegaConTabYPulsaConEspacioOEnter) {
    std::vector<std::pair<int, QString>> recibidos;
    for (int k : {0, 10})
        RegistrarComando(k, [&, k](const QString& a) { recibidos.emplace_back(k, a); });
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    QLabel* volver = lblBoton(&ventana, 10);
    QLabel* colaborar = lblBoton(&ventana, 0);

    // Dark pixels along the caption's top row, where the frame runs.
    const auto marca = [&](QLabel* l) {
        const QImage imagen = ventana.grab(l->geometry()).toImage();
        int oscuros = 0;
        for (int x = 8; x < imagen.width() - 8; ++x)
            oscuros += qGray(imagen.pixel(x, 0)) < 80;
        return oscuros;
    };
    // Activated, the window gives the keyboard to its first button.
    ASSERT_EQ(QApplication::focusWidget(), volver);
    EXPECT_GT(marca(volver), 20);
    EXPECT_EQ(marca(colaborar), 0);
    QTest::mouseClick(colaborar, Qt::RightButton);
    EXPECT_EQ(QApplication::focusWidget(), volver) << "a click leaves the keyboard where it was";

    QTest::keyClick(volver, Qt::Key_Space);
    QTest::keyClick(volver, Qt::Key_A);
    QTest::keyClick(volver, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), colaborar);
    EXPECT_EQ(marca(volver), 0);
    EXPECT_GT(marca(colaborar), 20);
    QTest::keyClick(colaborar, Qt::Key_Return);
    QTest::keyClick(colaborar, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(colaborar, Qt::Key_Return, Qt::ControlModifier);
    const std::vector<std::pair<int, QString>> esperados = {{10, ""}, {0, "7"}, {0, "7"}};
    EXPECT_EQ(recibidos, esperados);
}

// A screen reader meets a button, called by its caption, and can press it as a click does; the picture under
// the caption bears the same name.
TEST_F(Botones, UnLectorDePantallaLoNombraYLoPulsa) {
    std::vector<std::pair<int, QString>> recibidos;
    for (int k : {0, 10})
        RegistrarComando(k, [&, k](const QString& a) { recibidos.emplace_back(k, a); });
    for (const auto& [indice, nombre, argumento] :
         {std::tuple{10, "Back", ""}, std::tuple{0, "Collaborate", "7"}}) {
        QAccessibleInterface* boton = QAccessible::queryAccessibleInterface(lblBoton(&ventana, indice));
        ASSERT_NE(boton, nullptr);
        EXPECT_EQ(boton->role(), QAccessible::Button);
        EXPECT_EQ(boton->text(QAccessible::Name), nombre);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(imgBoton(&ventana, indice))->text(QAccessible::Name),
                  nombre);
        ASSERT_NE(boton->actionInterface(), nullptr);
        recibidos.clear();
        boton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        const std::vector<std::pair<int, QString>> esperados = {{indice, argumento}};
        EXPECT_EQ(recibidos, esperados) << nombre;
    }
}

class Comandos : public prueba::VentanaPrueba {};

TEST_F(Comandos, FueraDeRangoOSinVentanaNoHacenNada) {
    int llamadas = 0;
    for (int k = 0; k <= 14; ++k)
        RegistrarComando(k, [&](const QString&) { ++llamadas; });
    RegistrarComando(-1, [&](const QString&) { ++llamadas; });
    RegistrarComando(15, [&](const QString&) { ++llamadas; });
    EjecutarBoton(-1, "");
    EjecutarBoton(15, "");
    EXPECT_EQ(llamadas, 0);
    for (int k = 0; k <= 14; ++k)
        QuitarComando(k);
    // No window is registered: every built-in command that needs one passes quietly.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
        EjecutarBoton(k, "-1");
}

TEST_F(Comandos, ColaborarCambiaLosPorcientosEnSaltosDeLinea) {
    CabeceraIdioma[5] = QStringLiteral("Help us!%%Write to us.%Thanks");
    EsperarMensajes();
    EjecutarBoton(ComandoColaborar, "");
    ASSERT_EQ(Mensajes().size(), 1);
    EXPECT_EQ(Mensajes().front(), "Help us!\n\nWrite to us.\nThanks");
}

TEST_F(Comandos, VolverOcultaSuVentana) {
    QWidget leyenda, acerca;
    Ventanas().frmLeyenda = &leyenda;
    Ventanas().frmAcercaDe = &acerca;
    leyenda.show();
    acerca.show();
    EjecutarBoton(ComandoVolverLeyenda, "");
    EXPECT_FALSE(leyenda.isVisible());
    EXPECT_TRUE(acerca.isVisible());
    EjecutarBoton(ComandoVolverAcercaDe, "");
    EXPECT_FALSE(acerca.isVisible());
}

} // namespace
} // namespace corvane
