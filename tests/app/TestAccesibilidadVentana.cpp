#include "ArranquePrueba.h"

#include "app/modArranque.h"
#include "calculator/frmCalculadora.h"
#include "calculator/modCalculadora.h"
#include "core/EstadoPrograma.h"
#include "core/modIni.h"
#include "framework/InteriorDiferido.h"
#include "framework/modBotones.h"
#include "table/frmCargando.h"
#include "table/frmPrincipal.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace corvane {
namespace {

// The walk reads the windows as a screen reader does: from each window's accessible interface down the tree
// of children, with the name each one gives. It reports every control that a user can reach or read and
// that has no name.
//
// A new control passes when a screen reader can name it: by a caption of its own (a label's or button's
// text, a frame's title), by a caption label whose buddy it is (combo boxes and text boxes; lists take no
// name from one), or, for a picture, a shape or anything else drawn here, through NombrarConTexto or
// NombrarPropio (framework/modNombresAccesibles.h), which the language walk keeps current. A line that only
// divides or frames is marked with MarcarComoLinea and read as a separator.
//
// What the walk passes over, and why:
// - hidden controls: nobody can reach or read them (the entries of a closed menu are walked all the same,
//   since opening the menu shows them);
// - separators: lines and menu separators have nothing to name;
// - a label that shows no text: there is nothing to read;
// - containers (a window's client area, panels, frames, menu bars): what a screen reader names is what they
//   hold, which the walk visits;
// - what Qt builds inside a control (a text box's viewport, a list's scroll bars and entries): Qt reads it as
//   part of its control, and an entry reads as the text it shows. The entries of menus are walked.
class Lector {
public:
    QStringList SinNombre(QWidget* ventana) {
        faltan_.clear();
        QAccessibleInterface* raiz = QAccessible::queryAccessibleInterface(ventana);
        if (raiz->text(QAccessible::Name).trimmed().isEmpty()) faltan_ << Describir(raiz);
        Recorrer(raiz, Describir(raiz), false);
        return faltan_;
    }

private:
    static bool EsContenedor(const QAccessibleInterface* i) {
        switch (i->role()) {
        case QAccessible::Window:
        case QAccessible::Client:
        case QAccessible::Pane:
        case QAccessible::Grouping:
        case QAccessible::Border:
        case QAccessible::MenuBar:
        case QAccessible::PopupMenu:
            return i->childCount() > 0;
        default:
            return false;
        }
    }
    static bool NecesitaNombre(QAccessibleInterface* i) {
        if (i->role() == QAccessible::Separator) return false;
        if (i->role() == QAccessible::StaticText)
            return !i->text(QAccessible::Value).trimmed().isEmpty() ||
                   !i->text(QAccessible::Name).trimmed().isEmpty();
        return true;
    }
    // For the failure message only: what the control is and where.
    static QString Describir(QAccessibleInterface* i) {
        const QObject* o = i->object();
        return QStringLiteral("%1 %2 (role %3)")
            .arg(o ? QLatin1String(o->metaObject()->className()) : QLatin1String("item"),
                 o ? o->objectName() : QString())
            .arg(int(i->role()), 0, 16);
    }

    void Recorrer(QAccessibleInterface* padre, const QString& camino, bool enMenu) {
        for (int k = 0; k < padre->childCount(); ++k) {
            QAccessibleInterface* hijo = padre->child(k);
            if (!hijo || (hijo->state().invisible && !enMenu)) continue;
            const QString lugar = camino + QStringLiteral(" > ") + Describir(hijo);
            const bool contenedor = EsContenedor(hijo);
            if (!contenedor && NecesitaNombre(hijo) && hijo->text(QAccessible::Name).trimmed().isEmpty())
                faltan_ << lugar;
            if (contenedor || hijo->role() == QAccessible::MenuItem) // an entry with a menu of its own
                Recorrer(hijo, lugar, enMenu || hijo->role() == QAccessible::MenuBar);
        }
    }

