#include "support/VentanaPrueba.h"

#include "app/modArranque.h"
#include "core/modIni.h"
#include "core/modValores.h"
#include "framework/modGanchos.h"
#include "framework/modVentanas.h"
#include "languages/VentanasIdioma.h"
#include "languages/modIdiomas.h"
#include "table/frmCargando.h"
#include "table/frmPrincipal.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScreen>

#include <stdexcept>

namespace corvane {
namespace {

// The windows start-up builds, each once and in its place of the registry. A window still to come adds its
// row here.
struct VentanaEsperada {
    const char* clase;
    QPointer<QWidget> RegistroVentanas::*lugar;
};
const VentanaEsperada kVentanas[] = {
    {"corvane::frmCargando", &RegistroVentanas::frmCargando},
    {"corvane::frmPrincipal", &RegistroVentanas::frmPrincipal},
    {"corvane::frmLeyenda", &RegistroVentanas::frmLeyenda},
    {"corvane::frmAcercaDe", &RegistroVentanas::frmAcercaDe},
};

// The splash's bar from start to end. The language switch adds 65 and 70; marking the flag sets 20 on its
// way, as it does after a click on a flag.
const QList<int> kBarra = {0, 5, 10, 15, 20, 30, 35, 40, 45, 50, 60, 65, 70, 75, 80, 20, 85, 95, 100};

// Follows the splash's bar from the moment the splash first shows itself.
class GrabadorBarra : public QObject {
public:
    QList<int> porcentajes;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override {
        auto* splash = qobject_cast<frmCargando*>(objeto);
        if (e->type() == QEvent::Show && splash && !seguido_) {
            seguido_ = splash;
            connect(splash, &frmCargando::BarraMovida, this, [this](int p) { porcentajes << p; });
        }
        return false;
    }

private:
    QPointer<frmCargando> seguido_;
};

class Arranque : public prueba::VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        SustituirIdiomaSistema(QStringLiteral("en_US"));
        qApp->installEventFilter(&barra);
    }
    // The program never destroys its windows; the test does, so that nothing is left for the next one.
    void TearDown() override {
        qApp->removeEventFilter(&barra);
        for (QWidget* ventana : Ventanas().Todas())
            delete ventana;
        EstablecerVentanasIdioma(nullptr);
        EstablecerConstructorLogo({});
        SustituirIdiomaSistema(std::nullopt);
        SoloCalculadora = false;
        VentanaPrueba::TearDown();
    }

    // A window of the registry built by the test in place of one that is still to come.
    static QWidget* Suplente(QPointer<QWidget> RegistroVentanas::*lugar, QSize tamano) {
        auto* ventana = new QWidget;
        ventana->resize(tamano);
        Ventanas().*lugar = ventana;
        return ventana;
    }

    static frmPrincipal* Principal() { return qobject_cast<frmPrincipal*>(Ventanas().frmPrincipal.data()); }

    GrabadorBarra barra;
};

