#include "table/PrincipalPrueba.h"

#include "core/EstadoPrograma.h"
#include "core/modValores.h"
#include "framework/modGanchos.h"
#include "languages/DatosAutor.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"
#include "languages/modMnemonicos.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QWheelEvent>
#include <QWindow>

#include <functional>
#include <set>
#include <vector>

namespace corvane {
namespace {

using prueba::ProcesarEventos;

class Principal : public prueba::PrincipalPrueba {
protected:
    std::set<int> CeldasVisibles() const {
        std::set<int> visibles;
        for (int n = 1; n <= NumeroElementos; ++n)
            if (ventana->Celda(n)->isVisible()) visibles.insert(n);
        return visibles;
    }
    void Filtrar(int posicion) {
        ventana->Filtro()->setCurrentIndex(posicion);
        ProcesarEventos();
    }
    QAction* Menu(const char* nombre) const {
        return ventana->findChild<QAction*>(QString::fromLatin1(nombre));
    }
};

// Cells step 36 pixels across and 29 down (15 layout units of overlap), with a gap after group 2 and the two
// lower rows apart; every cell is 37 x 30.
TEST_F(Principal, LasCeldasOcupanSuLugarEnLaTabla) {
    struct Caso {
        const char* que;
        int n;
        int x, y;
    };
    const std::vector<Caso> casos = {
        {"hydrogen, group 1", 1, 40, 80},
        {"helium, group 18", 2, 684, 80},
        {"caesium, period 6", 55, 40, 225},
        {"iron, group 8", 26, 324, 167},
        {"lutetium, group 3", 71, 144, 225},
        {"lawrencium, period 7", 103, 144, 254},
        {"lanthanum opens its row", 57, 144, 304},
        {"nobelium ends the actinides", 102, 612, 333},
        {"element 116", 116, 612, 254},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(ventana->Celda(c.n)->geometry(), QRect(c.x, c.y, 37, 30));
    }
    EXPECT_EQ(ventana->centralWidget()->size(), QSize(769, 440));
}

// Moving over iron fills the box with its values and the cell's colours: black letters of a solid on the
// green of a metal; under "Gaseosos" chlorine's name band takes the white letters of a gas.
TEST_F(Principal, ElPunteroLlenaLaCajaDeDatos) {
    Apuntar(26);
    EXPECT_EQ(ventana->DatosNumero()->text(), "26");
    EXPECT_EQ(ventana->DatosNombre()->text(), "Iron");
    EXPECT_EQ(ventana->DatosSimbolo()->text(), "Fe");
    EXPECT_EQ(ventana->DatosPeso()->text(), "55.847 u");
    EXPECT_EQ(ventana->DatosDensidad()->text(), "7.86 g/cm^3");
    EXPECT_EQ(ventana->DatosEbullicion()->text(), QStringLiteral("3000 \u00BAC"));
    EXPECT_EQ(ventana->DatosFusion()->text(), QStringLiteral("1536 \u00BAC"));
    EXPECT_EQ(ventana->DatosEstructura()->text(), "[Ar] 3d6 4s2");
    EXPECT_EQ(ventana->DatosNombre()->palette().color(QPalette::Window), QColor(65, 254, 65));
    EXPECT_EQ(ventana->DatosNombre()->palette().color(QPalette::WindowText), QColor(Qt::black));

    Filtrar(8);
    Apuntar(17);
    EXPECT_EQ(ventana->DatosNombre()->text(), "Chlorine");
    EXPECT_EQ(ventana->DatosNombre()->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(ventana->DatosSimbolo()->palette().color(QPalette::WindowText), QColor(Qt::white));
}

// A left press on a cell, and both "Datos avanzados" entries, ask for the data sheet of their element
// through the hook the data sheet sets; the entries take the element the data box shows.
TEST_F(Principal, LaCeldaYElMenuPidenLosDatosAvanzados) {
    std::vector<int> pedidos;
    EstablecerVerDatosAvanzados([&](int n) { pedidos.push_back(n); });
    QTest::mousePress(ventana->Celda(26), Qt::RightButton);
    QTest::mousePress(ventana->Celda(26), Qt::LeftButton);
    Apuntar(8);
    Menu("mnuHerramientasAvanzados")->trigger();
    Menu("mnuImprimirAvanzados")->trigger();
    EstablecerVerDatosAvanzados({});
    EXPECT_EQ(pedidos, (std::vector<int>{26, 8, 8}));
}

// A click on any group label switches to the numbers 1 to 18 (all labels shown, no bracket); another brings
// back the design captions with the bracket over 8 to 10.
TEST_F(Principal, LaNumeracionDeGruposVaYVuelve) {
    const auto captions = [this] {
        QStringList t;
        for (int g = 1; g <= 18; ++g)
            t << (ventana->Grupo(g)->isVisible() ? ventana->Grupo(g)->text() : "");
        return t.join(' ');
    };
    const QString diseno = "IA IIA IIIB IVB VB VIB VIIB  VIIIB  IB IIB IIIA IVA VA VIA VIIA VIIIA";
    EXPECT_EQ(captions(), diseno);

    QTest::mouseClick(ventana->Grupo(5), Qt::LeftButton);
    EXPECT_EQ(captions(), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18");
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(ventana->Corchete(i)->isVisible());

    QTest::mouseClick(ventana->Grupo(12), Qt::LeftButton);
    EXPECT_EQ(captions(), diseno);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ventana->Corchete(i)->isVisible());
}

// Each filter shows its cells; a dotted line shows exactly when both cells it joins are shown.
TEST_F(Principal, CadaFiltroMuestraSusCeldasYLineas) {
    std::set<int> todas;
    for (int n = 1; n <= NumeroElementos; ++n)
        todas.insert(n);
    std::set<int> sinDatos;
    for (int n = 96; n <= NumeroElementos; ++n)
        sinDatos.insert(n);
    struct Caso {
        const char* que;
        int posicion;
        std::set<int> visibles;
        bool lantanidos, actinidos;
    };
    const std::vector<Caso> casos = {
        {"Vacía", 1, {}, false, false},
        {"Gases nobles", 6, {2, 10, 18, 36, 54, 86}, false, false},
        {"Gaseosos at 29 ºC", 8, {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86}, false, false},
        {"Líquidos at 29 ºC", 9, {35, 55, 80, 87}, false, false},
        {"Sin datos", 11, sinDatos, false, false},
        {"separator", 7, todas, true, true},
        {"Todos", 0, todas, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Filtrar(c.posicion);
        EXPECT_EQ(CeldasVisibles(), c.visibles);
        EXPECT_EQ(ventana->LineaLantanidos()->isVisible(), c.lantanidos);
        EXPECT_EQ(ventana->LineaActinidos()->isVisible(), c.actinidos);
    }
    Filtrar(3); // metals keep barium, lanthanum, radium and actinium
    EXPECT_TRUE(ventana->LineaLantanidos()->isVisible());
    EXPECT_TRUE(ventana->LineaActinidos()->isVisible());
    EXPECT_FALSE(ventana->Celda(8)->isVisible());
}

// The separator lines cannot be chosen: the arrow keys and the wheel step over them, and in the open list
// neither a click nor the keys make one current.
TEST_F(Principal, LasLineasDelFiltroNoSeEligen) {
    QComboBox* filtro = ventana->Filtro();
    filtro->setFocus();
    Filtrar(1);
    QTest::keyClick(filtro, Qt::Key_Down);
    EXPECT_EQ(filtro->currentIndex(), 3) << "from Vacía to Metales";
    QTest::keyClick(filtro, Qt::Key_Up);
    EXPECT_EQ(filtro->currentIndex(), 1);
    Filtrar(6);
    QWheelEvent rueda(QPointF(5, 5), filtro->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                      {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(filtro, &rueda);
    EXPECT_EQ(filtro->currentIndex(), 8) << "from Gases nobles to Gaseosos";

    filtro->showPopup();
    QAbstractItemView* lista = filtro->view();
    ASSERT_TRUE(Esperar([&] { return lista->isVisible(); }));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(lista->model()->index(7, 0)).center());
    ProcesarEventos();
    EXPECT_NE(lista->currentIndex().row(), 7);
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(lista, Qt::Key_Up);
    QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(lista->currentIndex().row(), 3) << "from Vacía, over the line";
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(filtro->currentIndex(), 3);
    for (int posicion : {2, 7})
        EXPECT_FALSE(filtro->model()->flags(filtro->model()->index(posicion, 0)) & Qt::ItemIsEnabled);
}

// Typed characters never reach the filter list; only picking an entry changes it.
TEST_F(Principal, EscribirEnElFiltroNoCambiaNada) {
    ventana->Filtro()->setFocus();
    QTest::keyClicks(ventana->Filtro(), "gls");
    EXPECT_EQ(ventana->Filtro()->currentIndex(), 0);
    EXPECT_EQ(CeldasVisibles().size(), 116u);
}

// A switch retitles every control, menu and list entry that carries a text number, keeps the filter's choice
// (and re-applies it), renames the cells' tool tips, and leaves the group captions alone.
TEST_F(Principal, UnCambioDeIdiomaRetitulaLaVentana) {
    struct Caso {
        const char* que;
        std::function<QString()> leer;
        const char* ingles;
        const char* espanol;
    };
    const auto rotulo = [this](const char* diseno) {
        return [this, diseno] {
            for (QLabel* l : ventana->findChildren<QLabel*>())
                if (NumeroTextoDe(l) == QString::fromLatin1(diseno).toInt()) return l->text();
            return QString();
        };
    };
    // Menu captions as shown, without the mnemonic's "&".
    const auto menu = [this](const char* nombre) {
        return [this, nombre] { return SinMnemonico(Menu(nombre)->text()); };
    };
    const auto entrada = [this](int i) { return [this, i] { return ventana->Filtro()->itemText(i); }; };
    const std::vector<Caso> casos = {
        {"filter caption", rotulo("97"), "Show:", "Mostrar:"},
        {"lanthanides caption", rotulo("102"), "Lanthanides", "Lantánidos"},
        {"button caption", rotulo("150"), "Calculator", "Calculadora"},
        {"top menu", menu("mnuHerramientas"), "Tools", "Herramientas"},
        {"nested menu", menu("mnuTablaLeyenda"), "Legend", "Leyenda"},
        {"start-up setting", menu("mnuIdiomasNoCargarAlInicio"), "Do not load file at startup",
         "No cargar al inicio"},
        {"filter entry", entrada(9), "Liquids", "Líquidos"},
        {"filter separator", entrada(7), "- - - - - - -", "- - - - - - -"},
        {"iron's tool tip", [this] { return ventana->Celda(26)->toolTip(); }, "26.- Iron", "26.- Hierro"},
        {"hydrogen's tool tip", [this] { return ventana->Celda(1)->toolTip(); }, "1.- Hydrogen",
         "1.- Hidrógeno"},
        {"data box name", [this] { return ventana->DatosNombre()->text(); }, "Hydrogen", "Hidrógeno"},
        {"data box weight", [this] { return ventana->DatosPeso()->text(); }, "1.0079 u", "1.0079 uma"},
        {"group caption", [this] { return ventana->Grupo(1)->text(); }, "IA", "IA"},
    };
    Filtrar(9);
    for (const auto& [locale, columna] : {std::pair{"en_US", 0}, std::pair{"es_ES", 1}}) {
        CambiarAIdiomaDe(locale);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.que) + " in " + locale);
            EXPECT_EQ(c.leer(), QString::fromUtf8(columna == 0 ? c.ingles : c.espanol));
        }
        EXPECT_EQ(ventana->Filtro()->currentIndex(), 9);
        EXPECT_EQ(CeldasVisibles(), (std::set<int>{35, 55, 80, 87}));
    }
}

// The translator's line: the credit of the language, but none for the built-in Spanish (empty) or for a
// translation credited to the program's author.
TEST_F(Principal, LaLineaDelTraductorSigueSusReglas) {
    struct Caso {
        const char* que;
        QString credito;
        QString muestra;
    };
    const std::vector<Caso> casos = {
        {"a translator", "Translated by Ana Pérez", "Translated by Ana Pérez"},
        {"no credit", "", ""},
        {"the author", CreditoAutor, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CabeceraIdioma[2] = c.credito;
        Estado().FijarIdioma(IdiomaActual);
        EXPECT_EQ(ventana->Traductor()->text(), c.muestra);
    }
}

// The first and last columns of ink (pixels other than `fondo`) of an image; {-1, -1} when it has none.
std::pair<int, int> Tinta(const QImage& imagen, const QColor& fondo) {
    int primera = -1, ultima = -1;
    for (int x = 0; x < imagen.width(); ++x)
        for (int y = 0; y < imagen.height(); ++y)
            if (imagen.pixelColor(x, y) != fondo) {
                if (primera < 0) primera = x;
                ultima = x;
                break;
            }
    return {primera, ultima};
}

// Every symbol stays inside its cell, clear of the border: the three-letter ones of the last elements take a
// smaller size; the others keep the design size.
TEST_F(Principal, LosSimbolosNoTocanElBordeDeSuCelda) {
    for (int n = 1; n <= NumeroElementos; ++n) {
        QLabel* celda = ventana->Celda(n);
        const QImage imagen = celda->grab().toImage();
        const QColor fondo = celda->palette().color(QPalette::Window);
        // Inside the border, the two pixel columns along each side are background.
        const QImage dentro = imagen.copy(1, 1, imagen.width() - 2, imagen.height() - 2);
        const auto [primera, ultima] = Tinta(dentro, fondo);
        EXPECT_GE(primera, 2) << celda->text().toStdString();
        EXPECT_LE(ultima, dentro.width() - 3) << celda->text().toStdString();
        if (celda->text().size() < 3) {
            EXPECT_EQ(celda->font().pixelSize(), 19) << celda->text().toStdString();
        }
    }
}

// The atomic weight is shown whole however long the language's unit text: the label grows leftwards, up to
// the boiling point's place, then takes a smaller font; a unit too long even so is cut short, the value
// never. Shipped units ("u", the built-in "uma"), the one of the report ("g/mol") and a sentence.
TEST_F(Principal, ElPesoSeVeEntero) {
    QLabel* peso = ventana->DatosPeso();
    const int finEbullicion = ventana->DatosEbullicion()->geometry().right();
    for (const char* unidad : {"u", "uma", "g/mol", "gramos por mol de sustancia pura"}) {
        SufijoPeso = QStringLiteral(" ") + QString::fromUtf8(unidad);
        for (int n : {1, 26, 71, 90, 116}) {
            SCOPED_TRACE(std::string(unidad) + ", element " + std::to_string(n));
            Apuntar(n);
            EXPECT_TRUE(peso->text().startsWith(TablaElementos[n].Peso + " ")) << peso->text().toStdString();
            EXPECT_GT(peso->x(), finEbullicion);
            EXPECT_GE(peso->font().pixelSize(), 8);
            // What the label draws: clear of its left edge, and as wide as its whole text.
            const auto [primera, ultima] = Tinta(peso->grab().toImage(), Qt::white);
            EXPECT_GE(primera, 1);
            const int ancho = QFontMetrics(peso->font()).tightBoundingRect(peso->text()).width();
            EXPECT_GE(ultima - primera + 2, ancho);
        }
    }
    SufijoPeso = QStringLiteral(" g/mol");
    Apuntar(26);
    EXPECT_EQ(peso->text(), "55.847 g/mol");
}

// A language file that sets none of the menus' texts (only element names, only Internet entries) leaves them
// empty; the menus of the menu bar keep their built-in English captions, so the program stays usable, and
// neither the menu bar nor the window changes size.
TEST_F(Principal, UnArchivoSinTextosNoDejaLaBarraDeMenusVacia) {
    const QSize tamano = ventana->size();
    const int alturaBarra = ventana->menuBar()->height();
    struct Caso {
        const char* que;
        QByteArray contenido;
    };
    const std::vector<Caso> casos = {
        {"element names only", "[ELEMENTS]\n1=Wasserstoff\n"},
        {"Internet entries only", "[INTERNET]\nitem1=Atlas#https://atlas.example/\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const QString ruta = CarpetaIdiomas + QStringLiteral("KXMalo.ini");
        prueba::EscribirArchivo(ruta, c.contenido);
        CambiarIdioma(ruta);
        QStringList barra;
        for (QAction* a : ventana->menuBar()->actions())
            barra << SinMnemonico(a->text());
        EXPECT_EQ(barra, (QStringList{"Tools", "Print", "Languages", "Internet resources", "Help"}));
        EXPECT_EQ(Menu("mnuTablaLeyenda")->text(), "") << "entries inside the menus follow the file";
        EXPECT_EQ(ventana->menuBar()->height(), alturaBarra);
        EXPECT_EQ(ventana->size(), tamano);
    }
    // A file that names its menus shows them, with the mnemonics it chose.
    const QString ruta = CarpetaIdiomas + QStringLiteral("KXBueno.ini");
    prueba::EscribirArchivo(ruta,
                            "[STRINGS]\n90=&Werkzeuge\n25=Drucken\n93=Sprachen\n88=Internet\n105=Hilfe\n");
    CambiarIdioma(ruta);
    EXPECT_EQ(Menu("mnuHerramientas")->text(), "&Werkzeuge");
    EXPECT_EQ(Menu("mnuImprimir")->text(), "&Drucken");
    EXPECT_EQ(Menu("mnuIdiomas")->text(), "&Sprachen");
    EXPECT_EQ(Menu("mnuInternet")->text(), "&Internet");
    EXPECT_EQ(Menu("mnuAyuda")->text(), "&Hilfe");
    EXPECT_EQ(ventana->size(), tamano);
}

// The window cannot be resized: its size hints are fixed, and a size forced from outside is undone.
TEST_F(Principal, UnTamanoImpuestoDesdeFueraSeDeshace) {
    const QSize tamano = ventana->size();
    EXPECT_EQ(tamano, QSize(769, 440 + ventana->menuBar()->height()));
    EXPECT_EQ(ventana->minimumSize(), tamano);
    EXPECT_EQ(ventana->maximumSize(), tamano);
    ventana->windowHandle()->resize(500, 300); // as a window manager's tool does, past the widget
    EXPECT_TRUE(
        Esperar([&] { return ventana->size() == tamano && ventana->windowHandle()->size() == tamano; }));
    EXPECT_EQ(ventana->centralWidget()->size(), QSize(769, 440));
}

// The current table adds 117 and 118 in period 7 under astatine and radon, with the other cells' rules:
// colours by character and state, the filters, the data box with today's weights, the names a screen reader
// reads in both built-in languages. Back on the classic table every cell is as it was and the data box
// leaves an element that has gone.
TEST_F(Principal, LaTablaActualPoneTsYOgBajoAtYRn) {
    const auto describir = [this] {
        QStringList celdas;
        for (QLabel* c : ventana->findChildren<QLabel*>("lbl"))
            celdas << QStringLiteral("%1 %2 %3 %4 %5 %6")
                          .arg(c->property("Indice").toInt())
                          .arg(c->text(), c->toolTip(), c->accessibleName())
                          .arg(c->isVisible())
                          .arg(c->palette().color(QPalette::Window).name());
        return celdas;
    };
    const QStringList clasica = describir();
    ASSERT_EQ(clasica.size(), 118) << "cells for 117 and 118 wait hidden";
    EXPECT_TRUE(clasica[116].startsWith("117 ") && clasica[116].contains(" 0 "));
    EXPECT_EQ(ventana->Celda(117), nullptr);

    Estado().FijarTabla(Tabla::Actual);
    ASSERT_NE(ventana->Celda(118), nullptr);
    const struct {
        int n, debajoDe;
        const char *simbolo, *nombre;
        QColor fondo;
    } nuevas[] = {
        {117, 85, "Ts", "Tennessine", QColor(254, 225, 68)},
        {118, 86, "Og", "Oganesson", QColor(117, 175, 255)},
    };
    for (const auto& c : nuevas) {
        SCOPED_TRACE(c.n);
        QLabel* celda = ventana->Celda(c.n);
        EXPECT_TRUE(celda->isVisible());
        EXPECT_EQ(celda->geometry(), QRect(ventana->Celda(c.debajoDe)->x(), ventana->Celda(87)->y(), 37, 30));
        EXPECT_EQ(celda->text(), c.simbolo);
        EXPECT_EQ(celda->accessibleName(), QStringLiteral("%1, %2").arg(c.simbolo, c.nombre));
        EXPECT_EQ(celda->palette().color(QPalette::Window), c.fondo);
        EXPECT_EQ(celda->palette().color(QPalette::WindowText), QColor(170, 170, 170)) << "no data";
    }
    EXPECT_EQ(ventana->Celda(103)->text(), "Lr");
    EXPECT_EQ(ventana->Celda(112)->accessibleName(), "Cn, Copernicium");
    Apuntar(118);
    EXPECT_EQ(ventana->DatosNombre()->text(), "Oganesson");
    EXPECT_EQ(ventana->DatosPeso()->text(), "294 u");
    Apuntar(26);
    EXPECT_EQ(ventana->DatosPeso()->text(), "55.845 u");

    Filtrar(6); // noble gases
    EXPECT_TRUE(CeldasVisibles().contains(118));
    EXPECT_FALSE(CeldasVisibles().contains(117));
    Filtrar(4); // semimetals
    EXPECT_TRUE(CeldasVisibles().contains(117));
    Filtrar(0);
    EXPECT_EQ(CeldasVisibles().size(), 118u);

    CambiarAIdiomaDe("es_ES");
    EXPECT_EQ(ventana->Celda(117)->accessibleName(), "Ts, Teneso");
    EXPECT_EQ(ventana->Celda(118)->toolTip(), QStringLiteral("118.- Oganes\u00F3n"));
    CambiarAIdiomaDe("en_US");

    Apuntar(117);
    Estado().FijarTabla(Tabla::Clasica);
    EXPECT_EQ(ventana->DatosNumero()->text(), "1");
    EXPECT_EQ(ventana->DatosNombre()->text(), "Hydrogen");
    EXPECT_EQ(describir().mid(0, 116), clasica.mid(0, 116));
    EXPECT_FALSE(ventana->findChildren<QLabel*>("lbl")[116]->isVisible());
    EXPECT_FALSE(ventana->findChildren<QLabel*>("lbl")[117]->isVisible());
}

// The tools menu's entry, in a group above "Salir", chooses the table and keeps the choice in the settings
// file; it stays ticked while the current table is in use, however it was chosen.
TEST_F(Principal, ElMenuEligeLaTablaYLaGuarda) {
    QAction* entrada = Menu("mnuHerramientasTablaActual");
    ASSERT_NE(entrada, nullptr);
    EXPECT_TRUE(entrada->isCheckable());
    EXPECT_FALSE(entrada->isChecked());
    EXPECT_EQ(entrada->text(), "Current &table (IUPAC 2024)");
    const QList<QAction*> herramientas = qobject_cast<QWidget*>(entrada->parent())->actions();
    const qsizetype lugar = herramientas.indexOf(entrada);
    ASSERT_GT(lugar, 0);
    EXPECT_TRUE(herramientas[lugar - 1]->isSeparator()) << "the views of the table start a group";
    EXPECT_LT(lugar, herramientas.indexOf(Menu("mnuHerramientasSalir")));

    entrada->trigger();
    EXPECT_TRUE(entrada->isChecked());
    EXPECT_EQ(TablaEnUso(), Tabla::Actual);
    EXPECT_EQ(LeerTablaOpciones(ArchivoOpciones), Tabla::Actual);
    EXPECT_TRUE(ventana->Celda(118)->isVisible());

    Estado().FijarTabla(Tabla::Clasica);
    EXPECT_FALSE(entrada->isChecked());
    Estado().FijarTabla(Tabla::Actual);
    entrada->trigger();
    EXPECT_EQ(TablaEnUso(), Tabla::Clasica);
    EXPECT_EQ(LeerTablaOpciones(ArchivoOpciones), Tabla::Clasica);

    CambiarAIdiomaDe("es_ES");
    EXPECT_EQ(entrada->text(), "Tabla &actual (IUPAC 2024)");
}

} // namespace
} // namespace corvane
