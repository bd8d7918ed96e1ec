#include "support/VentanaPrueba.h"

#include "analysis/frmAvanzado.h"
#include "analysis/frmGraficas.h"
#include "analysis/modComposicion.h"
#include "analysis/modGraficas.h"
#include "analysis/modImpresora.h"
#include "core/EstadoPrograma.h"
#include "core/TablaElementos.h"
#include "framework/modComandos.h"
#include "framework/modFuentes.h"
#include "languages/modIdiomas.h"
#include "languages/modTraduccionesInternas.h"
#include "table/modColores.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

namespace corvane {
namespace {

using prueba::ProcesarEventos;

constexpr int kNumero = 0, kEbullicion = 2, kDensidad = 5, kElectronegatividad = 7;

const PuntoGrafica& PuntoDe(int numero) {
    for (int i = 1; i <= NumeroElementos; ++i)
        if (PuntosGrafica[i].Numero == numero) return PuntosGrafica[i];
    return PuntosGrafica[0];
}

// Where a point of the model lies on the drawing, in pixels.
QPoint Pixel(const PuntoGrafica& punto) {
    return {qRound(punto.PosX.toDouble() / 15), qRound(punto.PosY.toDouble() / 15)};
}

QColor Color(ColorRGB c) {
    return {c.r, c.g, c.b};
}

// The graph window as start-up leaves it, in English, with the main window's cell colours prepared.
class Grafica : public prueba::VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        SustituirFuentes();
        CargarTextosIngles();
        PrepararColores(CeldasPrincipal);
        grafica = std::make_unique<frmGraficas>();
        Estado().FijarIdioma(IdiomaActual); // as a language switch carries it into the windows
    }
    void TearDown() override {
        hoja.reset();
        grafica.reset();
        VentanaPrueba::TearDown();
    }

    void Mostrar() {
        grafica->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grafica.get()));
    }
    void Apuntar(QPoint pixel) {
        QTest::mouseMove(grafica->Dibujo(), pixel);
        ProcesarEventos();
    }
    // A click on an option's round mark.
    static void Elegir(QRadioButton* opcion) {
        QTest::mouseClick(opcion, Qt::LeftButton, {}, QPoint(8, opcion->height() / 2));
    }
    QColor ColorEn(QPoint pixel) { return grafica->Imagen().toImage().pixelColor(pixel); }

    std::unique_ptr<frmGraficas> grafica;
    std::unique_ptr<frmAvanzado> hoja;
};

// Atomic number against boiling point: hydrogen at the left edge, element 116 nowhere (no boiling point);
// the readout names the element under the pointer, the one with the larger X where two balls overlap, and
// nothing over an empty place.
TEST_F(Grafica, PosicionesYLectura) {
    Mostrar();
    EXPECT_EQ(grafica->EjeX()->currentText(), "Atomic number");
    EXPECT_EQ(grafica->EjeY()->currentText(), "Boiling point");
    EXPECT_EQ(PuntoDe(1).PosX, "1370");
    EXPECT_FALSE(TienePosicion(PuntoDe(116)));

    Apuntar(QPoint(89, Pixel(PuntoDe(1)).y())); // left of helium's ball
    EXPECT_EQ(grafica->Lectura()->text(), "1 : Hydrogen : -252.7 ºC");
    EXPECT_EQ(grafica->ElementoSenalado(), 1);
    Apuntar(QPoint(93, 283)); // within both hydrogen's and helium's ball
    EXPECT_EQ(grafica->Lectura()->text(), "2 : Helium : -268.9 ºC");
    Apuntar(QPoint(8280 / 15, 4250 / 15));
    EXPECT_EQ(grafica->Lectura()->text(), " : : ");
    EXPECT_EQ(grafica->ElementoSenalado(), 0);
}

// A ball takes its pixels only inside the mask's disc: the corners of its square keep the white below.
TEST_F(Grafica, BolasRecortadasPorLaMascara) {
    grafica->Imagen(); // hidden, the window draws when its picture is asked for
    const PuntoGrafica& wolframio = PuntoDe(74);
    const QPointF esquina((wolframio.PosX.toDouble() - 79.5) / 15, (wolframio.PosY.toDouble() - 79.5) / 15);
    EXPECT_EQ(ColorEn(esquina.toPoint()), QColor(Qt::white));
    EXPECT_EQ(ColorEn((esquina + QPointF(11, 0)).toPoint()), QColor(Qt::white));
    const QColor centro = ColorEn((esquina + QPointF(6, 6)).toPoint());
    EXPECT_GT(centro.green(), centro.red()) << "a metal's ball is green";
    EXPECT_GT(centro.green(), centro.blue());
}

