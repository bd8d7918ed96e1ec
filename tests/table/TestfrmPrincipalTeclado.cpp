#include "table/PrincipalPrueba.h"

#include "core/EstadoPrograma.h"
#include "framework/modBotones.h"
#include "framework/modGanchos.h"
#include "table/TecladoTabla.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace corvane {
namespace {

using prueba::ProcesarEventos;

// The main window used from the keyboard alone: it is the active window, as after start-up.
class Teclado : public prueba::PrincipalPrueba {
protected:
    void SetUp() override {
        PrincipalPrueba::SetUp();
        ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
        EstablecerVerDatosAvanzados([this](int n) { pedidos.push_back(n); });
    }
    void TearDown() override {
        EstablecerVerDatosAvanzados({});
        PrincipalPrueba::TearDown();
    }

    void Pulsar(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, tecla, modificadores);
        ProcesarEventos();
    }
    void Escribir(const char* texto) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(texto));
        ProcesarEventos();
    }
    int Marcada() const { return ventana->Teclado()->Actual(); }
    int EnLaCaja() const { return ventana->DatosNumero()->text().toInt(); }

    std::vector<int> pedidos;
};

// At start-up the table has the keyboard, its frame on hydrogen, and the frame is drawn around that cell.
TEST_F(Teclado, LaTablaTieneElTecladoAlArrancar) {
    EXPECT_EQ(QApplication::focusWidget(), ventana->Teclado());
    EXPECT_EQ(Marcada(), 1);
    EXPECT_EQ(ventana->Teclado()->accessibleName(), "H, Hydrogen");
    EXPECT_EQ(ventana->Teclado()->accessibleDescription(), "1.- Hydrogen");

    // The frame: two pixels of dark blue just outside the cell's own border, on every side.
    const QImage imagen = ventana->centralWidget()->grab().toImage();
    const QRect celda = ventana->Celda(1)->geometry();
    const QColor marco(0, 0, 128);
    for (const QPoint& p :
         {QPoint(celda.center().x(), celda.top() - 1), QPoint(celda.center().x(), celda.bottom() + 1),
          QPoint(celda.left() - 1, celda.center().y()), QPoint(celda.right() + 1, celda.center().y())})
        EXPECT_EQ(imagen.pixelColor(p), marco) << p.x() << "," << p.y();
    ventana->Filtro()->setFocus();
    ProcesarEventos();
    EXPECT_NE(ventana->centralWidget()->grab().toImage().pixelColor(celda.left() - 1, celda.center().y()),
              marco)
        << "no frame without the keyboard";
}

// The arrows move the frame as the table lies, and the data box follows it as it follows the pointer.
TEST_F(Teclado, LasFlechasMuevenElMarcoYLaCajaLoSigue) {
    struct Paso {
        Qt::Key tecla;
        int celda;
    };
    const std::vector<Paso> pasos = {
        {Qt::Key_Down, 3},  {Qt::Key_Right, 4}, {Qt::Key_Right, 5},  {Qt::Key_Down, 13},
        {Qt::Key_Left, 12}, {Qt::Key_Down, 20}, {Qt::Key_Right, 21}, {Qt::Key_Down, 39},
    };
    for (const Paso& p : pasos) {
        Pulsar(p.tecla);
        EXPECT_EQ(Marcada(), p.celda);
        EXPECT_EQ(EnLaCaja(), p.celda);
        EXPECT_EQ(ventana->Teclado()->geometry(), ventana->Celda(p.celda)->geometry().adjusted(-2, -2, 2, 2));
    }
    for (int i = 0; i < 3; ++i)
        Pulsar(Qt::Key_Down);
    EXPECT_EQ(Marcada(), 57) << "yttrium, lutetium, lawrencium, then lanthanum in its row below";
    Pulsar(Qt::Key_Up);
    EXPECT_EQ(Marcada(), 103);
    EXPECT_TRUE(pedidos.empty());
}

