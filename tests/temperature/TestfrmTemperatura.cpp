#include "support/VentanaPrueba.h"

#include "core/EstadoPrograma.h"
#include "core/modValores.h"
#include "framework/modBotones.h"
#include "framework/modComandos.h"
#include "framework/modFuentes.h"
#include "languages/modTraduccionesInternas.h"
#include "temperature/frmTemperatura.h"
#include "temperature/modTemperatura.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <memory>

namespace corvane {
namespace {

using prueba::ProcesarEventos;

class Temperatura : public prueba::VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        SustituirFuentes();
        CargarTextosEspanol();
        ventana = std::make_unique<frmTemperatura>();
        // What the table and the graph follow.
        QObject::connect(&Estado(), &EstadoPrograma::TemperaturaCambiada, &contexto, [this] { ++refrescos; });
        QObject::connect(&Estado(), &EstadoPrograma::UnidadCambiada, &contexto, [this] { ++redibujos; });
        ventana->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    }
    void TearDown() override {
        ventana.reset();
        VentanaPrueba::TearDown();
    }

    QLineEdit* Caja() const { return ventana->CajaTemperatura(); }
    // Empties the box and types `texto`, key by key.
    void Teclear(const char* texto) {
        Caja()->selectAll();
        QTest::keyClick(Caja(), Qt::Key_Backspace);
        QTest::keyClicks(Caja(), QString::fromUtf8(texto));
    }
    // Pastes `texto` over what the box holds, with the keyboard's shortcut.
    void Pegar(const QString& texto) {
        QGuiApplication::clipboard()->setText(texto);
        Caja()->selectAll();
        QTest::keyClick(Caja(), Qt::Key_V, Qt::ControlModifier);
    }
    static void Elegir(QRadioButton* opcion) {
        QTest::mouseClick(opcion, Qt::LeftButton, {}, QPoint(8, opcion->height() / 2));
    }
    QRadioButton* Opcion(const QString& unidad) const {
        return unidad == UnidadKelvin       ? ventana->OpcionKelvin()
               : unidad == UnidadFahrenheit ? ventana->OpcionFahrenheit()
                                            : ventana->OpcionCelsius();
    }
    // A press at `y` pixels below the bore's top edge.
    void Pulsar(int y) { QTest::mousePress(ventana->Borde(), Qt::LeftButton, {}, QPoint(5, y)); }
    void Soltar(int y) { QTest::mouseRelease(ventana->Borde(), Qt::LeftButton, {}, QPoint(5, y)); }

    std::unique_ptr<frmTemperatura> ventana;
    QObject contexto;
    int refrescos = 0;
    int redibujos = 0;
};

// A typed number beyond the scale becomes its limit; the box takes 5 characters in Fahrenheit, 4 otherwise;
// other characters are dropped, and so is a sign that would leave no number.
struct CasoTecleo {
    const char* nombre;
    QString unidad;
    const char* tecleado;
    const char* queda;
};
const CasoTecleo kTecleos[] = {
    {"SobreElMaximo", UnidadCelsius, "7000", "6000"},
    {"BajoElMinimo", UnidadCelsius, "-300", "-273"},
    {"BajoCeroKelvin", UnidadKelvin, "-5", "0"},
    {"CincoCifrasEnFahrenheit", UnidadFahrenheit, "10832", "10832"},
    {"CuatroEnCelsius", UnidadCelsius, "12345", "1234"},
    {"LetrasFuera", UnidadCelsius, "2a9", "29"},
    {"IntroFuera", UnidadCelsius, "3\r", "3"},
    {"DosSignos", UnidadCelsius, "--10", "-10"},
    {"SignoEntreCifras", UnidadCelsius, "5-3", "53"},
    {"SignoAlFinal", UnidadKelvin, "100-", "100"},
};

class Tecleo : public Temperatura, public testing::WithParamInterface<CasoTecleo> {};

