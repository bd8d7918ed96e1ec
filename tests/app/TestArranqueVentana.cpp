#include "ArranquePrueba.h"
#include "support/PaginaPdf.h"

#include "app/modArranque.h"
#include "calculator/frmCalculadora.h"
#include "calculator/frmFunciones.h"
#include "calculator/modCalculadora.h"
#include "core/EstadoPrograma.h"
#include "core/modIni.h"
#include "framework/InteriorDiferido.h"
#include "framework/modBotones.h"
#include "languages/modMnemonicos.h"
#include "table/frmCargando.h"
#include "table/frmPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>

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
    {"corvane::frmCalculadora", &RegistroVentanas::frmCalculadora},
    {"corvane::frmFunciones", &RegistroVentanas::frmFunciones},
    {"corvane::frmElementos", &RegistroVentanas::frmElementos},
    {"corvane::frmAvanzado", &RegistroVentanas::frmAvanzado},
    {"corvane::frmGraficas", &RegistroVentanas::frmGraficas},
    {"corvane::frmTemperatura", &RegistroVentanas::frmTemperatura},
    {"corvane::frmLeyenda", &RegistroVentanas::frmLeyenda},
    {"corvane::frmAcercaDe", &RegistroVentanas::frmAcercaDe},
    {"corvane::frmEcuaciones", &RegistroVentanas::frmEcuaciones},
    {"corvane::frmAnioTabla", &RegistroVentanas::frmAnioTabla},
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

class Arranque : public prueba::ArranquePrueba {
protected:
    void SetUp() override {
        ArranquePrueba::SetUp();
        qApp->installEventFilter(&barra);
    }
    void TearDown() override {
        qApp->removeEventFilter(&barra);
        ArranquePrueba::TearDown();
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
    EXPECT_EQ(traductores->item(0)->text(), "Prueba - Translated by a test") << "by the language's name";
    EXPECT_EQ(principal->DatosNumero()->text(), "1") << "the main window's first-paint work ran";
    EXPECT_NE(principal->findChild<QLabel*>("picQuillmara"), nullptr) << "the maker's logo, from the credits";
}

// The windows start-up does not show have not built their controls once its events have run; the first show
// builds them with the language start-up loaded.
TEST_F(Arranque, LasVentanasOcultasConstruyenSusControlesAlMostrarse) {
    prueba::EscribirArchivo(Programa().Carpeta() + "Languages.Idiomas/KXPrueba.ini",
                            "[LANGUAGE]\n1=Prueba\n2=Translated by a test\n[STRINGS]\n26=Back (KX)\n");
    ASSERT_TRUE(EscribirIni(ArchivoOpciones, "GENERAL", "Idioma", "KXPrueba.ini"));
    Arrancar(QString());
    prueba::ProcesarEventos();
    const RegistroVentanas& r = Ventanas();
    for (QWidget* w : {r.frmAvanzado, r.frmGraficas, r.frmTemperatura, r.frmLeyenda, r.frmAcercaDe}) {
        ASSERT_NE(w, nullptr);
        const auto* diferido = w->findChild<InteriorDiferido*>();
        ASSERT_NE(diferido, nullptr) << w->objectName().toStdString();
        EXPECT_FALSE(diferido->Construido()) << w->objectName().toStdString();
    }
    r.frmLeyenda->show();
    ASSERT_NE(lblBoton(r.frmLeyenda, ComandoVolverLeyenda), nullptr);
    EXPECT_EQ(lblBoton(r.frmLeyenda, ComandoVolverLeyenda)->text(), "Back (KX)");
}

// Settings that name a file holding no language text: the program comes up in the built-in language of the
// system's language, as the bar goes for any start-up, and names the refused file once the main window is up.
TEST_F(Arranque, UnArchivoDeIdiomaRechazadoSeAvisaConLaVentanaArriba) {
    const QString ruta = Programa().Carpeta() + "Languages.Idiomas/KXMalo.ini";
    prueba::EscribirArchivo(ruta, QByteArray(2000, '\x8f'));
    ASSERT_TRUE(EscribirIni(ArchivoOpciones, "GENERAL", "Idioma", "KXMalo.ini"));
    struct TestigoAviso : QObject {
        bool principalVisible = false;
        bool eventFilter(QObject* objeto, QEvent* e) override {
            if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(objeto))
                principalVisible = Ventanas().frmPrincipal && Ventanas().frmPrincipal->isVisible();
            return false;
        }
    } testigo;
    qApp->installEventFilter(&testigo);
    EsperarMensajes();

    Arrancar(QString());
    qApp->removeEventFilter(&testigo);