// Enter and Space open the data sheet of the marked element; a cell the filter hides opens nothing.
TEST_F(Teclado, EnterYEspacioAbrenLosDatos) {
    Pulsar(Qt::Key_Down);
    Pulsar(Qt::Key_Return);
    Pulsar(Qt::Key_Right);
    Pulsar(Qt::Key_Space);
    Pulsar(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(pedidos, (std::vector<int>{3, 4, 4}));

    ventana->Filtro()->setCurrentIndex(6); // noble gases: beryllium hidden
    ventana->Teclado()->setFocus();
    ProcesarEventos();
    Pulsar(Qt::Key_Return);
    EXPECT_EQ(pedidos.size(), 3u);
    Pulsar(Qt::Key_Down);
    EXPECT_EQ(Marcada(), 18) << "from hidden beryllium to argon, the nearest shown cell below";
}

// Typing a symbol, the start of a name in the current language or an atomic number moves the frame there.
TEST_F(Teclado, EscribirLlevaAlElemento) {
    Escribir("fe");
    EXPECT_EQ(Marcada(), 26);
    EXPECT_EQ(EnLaCaja(), 26);
    Pulsar(Qt::Key_Left); // a move ends the name being typed
    Escribir("oxy");
    EXPECT_EQ(Marcada(), 8);
    Pulsar(Qt::Key_Left);
    Escribir("feq");
    EXPECT_EQ(Marcada(), 26) << "a letter that fits no name leaves the frame where it is";
    Pulsar(Qt::Key_Left);
    Escribir("79");
    EXPECT_EQ(Marcada(), 79);

    CambiarAIdiomaDe("es_ES");
    Pulsar(Qt::Key_Left);
    Escribir("hie");
    EXPECT_EQ(Marcada(), 26);
    Pulsar(Qt::Key_Left);
    Escribir("hidro");
    EXPECT_EQ(Marcada(), 1);
    EXPECT_TRUE(pedidos.empty());
}

// Tab goes from the table to the filter list and every button, and back to the table.
TEST_F(Teclado, ElTabuladorRecorreFiltroYBotones) {
    std::vector<QWidget*> esperados = {ventana->Filtro()};
    for (int k : {3, 4, 2, 1, 14, 0})
        esperados.push_back(lblBoton(ventana.get(), k));
    esperados.push_back(ventana->Teclado());
    for (QWidget* esperado : esperados) {
        Pulsar(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), esperado)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : "none");
    }
    Pulsar(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), lblBoton(ventana.get(), 0));

    // On the filter list the arrows pick an entry and Space opens the list; letters still do nothing.
    ventana->Filtro()->setFocus();
    Escribir("m");
    Pulsar(Qt::Key_Down);
    EXPECT_EQ(ventana->Filtro()->currentIndex(), 1);
    Pulsar(Qt::Key_Space);
    EXPECT_TRUE(Esperar([&] { return ventana->Filtro()->view()->isVisible(); }));
    ventana->Filtro()->hidePopup();
}

// The mouse works as before: a click on a cell or a button leaves the keyboard where it was.
TEST_F(Teclado, ElRatonNoMueveElTeclado) {
    Apuntar(26);
    QTest::mouseClick(ventana->Celda(26), Qt::LeftButton);
    QTest::mouseClick(lblBoton(ventana.get(), 3), Qt::RightButton);
    ProcesarEventos();
    EXPECT_EQ(pedidos, std::vector<int>{26});
    EXPECT_EQ(QApplication::focusWidget(), ventana->Teclado());
    EXPECT_EQ(Marcada(), 1);
    EXPECT_EQ(EnLaCaja(), 26) << "the box keeps what the pointer showed until a key moves the frame";
}

// Alt and the underlined letter open a menu in either built-in language.
TEST_F(Teclado, LasLetrasSubrayadasAbrenLosMenus) {
    for (const auto& [locale, tecla, menu] :
         {std::tuple{"es_ES", Qt::Key_H, "mnuHerramientas"}, std::tuple{"es_ES", Qt::Key_D, "mnuIdiomas"},
          std::tuple{"en_US", Qt::Key_T, "mnuHerramientas"}, std::tuple{"en_US", Qt::Key_L, "mnuIdiomas"}}) {
        CambiarAIdiomaDe(locale);
        auto* abierto = ventana->findChild<QMenu*>(QString::fromLatin1(menu));
        ASSERT_NE(abierto, nullptr);
        QTest::keyClick(ventana.get(), tecla, Qt::AltModifier);
        EXPECT_TRUE(Esperar([&] { return abierto->isVisible(); })) << locale << " " << menu;
        abierto->hide();
        ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    }
}

// With the current table the keys reach 117 and 118 as any cell, and typing finds them, and the renamed
// elements by their classic symbols too.
TEST_F(Teclado, LaTablaActualSeAlcanzaConLasTeclas) {
    Estado().FijarTabla(Tabla::Actual);
    const struct {
        const char* escrito;
        int n;
    } casos[] = {{"ts", 117}, {"oganes", 118}, {"118", 118}, {"uub", 112}, {"lw", 103}, {"Lr", 103}};
    for (const auto& c : casos) {
        Escribir(c.escrito);
        EXPECT_EQ(Marcada(), c.n) << c.escrito;
        EXPECT_EQ(EnLaCaja(), c.n) << c.escrito;
        Pulsar(Qt::Key_Up); // a move ends the name being typed
    }
    Escribir("rn");
    Pulsar(Qt::Key_Down);
    EXPECT_EQ(Marcada(), 118);
    Pulsar(Qt::Key_Left);
    EXPECT_EQ(Marcada(), 117);
    Pulsar(Qt::Key_Return);
    EXPECT_EQ(pedidos, std::vector<int>{117});
    EXPECT_EQ(ventana->Teclado()->accessibleName(), "Ts, Tennessine");

    Estado().FijarTabla(Tabla::Clasica);
    EXPECT_EQ(Marcada(), 1) << "117 is gone";
    Escribir("uub");
    EXPECT_EQ(Marcada(), 112) << "typed a letter at a time";
}

} // namespace
} // namespace corvane