TEST_P(Tecleo, QuedaEnLaEscala) {
    const CasoTecleo& c = GetParam();
    Elegir(Opcion(c.unidad));
    ASSERT_EQ(UnidadActual, c.unidad);
    const int antes = refrescos;
    Teclear(c.tecleado);
    EXPECT_EQ(Caja()->text(), c.queda);
    EXPECT_EQ(TemperaturaActual, c.queda);
    EXPECT_GT(refrescos, antes) << "the table follows every change";
}

INSTANTIATE_TEST_SUITE_P(Casos, Tecleo, testing::ValuesIn(kTecleos),
                         [](const testing::TestParamInfo<CasoTecleo>& info) { return info.param.nombre; });

// Pasted text goes through the same rule: "1e5" is above the scale, a decimal becomes whole degrees, a long
// text is cut to the box's length; a text that is no number is refused and the box keeps the temperature.
TEST_F(Temperatura, TextoPegado) {
    Pegar("1e5");
    EXPECT_EQ(Caja()->text(), "6000");
    Pegar(QString(10000, QLatin1Char('9')));
    EXPECT_EQ(Caja()->text(), "6000");
    Pegar("12" + SeparadorDecimal + "5");
    EXPECT_EQ(Caja()->text(), "12");
    Teclear("29");
    const QRect columna = ventana->Mercurio()->geometry();
    for (const char* pegado : {"abcd", "--10", "5-3"}) {
        Pegar(pegado);
        EXPECT_EQ(Caja()->text(), "29") << pegado;
        EXPECT_EQ(TemperaturaActual, "29") << pegado;
    }
    EXPECT_EQ(ventana->Mercurio()->geometry(), columna);
}

// "-" and "" can stand in the box while typing, but are no temperature: the thermometer and the table keep
// the last one, the box takes it back when it loses the focus, and a unit switch converts it.
TEST_F(Temperatura, TextoAMediasVuelveALaTemperatura) {
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    Caja()->setFocus();
    Teclear("40");
    const QRect columna = ventana->Mercurio()->geometry();
    const int antes = refrescos;
    Teclear("-");
    EXPECT_EQ(Caja()->text(), "-");
    EXPECT_EQ(TemperaturaActual, "40");
    EXPECT_EQ(ventana->Mercurio()->geometry(), columna);
    EXPECT_EQ(refrescos, antes);

    ventana->OpcionCelsius()->setFocus();
    EXPECT_EQ(Caja()->text(), "40");
    EXPECT_EQ(TemperaturaActual, "40");

    Caja()->setFocus();
    Teclear("");
    Elegir(ventana->OpcionKelvin());
    EXPECT_EQ(Caja()->text(), "313");
    EXPECT_EQ(TemperaturaActual, "313");
    EXPECT_EQ(ventana->Grados()->text(), " K");
}

// A press at the top of the bore reads the maximum, at its bottom the minimum (and hides the column); a drag
// with the button held follows the pointer; each one sets the temperature and refreshes the table.
TEST_F(Temperatura, ArrastrarArribaYAbajo) {
    QWidget* borde = ventana->Borde();
    EXPECT_EQ(borde->height(), 209); // 3135
    Pulsar(0);
    Soltar(0);
    EXPECT_EQ(Caja()->text(), "6000");
    EXPECT_EQ(TemperaturaActual, "6000");
    EXPECT_TRUE(ventana->Mercurio()->isVisible());
    EXPECT_EQ(ventana->Mercurio()->geometry().top(), borde->geometry().top());

    Pulsar(borde->height() - 1);
    Soltar(borde->height() - 1);
    EXPECT_EQ(TemperaturaActual, "-273");
    EXPECT_FALSE(ventana->Mercurio()->isVisible());

    const int antes = refrescos;
    Pulsar(100);
    QTest::mouseMove(borde, QPoint(5, -40)); // above the bore: held at the top
    Soltar(-40);
    EXPECT_EQ(TemperaturaActual, "6000");
    EXPECT_GE(refrescos, antes + 2);

    Elegir(ventana->OpcionKelvin());
    EXPECT_EQ(borde->height(), 200); // 3000
    Pulsar(199);
    Soltar(199);
    EXPECT_EQ(TemperaturaActual, "0");
    EXPECT_FALSE(ventana->Mercurio()->isVisible());
}