// Bars take their element's cell colour: hydrogen red, lithium green; the line chart reads by X alone.
TEST_F(Grafica, BarrasEnElColorDeSuCeldaEHistograma) {
    Mostrar();
    grafica->EjeX()->setCurrentIndex(kDensidad);
    grafica->EjeY()->setCurrentIndex(kElectronegatividad);
    Elegir(grafica->OpcionBarras());
    ASSERT_TRUE(grafica->OpcionBarras()->isChecked());
    for (int n : {1, 3}) {
        const QPoint pie(Pixel(PuntoDe(n)).x(), 4250 / 15 - 3);
        EXPECT_EQ(ColorEn(pie), Color(CeldasPrincipal.celda[n].fondo)) << n;
    }
    Apuntar(Pixel(PuntoDe(3)) + QPoint(0, 5));
    EXPECT_EQ(grafica->ElementoSenalado(), 3) << "on lithium's bar";

    const QImage barras = grafica->Imagen().toImage();
    Elegir(grafica->OpcionHistograma());
    ASSERT_TRUE(grafica->OpcionHistograma()->isChecked());
    EXPECT_NE(grafica->Imagen().toImage(), barras);
    Apuntar(QPoint(Pixel(PuntoDe(3)).x(), 10));
    EXPECT_EQ(grafica->ElementoSenalado(), 3) << "the line chart does not look at the height";
}

// A new drawing clears the readout, which named a point of the old one, so a click then opens nothing; so
// does every way of redrawing: either axis, the kind, a temperature-unit switch.
TEST_F(Grafica, RedibujarBorraLaLectura) {
    hoja = std::make_unique<frmAvanzado>();
    Mostrar();
    const std::function<void()> redibujos[] = {
        [&] { grafica->EjeX()->setCurrentIndex(kDensidad); },
        [&] { grafica->EjeY()->setCurrentIndex(kElectronegatividad); },
        [&] { Elegir(grafica->OpcionBarras()); },
        [&] { grafica->MandarPropiedadesDeLaGrafica(); },
    };
    for (const auto& redibujar : redibujos) {
        grafica->EjeX()->setCurrentIndex(kNumero);
        grafica->EjeY()->setCurrentIndex(kEbullicion);
        Elegir(grafica->OpcionPuntos());
        const QPoint wolframio = Pixel(PuntoDe(74));
        Apuntar(wolframio + QPoint(40, 40)); // a move, even back to the same place
        Apuntar(wolframio);
        ASSERT_EQ(grafica->Lectura()->text(), "74 : Tungsten : 5930 ºC");
        redibujar();
        EXPECT_EQ(grafica->Lectura()->text(), " : : ");
        EXPECT_EQ(grafica->ElementoSenalado(), 0);
        grafica->PulsarGrafica();
        EXPECT_FALSE(hoja->isVisible());
    }
}

// Escape hides the window from any of its controls.
TEST_F(Grafica, EscapeLaOculta) {
    Mostrar();
    grafica->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(grafica.get()));
    for (QWidget* control : {static_cast<QWidget*>(grafica->EjeY()),
                             static_cast<QWidget*>(grafica->OpcionBarras()), grafica->Dibujo()}) {
        grafica->show();
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_FALSE(grafica->isVisible()) << control->objectName().toStdString();
    }
}

// A click on hydrogen's ball with X = boiling point opens hydrogen's sheet, whatever its place in X order.
TEST_F(Grafica, ClicAbreLaHojaDelElemento) {
    hoja = std::make_unique<frmAvanzado>();
    Mostrar();
    grafica->EjeX()->setCurrentIndex(kEbullicion);
    grafica->EjeY()->setCurrentIndex(kNumero);
    ASSERT_NE(PuntosGrafica[1].Numero, 1);
    Apuntar(Pixel(PuntoDe(1)));
    ASSERT_EQ(grafica->ElementoSenalado(), 1);
    QTest::mouseClick(grafica->Dibujo(), Qt::LeftButton, {}, Pixel(PuntoDe(1)));
    EXPECT_TRUE(hoja->isVisible());
    EXPECT_EQ(hoja->ElementoMostrado(), 1);

    hoja->hide();
    Apuntar(QPoint(8280 / 15, 20));
    QTest::mouseClick(grafica->Dibujo(), Qt::LeftButton, {}, QPoint(8280 / 15, 20));
    EXPECT_FALSE(hoja->isVisible()) << "a click on an empty place does nothing";
}