TEST(LineaDeOrdenes, CalculadoraEnCualquierLugarYLetra) {
    const struct {
        QStringList argumentos;
        const char* linea;
        bool calculadora;
    } casos[] = {
        {{"corvane"}, "", false},
        {{"corvane", "calculadora"}, "calculadora", true},
        {{"corvane", "/CalcuLADORA"}, "/calculadora", true},
        {{"corvane", "una", "calculadoras", "dos"}, "una calculadoras dos", true},
        {{"corvane", "calcu", "ladora"}, "calcu ladora", false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(LineaDeOrdenes(c.argumentos), c.linea);
        EXPECT_EQ(ModoCalculadora(LineaDeOrdenes(c.argumentos)), c.calculadora) << c.linea;
    }
}

// A whole start-up on a program folder whose settings name a language file: every window once, the bar in
// order, the language on the windows, the main window shown and the splash gone.
TEST_F(Arranque, TraeElProgramaConTodasSusVentanas) {
    prueba::EscribirArchivo(Programa().Carpeta() + "Languages.Idiomas/KXPrueba.ini",
                            "[LANGUAGE]\n1=Prueba\n2=Translated by a test\n[STRINGS]\n90=Tools (KX)\n");
    ASSERT_TRUE(EscribirIni(ArchivoOpciones, "GENERAL", "Idioma", "KXPrueba.ini"));

    Arrancar(QString());

    EXPECT_EQ(barra.porcentajes, kBarra);
    for (const VentanaEsperada& v : kVentanas) {
        int cuantas = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (QLatin1String(w->metaObject()->className()) == QLatin1String(v.clase)) ++cuantas;
        EXPECT_EQ(cuantas, 1) << v.clase;
        ASSERT_NE(Ventanas().*v.lugar, nullptr) << v.clase;
        EXPECT_EQ(QLatin1String((Ventanas().*v.lugar)->metaObject()->className()), QLatin1String(v.clase));
        EXPECT_EQ((Ventanas().*v.lugar)->isVisible(), v.lugar == &RegistroVentanas::frmPrincipal) << v.clase;
    }
    EXPECT_FALSE(SoloCalculadora);

    frmPrincipal* principal = Principal();
    ASSERT_NE(principal, nullptr);
    EXPECT_EQ(IdiomaActual, "KXPrueba.ini");
    EXPECT_EQ(principal->findChild<QAction*>("mnuHerramientas")->text(), "&Tools (KX)");
    EXPECT_EQ(principal->Traductor()->text(), "Translated by a test");
    const auto* traductores = Ventanas().frmAcercaDe->findChild<QListWidget*>("lstTraductores");
    ASSERT_EQ(traductores->count(), 1);
    EXPECT_EQ(traductores->item(0)->text(), "KXPrueba - Translated by a test");
    EXPECT_EQ(principal->DatosNumero()->text(), "1") << "the main window's first-paint work ran";
    EXPECT_NE(principal->findChild<QLabel*>("picQuillmara"), nullptr) << "the maker's logo, from the credits";
}

// A step that fails is abandoned, and every later step still runs.
TEST_F(Arranque, UnPasoQueFallaNoDetieneLosDemas) {
    std::vector<PasoArranque> pasos = PasosArranque(QString());
    int cambiados = 0;
    for (PasoArranque& paso : pasos) {
        if (paso.nombre == "elementos") {
            paso.hacer = [] { throw std::runtime_error("no table"); };
            ++cambiados;
        } else if (paso.nombre == "eventos") {
            paso.hacer = [] { throw 42; };
            ++cambiados;
        }
    }
    ASSERT_EQ(cambiados, 2);

    EjecutarPasos(pasos);

    EXPECT_EQ(barra.porcentajes, kBarra);
    ASSERT_NE(Principal(), nullptr);
    EXPECT_TRUE(Principal()->Celda(26)->text().isEmpty()) << "the cells were never prepared";
    EXPECT_TRUE(Principal()->isVisible());
    EXPECT_FALSE(Ventanas().frmCargando->isVisible());
}

// "calculadora" in the command line shows the calculator alone; while there is no calculator the table comes
// up instead.
struct CasoModo {
    const char* nombre;
    QStringList argumentos;
    bool hayCalculadora;
    bool soloCalculadora;
};
const CasoModo kModos[] = {
    {"SoloLaPalabra", {"corvane", "Calculadora"}, true, true},
    {"EntreOtrasPalabras", {"corvane", "-x", "/CALCULADORA"}, true, true},
    {"SinLaPalabra", {"corvane", "tabla"}, true, false},
    {"SinCalculadoraConstruida", {"corvane", "calculadora"}, false, false},
};

class ArranqueModo : public Arranque, public testing::WithParamInterface<CasoModo> {};

TEST_P(ArranqueModo, LaCalculadoraOLaTabla) {
    const CasoModo& c = GetParam();
    QPointer<QWidget> calculadora =
        c.hayCalculadora ? Suplente(&RegistroVentanas::frmCalculadora, {300, 400}) : nullptr;

    Arrancar(LineaDeOrdenes(c.argumentos));

    EXPECT_EQ(SoloCalculadora, c.soloCalculadora);
    if (calculadora) {
        EXPECT_EQ(calculadora->isVisible(), c.soloCalculadora);
    }
    ASSERT_NE(Principal(), nullptr);
    EXPECT_EQ(Principal()->isVisible(), !c.soloCalculadora);
    EXPECT_EQ(barra.porcentajes, kBarra);
    EXPECT_FALSE(Ventanas().frmCargando->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Lineas, ArranqueModo, testing::ValuesIn(kModos),
                         [](const testing::TestParamInfo<CasoModo>& info) { return info.param.nombre; });

// Where the windows go: the calculator a fifth of the way across; the temperature window halfway between the
// screen's left edge and the main window; the legend's right edge halfway between the main window's and the
// screen's; the data sheet in the middle; the editor and the picker against the calculator's right edge.
TEST_F(Arranque, ColocaCadaVentanaJuntoASuCompanera) {
    QWidget* calculadora = Suplente(&RegistroVentanas::frmCalculadora, {300, 400});
    QWidget* funciones = Suplente(&RegistroVentanas::frmFunciones, {200, 150});
    QWidget* elementos = Suplente(&RegistroVentanas::frmElementos, {180, 120});
    QWidget* temperatura = Suplente(&RegistroVentanas::frmTemperatura, {120, 300});
    QWidget* avanzado = Suplente(&RegistroVentanas::frmAvanzado, {400, 300});

    Arrancar(QString());

    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    const QRect principal = Ventanas().frmPrincipal->frameGeometry();
    const QRect leyenda = Ventanas().frmLeyenda->frameGeometry();
    const QRect calc = calculadora->frameGeometry();
    EXPECT_NEAR(calc.left() - pantalla.left(), (pantalla.width() - calc.width()) / 5.0, 1);
    EXPECT_NEAR(calc.center().y(), pantalla.center().y(), 1);
    EXPECT_NEAR(temperatura->frameGeometry().left() - pantalla.left(),
                (principal.left() - pantalla.left()) / 2.0, 1);
    EXPECT_EQ(temperatura->frameGeometry().top(), principal.top());
    EXPECT_NEAR(leyenda.right(), (principal.right() + pantalla.right()) / 2.0, 1);
    EXPECT_EQ(leyenda.top(), principal.top());
    EXPECT_NEAR(avanzado->frameGeometry().center().x(), pantalla.center().x(), 1);
    EXPECT_NEAR(avanzado->frameGeometry().center().y(), pantalla.center().y(), 1);
    EXPECT_EQ(funciones->frameGeometry().left(), calc.right() + 1);
    EXPECT_EQ(funciones->frameGeometry().top(), calculadora->geometry().top());
    EXPECT_EQ(elementos->frameGeometry().left(), calc.right() + 1);
    EXPECT_EQ(elementos->frameGeometry().bottom(), calc.bottom());
}

} // namespace
} // namespace corvane