// Each unit: its label, the scale labels, the bore, the box's length and 29 ºC converted; the graph is
// redrawn at each switch.
struct CasoUnidad {
    QString unidad;
    std::array<const char*, 4> escala;
    int altoBorde;
    int largo;
    const char* temperatura;
};

TEST_F(Temperatura, UnidadesYSuEscala) {
    const CasoUnidad casos[] = {
        {UnidadFahrenheit, {"10832", "7221", "3611", "0"}, 209, 5, "84"},
        {UnidadKelvin, {"6273", "4182", "2091", "0"}, 200, 4, "302"},
        {UnidadCelsius, {"6000", "4000", "2000", "0"}, 209, 4, "29"},
    };
    int unidades = redibujos;
    for (const CasoUnidad& c : casos) {
        Elegir(Opcion(c.unidad));
        EXPECT_EQ(UnidadActual, c.unidad);
        EXPECT_EQ(ventana->Grados()->text(), UnidadMostrada(c.unidad));
        EXPECT_EQ(Opcion(c.unidad)->text(), UnidadMostrada(c.unidad));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ventana->Escala(i)->text(), c.escala[i]) << c.unidad.toStdString() << i;
        EXPECT_EQ(ventana->Borde()->height(), c.altoBorde);
        EXPECT_EQ(ventana->Fondo()->height(), c.altoBorde);
        EXPECT_EQ(Caja()->maxLength(), c.largo);
        EXPECT_EQ(Caja()->text(), c.temperatura);
        EXPECT_EQ(TemperaturaActual, c.temperatura);
        EXPECT_EQ(redibujos, ++unidades);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Caja())->text(QAccessible::Name),
                  "Temperatura (" + c.unidad.trimmed() + ")");
    }
}

// A unit and a temperature set elsewhere reach the window as its own options do: the option, the look of the
// unit, the converted temperature in the box and on the thermometer.
TEST_F(Temperatura, SigueLoQueSeCambiaFuera) {
    Teclear("100");
    CambiarUnidad(UnidadFahrenheit);
    EXPECT_TRUE(ventana->OpcionFahrenheit()->isChecked());
    EXPECT_EQ(ventana->Grados()->text(), UnidadFahrenheit);
    EXPECT_EQ(Caja()->maxLength(), 5);
    EXPECT_EQ(Caja()->text(), "212");
    Estado().FijarTemperatura("-459");
    EXPECT_EQ(Caja()->text(), "-459");
    EXPECT_FALSE(ventana->Mercurio()->isVisible()) << "the bottom of the scale";
}

// Closing (the close box, or "Volver") hides the window and puts back 29 ºC in the current unit;
// "Por defecto" goes back to Celsius and 29. The program's end closes it as it is.
TEST_F(Temperatura, CerrarYPorDefecto) {
    Elegir(ventana->OpcionFahrenheit());
    Teclear("100");
    prueba::CerrarComoUsuario(ventana.get());
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_EQ(Caja()->text(), "84");
    EXPECT_EQ(TemperaturaActual, "84");
    EXPECT_EQ(UnidadActual, UnidadFahrenheit);

    ventana->show();
    Elegir(ventana->OpcionKelvin());
    Teclear("500");
    QTest::mouseClick(lblBoton(ventana.get(), ComandoVolverTemperatura), Qt::LeftButton);
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_EQ(TemperaturaActual, "302");

    ventana->show();
    Elegir(ventana->OpcionFahrenheit());
    Teclear("100");
    QTest::mouseClick(lblBoton(ventana.get(), ComandoTemperaturaPorDefecto), Qt::LeftButton);
    EXPECT_EQ(UnidadActual, UnidadCelsius);
    EXPECT_TRUE(ventana->OpcionCelsius()->isChecked());
    EXPECT_EQ(ventana->focusWidget(), ventana->OpcionCelsius());
    EXPECT_EQ(Caja()->text(), "29");
    EXPECT_EQ(TemperaturaActual, "29");

    Teclear("50");
    ventana->close(); // as at the program's end
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_EQ(TemperaturaActual, "50");
}

} // namespace
} // namespace corvane