    ASSERT_EQ(Mensajes().size(), 1);
    EXPECT_TRUE(Mensajes().front().contains(ruta)) << Mensajes().front().toStdString();
    EXPECT_TRUE(testigo.principalVisible);
    EXPECT_EQ(barra.porcentajes, kBarra);
    EXPECT_EQ(IdiomaActual, "English");
    EXPECT_EQ(Principal()->findChild<QAction*>("mnuHerramientas")->text(), "&Tools");
    EXPECT_EQ(LeerIni(ArchivoOpciones, "GENERAL", "Idioma", ""), "KXMalo.ini") << "kept for the user to mend";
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

// "calculadora" in the command line shows the calculator alone, with its settings applied; the table stays
// hidden, and closing the calculator ends the program.
struct CasoModo {
    const char* nombre;
    QStringList argumentos;
    bool soloCalculadora;
};
const CasoModo kModos[] = {
    {"SoloLaPalabra", {"corvane", "Calculadora"}, true},
    {"EntreOtrasPalabras", {"corvane", "-x", "/CALCULADORA"}, true},
    {"SinLaPalabra", {"corvane", "tabla"}, false},
};

class ArranqueModo : public Arranque, public testing::WithParamInterface<CasoModo> {};

TEST_P(ArranqueModo, LaCalculadoraOLaTabla) {
    const CasoModo& c = GetParam();
    ASSERT_TRUE(EscribirIni(ArchivoOpciones, "CALCULADORA", "Funciones", "1"));
    ASSERT_TRUE(EscribirIni(ArchivoOpciones, "CALCULADORA", "Elementos", "1"));
    ASSERT_TRUE(EscribirIni(ArchivoOpciones, "CALCULADORA", "Grados", "DEG"));
    int terminado = 0;
    EstablecerTerminarPrograma([&] { ++terminado; });

    Arrancar(LineaDeOrdenes(c.argumentos));

    EXPECT_EQ(SoloCalculadora, c.soloCalculadora);
    const RegistroVentanas& r = Ventanas();
    ASSERT_NE(Principal(), nullptr);
    ASSERT_NE(r.frmCalculadora, nullptr);
    EXPECT_EQ(r.frmCalculadora->isVisible(), c.soloCalculadora);
    EXPECT_EQ(Principal()->isVisible(), !c.soloCalculadora);
    EXPECT_EQ(barra.porcentajes, kBarra);
    EXPECT_FALSE(r.frmCargando->isVisible());
    // The editor (on the functions) and the picker come with the calculator only.
    EXPECT_EQ(r.frmFunciones->isVisible(), c.soloCalculadora);
    EXPECT_EQ(r.frmElementos->isVisible(), c.soloCalculadora);
    EXPECT_EQ(qobject_cast<frmFunciones*>(r.frmFunciones)->intStatus, c.soloCalculadora ? 1 : 0);
    EXPECT_EQ(LeerIni(ArchivoOpciones, "CALCULADORA", "Grados", ""), "deg");
    EXPECT_EQ(Universal().strDegreeUnit, "deg");
    EXPECT_TRUE(Universal().ConstExists("pi")) << "a first start";
    EXPECT_EQ(SinMnemonico(r.frmCalculadora->findChild<QAction*>("mnuArchivo")->text()), "File")
        << "its menus' texts";

    if (c.soloCalculadora) {
        r.frmCalculadora->findChild<QAction*>("mnuHerramientasTabla")->trigger();
        EXPECT_TRUE(Principal()->isVisible()) << "the calculator's \"Tabla periódica\"";
        EXPECT_EQ(Principal()->DatosNumero()->text(), "1") << "with its first-paint work";
        Principal()->close();
        EXPECT_FALSE(Principal()->isVisible()) << "in calculator mode the table only steps aside";
    } else {
        EjecutarBoton(ComandoCalculadora); // the main window's "Calculadora"
        EXPECT_TRUE(r.frmCalculadora->isVisible());
        EXPECT_TRUE(r.frmFunciones->isVisible());
        EXPECT_EQ(qobject_cast<frmFunciones*>(r.frmFunciones)->intStatus, 1);
        EXPECT_TRUE(r.frmElementos->isVisible());
    }
    prueba::CerrarComoUsuario(r.frmCalculadora);
    EXPECT_EQ(terminado, c.soloCalculadora ? 1 : 0);
    if (!c.soloCalculadora) {
        EXPECT_FALSE(r.frmCalculadora->isVisible()) << "beside the table it only steps aside";
        EXPECT_FALSE(r.frmFunciones->isVisible());
        EXPECT_FALSE(r.frmElementos->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Lineas, ArranqueModo, testing::ValuesIn(kModos),
                         [](const testing::TestParamInfo<CasoModo>& info) { return info.param.nombre; });

// "Imprimir" > "Tabla periódica" prints exactly the page of the "Imprimir tabla" button, with a filter entry
// chosen and with none.
TEST_F(Arranque, ElMenuImprimeLaTablaComoElBoton) {
    if (!prueba::PaginaPdf::HayPoppler()) GTEST_SKIP() << "pdftoppm, pdftotext or pdffonts is missing";
    QStringList archivos;
    EstablecerServicioImpresion({[] { return false; },
                                 [&](QWidget*) {
                                     archivos
                                         << Programa().Carpeta() + QString::number(archivos.size()) + ".pdf";
                                     return archivos.last();
                                 }});
    Arrancar(QString());
    frmPrincipal* principal = Principal();
    ASSERT_NE(principal, nullptr);

    for (const int filtro : {3, -1}) {
        archivos.clear();
        principal->Filtro()->setCurrentIndex(filtro);
        principal->findChild<QAction*>("mnuImprimirTabla")->trigger();
        QTest::mouseClick(lblBoton(principal, ComandoImprimirTabla), Qt::LeftButton);
        ASSERT_EQ(archivos.size(), 2) << filtro;
        const prueba::PaginaPdf menu(archivos[0]), boton(archivos[1]);
        ASSERT_TRUE(menu.Leida() && boton.Leida());
        EXPECT_TRUE(menu.Imagen() == boton.Imagen()) << filtro;
        // The position reached the page: "Metals" titles it; with none there is no legend.
        EXPECT_EQ(menu.Texto().contains("Metals"), filtro == 3);
        EXPECT_EQ(menu.Texto().contains("LETTER'S COLOR"), filtro == 3);
    }
}

// Where the windows go: the calculator a fifth of the way across; the temperature window halfway between the
// screen's left edge and the main window; the legend's right edge halfway between the main window's and the
// screen's; the data sheet in the middle; the editor and the picker against the calculator's right edge. The
// calculator is placed by the size it shows with, not by the size of a window never laid out.
// The colouring chosen in an earlier run colours the table from the start, its menu entry ticked; a value the
// program does not know gives the usual colours.
struct CasoColoreado {
    const char* escrito;
    const char* clave;
};
class ArranqueColoreado : public Arranque, public testing::WithParamInterface<CasoColoreado> {};

TEST_P(ArranqueColoreado, ColoreaComoDicenLasOpciones) {
    ASSERT_TRUE(EscribirIni(ArchivoOpciones, "GENERAL", "ColorearPor", GetParam().escrito));
    Arrancar(QString());
    EXPECT_EQ(Estado().Coloreado(), GetParam().clave);
    ASSERT_NE(Principal(), nullptr);
    const QString entrada = QStringLiteral("mnuColorear") + QLatin1String(GetParam().clave);
    EXPECT_TRUE(Principal()->findChild<QAction*>(entrada)->isChecked());
    EXPECT_EQ(Principal()->Coloreado().has_value(),
              QLatin1String(GetParam().clave) != QLatin1String("Caracter"));
}

INSTANTIATE_TEST_SUITE_P(Opciones, ArranqueColoreado,
                         testing::Values(CasoColoreado{"Densidad", "Densidad"},
                                         CasoColoreado{" fusion ", "Fusion"},
                                         CasoColoreado{"Dureza", "Caracter"}, CasoColoreado{"", "Caracter"}));

TEST_F(Arranque, ColocaCadaVentanaJuntoASuCompanera) {
    Arrancar(QString());

    QWidget* calculadora = Ventanas().frmCalculadora;
    const QWidget* funciones = Ventanas().frmFunciones;
    const QWidget* elementos = Ventanas().frmElementos;
    const QWidget* temperatura = Ventanas().frmTemperatura;
    const QWidget* avanzado = Ventanas().frmAvanzado;
    const QRect calc = calculadora->frameGeometry();
    const QRect cliente = calculadora->geometry();
    calculadora->show();
    ASSERT_TRUE(Esperar([&] { return calculadora->isVisible(); }));
    EXPECT_EQ(calculadora->size(), calc.size());

    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    const QRect principal = Ventanas().frmPrincipal->frameGeometry();
    const QRect leyenda = Ventanas().frmLeyenda->frameGeometry();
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
    EXPECT_EQ(funciones->frameGeometry().top(), cliente.top());
    EXPECT_EQ(elementos->frameGeometry().left(), calc.right() + 1);
    EXPECT_EQ(elementos->frameGeometry().bottom(), calc.bottom());
}

} // namespace
} // namespace corvane