// An axis without any value draws an empty graph and reads nothing; typing in an axis list changes nothing.
TEST_F(Grafica, EjeSinValores) {
    for (int n = 1; n <= NumeroElementos; ++n)
        TablaElementos[n].Densidad = SinDato;
    grafica->EjeY()->setCurrentIndex(kDensidad);
    EXPECT_FALSE(grafica->Imagen().isNull());
    Mostrar();
    Apuntar(QPoint(100, 200));
    EXPECT_EQ(grafica->Lectura()->text(), " : : ");
    QTest::keyClicks(grafica->EjeY(), "ab");
    EXPECT_EQ(grafica->EjeY()->currentIndex(), kDensidad);
}

// Copy: the drawing with 300 units more on the left for the Y name and 100 below for the X name.
TEST_F(Grafica, CopiarConLosNombresDeLosEjes) {
    QImage copiada;
    EstablecerServicioPortapapeles([&](const QImage& imagen) {
        copiada = imagen;
        return true;
    });
    EjecutarBoton(ComandoCopiarGrafica);
    ASSERT_FALSE(copiada.isNull());
    EXPECT_EQ(copiada.deviceIndependentSize().toSize(), QSize(592, 318)); // 8880 x 4765
    const auto tinta = [&](const QRect& zona) {
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            for (int x = zona.left(); x <= zona.right(); ++x)
                if (copiada.pixelColor(x, y).lightness() < 128) return true;
        return false;
    };
    EXPECT_TRUE(tinta(QRect(0, 0, 20, 318))) << "the Y name, turned, at the left";
    EXPECT_TRUE(tinta(QRect(0, 311, 592, 7))) << "the X name at the bottom";
}

TEST_F(Grafica, ImprimirEnUnPdf) {
    const QString archivo = Programa().Carpeta() + "grafica.pdf";
    EstablecerServicioImpresion({[] { return false; }, [&](QWidget*) { return archivo; }});
    EjecutarBoton(ComandoImprimirGrafica);
    EXPECT_TRUE(prueba::LeerArchivo(archivo).startsWith("%PDF"));
}

// A screen reader names the axis lists by their captions and describes the drawing by its axes.
TEST_F(Grafica, LegibleParaUnLectorDePantalla) {
    const auto leido = [](QWidget* w, QAccessible::Text que) {
        return QAccessible::queryAccessibleInterface(w)->text(que);
    };
    // Combo boxes are named by the label that labels them, as desktop screen readers ask for it.
    const auto rotulo = [](QWidget* w) {
        const auto relaciones = QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label);
        return relaciones.isEmpty() ? QString() : relaciones.first().first->text(QAccessible::Name);
    };
    EXPECT_EQ(rotulo(grafica->EjeX()), "X-Axis:");
    EXPECT_EQ(rotulo(grafica->EjeY()), "Y-Axis:");
    EXPECT_EQ(leido(grafica->Dibujo(), QAccessible::Description),
              "X-Axis: Atomic number, Y-Axis: Boiling point");
    EXPECT_EQ(leido(grafica->Lectura(), QAccessible::Name), " : : ");
}

// Shown the first time in the middle of the screen, titled with the program's version.
TEST_F(Grafica, CentradaAlMostrarse) {
    Mostrar();
    EXPECT_NEAR(grafica->frameGeometry().center().x(), grafica->screen()->geometry().center().x(), 1);
    EXPECT_NEAR(grafica->frameGeometry().center().y(), grafica->screen()->geometry().center().y(), 1);
    EXPECT_TRUE(grafica->windowTitle().startsWith("Graph - Corvane "));
}

// The graph follows the table in use: by atomic number its X runs to 118 with the current table, where the
// pointer reads oganesson, and back to 116 with the classic one.
TEST_F(Grafica, LaTablaActualLlegaA118) {
    Mostrar();
    grafica->EjeY()->setCurrentIndex(4); // atomic weight
    EXPECT_EQ(MaximoX, 116);
    Estado().FijarTabla(Tabla::Actual);
    PrepararColores(CeldasPrincipal); // as the main window does on the switch
    grafica->MandarPropiedadesDeLaGrafica();
    EXPECT_EQ(MinimoX, 1);
    EXPECT_EQ(MaximoX, 118);
    Apuntar(Pixel(PuntoDe(118)));
    EXPECT_EQ(grafica->Lectura()->text(), "118 : Oganesson : 294 u");
    Estado().FijarTabla(Tabla::Clasica);
    EXPECT_EQ(MaximoX, 116) << "drawn again at once";
    EXPECT_EQ(grafica->Lectura()->text(), " : : ");
}

} // namespace
} // namespace corvane