    QStringList faltan_;
};

QString Leido(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

class Accesibilidad : public prueba::ArranquePrueba {
protected:
    // A start-up with two language files beside the program, one with its flag, so the flags are there too.
    void SetUp() override {
        ArranquePrueba::SetUp();
        QAccessible::setActive(true); // as with a screen reader: controls tell of their changes
        for (const char* archivo : {"KXDeutsch.ini", "KXDeutsch.gif", "KXEnglish.ini"})
            prueba::EscribirArchivo(Programa().Carpeta() + "Languages.Idiomas/" + archivo,
                                    prueba::LeerArchivo(prueba::RutaFixture(
                                        QStringLiteral("../../data/Languages.Idiomas/") + archivo)));
        ASSERT_TRUE(EscribirIni(ArchivoOpciones, "CALCULADORA", "Funciones", "1"));
        ASSERT_TRUE(EscribirIni(ArchivoOpciones, "CALCULADORA", "Elementos", "1"));
        Arrancar(QString());
        ASSERT_NE(Principal(), nullptr);
    }

    void TearDown() override {
        ArranquePrueba::TearDown();
        QAccessible::setActive(false);
    }

    static frmPrincipal* Principal() { return qobject_cast<frmPrincipal*>(Ventanas().frmPrincipal.data()); }

    // Every window shown, with what appears only in use: a data sheet, the calculator with its editor and
    // picker (ranked once shown), the splash.
    static void MostrarTodas() {
        VerDatosAvanzados(26);
        EjecutarBoton(ComandoCalculadora);
        for (QWidget* ventana : Ventanas().Todas())
            ventana->show();
        prueba::ProcesarEventos();
    }

    // The built-in language of a system language ("es_ES", "en_US").
    static void CambiarAInterno(const char* sistema) {
        SustituirIdiomaSistema(QString::fromLatin1(sistema));
        CambiarIdioma(QString());
    }
};

TEST_F(Accesibilidad, NingunControlQuedaSinNombreEnNingunIdioma) {
    Lector lector;
    const auto revisar = [&](const char* idioma) {
        MostrarTodas();
        for (QWidget* ventana : Ventanas().Todas())
            EXPECT_EQ(lector.SinNombre(ventana).join(QLatin1Char('\n')), QString()) << idioma;
    };
    revisar("built-in English");
    CambiarAInterno("es_ES");
    revisar("built-in Spanish");
    // Clicking the flag marks it and loads its file.
    QLabel* bandera = Principal()->Bandera(0);
    ASSERT_NE(bandera, nullptr);
    QTest::mouseClick(bandera, Qt::LeftButton);
    ASSERT_EQ(IdiomaActual, "KXDeutsch.ini");
    ASSERT_TRUE(Principal()->Marcador()->isVisible());
    revisar("a language file");
    // The current table's cells and the data sheet's rows that come with it.
    Estado().FijarTabla(Tabla::Actual);
    revisar("the current table");

    // The walk is no formality: a picture added without a name is found.
    auto* nueva = new QLabel(Ventanas().frmLeyenda);
    nueva->setObjectName(QStringLiteral("imgNueva"));
    nueva->setPixmap(ImagenBoton(QStringLiteral("NormalOff")));
    nueva->show();
    const QStringList faltan = lector.SinNombre(Ventanas().frmLeyenda);
    ASSERT_EQ(faltan.size(), 1);
    EXPECT_TRUE(faltan[0].contains(QLatin1String("imgNueva"))) << faltan[0].toStdString();
    delete nueva;
}

// Controls without a caption are named in the current language and follow every switch; an element cell
// reads its symbol with the element's name.
TEST_F(Accesibilidad, LosNombresSiguenAlIdioma) {
    const RegistroVentanas& r = Ventanas();
    for (QWidget* ventana : r.Todas())
        ConstruirVentana(ventana); // the controls looked up by name below, built before any switch
    const auto boton = [](QWidget* ventana, const QString& nombre) {
        for (QPushButton* b : ventana->findChildren<QPushButton*>())
            if (b->text().isEmpty() && b->property("Tag").toString() == nombre)
                return static_cast<QWidget*>(b);
        return static_cast<QWidget*>(nullptr);
    };
    const struct {
        const char* que;
        QWidget* control;
        const char* ingles;
        const char* espanol;
    } casos[] = {
        {"maker's logo", r.frmPrincipal->findChild<QLabel*>("picQuillmara"), "Quillmara logo",
         "Logotipo de Quillmara"},
        {"logo of the about window", r.frmAcercaDe->findChild<QLabel*>("imgQuillmara"), "Quillmara logo",
         "Logotipo de Quillmara"},
        {"flag", Principal()->Bandera(0), "Language Deutsch", "Idioma Deutsch"},
        {"picture key", boton(r.frmCalculadora, "sqr"), "Square root", "Raíz cuadrada"},
        {"button picture", imgBoton(r.frmAvanzado, ComandoVolverDatos), "Back", "Volver"},
        {"thermometer", r.frmTemperatura->findChild<QWidget*>("imgBordeTemperatura"), "Thermometer",
         "Termómetro"},
        {"graph", r.frmGraficas->findChild<QWidget*>("picGrafica"), "Graph", "Gráficas"},
        {"legend swatch", r.frmLeyenda->findChild<QWidget*>("shpCaracter0"), "Green", "Verde"},
        {"picker's list", r.frmElementos->findChild<QListWidget*>("lstElementos"), "Elements", "Elementos"},
        {"splash picture", r.frmCargando->findChild<QLabel*>("picTabla"), "Periodic table",
         "Tabla periódica"},
        {"element cell", Principal()->Celda(26), "Fe, Iron", "Fe, Hierro"},
    };
    for (const auto& c : casos) {
        ASSERT_NE(c.control, nullptr) << c.que;
        EXPECT_EQ(Leido(c.control), QString::fromUtf8(c.ingles)) << c.que;
    }
    CambiarAInterno("es_ES");
    for (const auto& c : casos)
        EXPECT_EQ(Leido(c.control), QString::fromUtf8(c.espanol)) << c.que;
    CambiarAInterno("en_US");
    for (const auto& c : casos)
        EXPECT_EQ(Leido(c.control), QString::fromUtf8(c.ingles)) << c.que;
}

// The thermometer reads the temperature it shows, in the current unit.
TEST_F(Accesibilidad, ElTermometroLeeSuTemperatura) {
    QWidget* temperatura = Ventanas().frmTemperatura;
    ConstruirVentana(temperatura);
    QWidget* termometro = temperatura->findChild<QWidget*>("imgBordeTemperatura");
    const auto leida = [&] {
        return QAccessible::queryAccessibleInterface(termometro)->text(QAccessible::Description);
    };
    EXPECT_EQ(leida(), "29 ºC");
    temperatura->findChild<QRadioButton*>("optFahrenheit")->setChecked(true);
    EXPECT_EQ(leida(), "84 ºF");
    temperatura->findChild<QLineEdit*>("txtTemperatura")->setText("-40");
    EXPECT_EQ(leida(), "-40 ºF");
}

// Escape does what the window's "Volver" or close box does, from whichever control has the keyboard.
struct CasoEscape {
    const char* nombre;
    std::function<QWidget*()> mostrar; // shows the window, gives a control the keyboard, returns the window
    std::function<void()> comprobar;   // what "Volver" or the close box leaves besides the hidden window
};

QWidget* Enfocar(QWidget* ventana, const char* control) {
    ventana->show();
    QWidget* w = ventana->findChild<QWidget*>(QLatin1String(control));
    w->setFocus();
    return w;
}

const CasoEscape kEscapes[] = {
    {"HojaDeDatos",
     [] {
         VerDatosAvanzados(26);
         return Enfocar(Ventanas().frmAvanzado, "lstElementos");
     },
     [] {}},
    {"Temperatura",
     [] {
         EjecutarBoton(ComandoTemperatura);
         Ventanas().frmTemperatura->findChild<QRadioButton*>("optFahrenheit")->setChecked(true);
         QWidget* caja = Enfocar(Ventanas().frmTemperatura, "txtTemperatura");
         static_cast<QLineEdit*>(caja)->setText("500");
         return caja;
     },
     [] { EXPECT_EQ(Ventanas().frmTemperatura->findChild<QLineEdit*>("txtTemperatura")->text(), "84"); }},
    {"Editor",
     [] {
         EjecutarBoton(ComandoCalculadora);
         return Enfocar(Ventanas().frmFunciones, "txtNombre");
     },
     [] {
         EXPECT_EQ(LeerIni(ArchivoOpciones, "CALCULADORA", "Funciones", ""), "-1");
         EXPECT_FALSE(
             qobject_cast<frmCalculadora*>(Ventanas().frmCalculadora)->mnuVerFunciones(1)->isChecked());
     }},
    {"Selector",
     [] {
         EjecutarBoton(ComandoCalculadora);
         return Enfocar(Ventanas().frmElementos, "lstElementos");
     },
     [] {
         EXPECT_EQ(LeerIni(ArchivoOpciones, "CALCULADORA", "Elementos", ""), "0");
         EXPECT_FALSE(
             qobject_cast<frmCalculadora*>(Ventanas().frmCalculadora)->mnuVerElementos()->isChecked());
     }},
};

class Escape : public Accesibilidad, public testing::WithParamInterface<CasoEscape> {};

TEST_P(Escape, HaceLoQueVolverOLaCaja) {
    QWidget* foco = GetParam().mostrar();
    QWidget* ventana = foco->window();
    ASSERT_TRUE(ventana->isVisible());
    QTest::keyClick(foco, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(ventana->isVisible()) << "Shift+Escape is not Escape";
    QTest::keyClick(foco, Qt::Key_Escape);
    EXPECT_FALSE(ventana->isVisible());
    GetParam().comprobar();
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Escape, testing::ValuesIn(kEscapes),
                         [](const testing::TestParamInfo<CasoEscape>& info) { return info.param.nombre; });

} // namespace
} // namespace corvane
