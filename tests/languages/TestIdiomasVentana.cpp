#include "table/PrincipalPrueba.h"

#include "core/modIni.h"
#include "credits/frmAcercaDe.h"
#include "framework/InteriorDiferido.h"
#include "framework/modEnlaces.h"
#include "languages/DatosAutor.h"
#include "languages/NumeroTexto.h"
#include "languages/TablaTextos.h"

#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QStringEncoder>

#include <vector>

namespace corvane {
namespace {

using prueba::ProcesarEventos;

// A one-pixel GIF, enough to stand for a flag.
const QByteArray kGif =
    QByteArray::fromHex("47494638396101000100800000ff000000000021f90400000000002c00000000010001000002"
                        "0244010003b");

QByteArray ArchivoIdioma(const char* credito, const char* texto97) {
    return QByteArray("[LANGUAGE]\n2=") + credito + "\n[STRINGS]\n97=" + texto97 +
           "\n[ELEMENTS]\n26=Fer\n[INTERNET]\nitem1=Atlas#https://atlas.example/"
           "\nitem2=Buzon#buzon@example.org\n"
           "item@=Ideas\n";
}

class IdiomasVentana : public prueba::PrincipalPrueba {
protected:
    void SetUp() override {
        PrincipalPrueba::SetUp();
        acerca = std::make_unique<frmAcercaDe>();
        anterior = EstablecerManejadorEnlaces([this](const QUrl& url) { abiertas << url.toString(); });
    }
    void TearDown() override {
        EstablecerManejadorEnlaces(anterior);
        acerca.reset();
        PrincipalPrueba::TearDown();
    }

    QList<QAction*> Entradas(QMenu* menu, const char* nombre) const {
        QList<QAction*> entradas;
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(nombre)) entradas << a;
        return entradas;
    }
    QString Rotulo97() const {
        for (QLabel* l : ventana->findChildren<QLabel*>())
            if (NumeroTextoDe(l) == 97) return l->text();
        return {};
    }
    QStringList Lineas(QListWidget* lista) const {
        QStringList lineas;
        for (int i = 0; i < lista->count(); ++i)
            lineas << lista->item(i)->text();
        return lineas;
    }

    std::unique_ptr<frmAcercaDe> acerca;
    ManejadorEnlaces anterior;
    QStringList abiertas;
};

// A list box keeps its ticks and selection across a switch and announces its position once; a combo box
// without a selection ends on its first entry; separators read as seven dashes.
TEST_F(IdiomasVentana, LasListasConservanMarcasYSeleccion) {
    TablaTextos[118] = "Metals";
    TablaTextos[119] = "Semimetals";
    QListWidget lista;
    lista.setSelectionMode(QAbstractItemView::MultiSelection);
    for (int n : {118, 0, 119}) {
        auto* entrada = new QListWidgetItem(QStringLiteral("?"), &lista);
        entrada->setData(Qt::UserRole, n);
        entrada->setCheckState(n == 119 ? Qt::Checked : Qt::Unchecked);
    }
    lista.setCurrentRow(2);
    lista.item(0)->setSelected(true);
    QSignalSpy fila(&lista, &QListWidget::currentRowChanged);
    TraducirLista(&lista);
    EXPECT_EQ(Lineas(&lista), (QStringList{"Metals", "- - - - - - -", "Semimetals"}));
    EXPECT_EQ(lista.item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(lista.item(0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(lista.item(0)->isSelected());
    EXPECT_TRUE(lista.item(2)->isSelected());
    EXPECT_EQ(lista.currentRow(), 2);
    EXPECT_EQ(fila.count(), 1);

    QComboBox combo;
    combo.addItem("?", 119);
    combo.addItem("?", 118);
    combo.setCurrentIndex(-1);
    QSignalSpy posicion(&combo, &QComboBox::currentIndexChanged);
    TraducirLista(&combo);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.itemText(1), "Metals");
    EXPECT_EQ(posicion.count(), 1);
}

// The walk reaches the other windows too, but leaves the translators list as it is; the postcard text follows
// the language.
TEST_F(IdiomasVentana, ElRecorridoLlegaATodasLasVentanas) {
    acerca->Traductores()->addItem(QStringLiteral("KXUno - someone"));
    acerca->Traductores()->item(0)->setData(Qt::UserRole, 26);
    CabeceraIdioma[4].clear();
    CambiarAIdiomaDe("es_ES");
    ConstruirVentana(acerca.get()); // built after the switch, its controls still show the language's texts
    EXPECT_EQ(acerca->Traductores()->item(0)->text(), "KXUno - someone");
    EXPECT_TRUE(acerca->findChild<QLabel*>("lblPostcardware")->text().startsWith("Postcardware: si te gust"));
    EXPECT_EQ(acerca->findChild<QLabel*>("lblBoton11")->text(), "Volver");
}

// Three language files, only the second with a flag: one flag at the left of the strip, an entry per file,
// a sorted translators list. Marking follows the flags' tool tips; a flag and a menu entry switch.
TEST_F(IdiomasVentana, BanderasYEntradasCambianDeIdioma) {
    prueba::EscribirArchivo(CarpetaIdiomas + "KXUno.ini", ArchivoIdioma("Zoe", "Uno:"));
    prueba::EscribirArchivo(CarpetaIdiomas + "KXDos.ini", ArchivoIdioma("Ana", "Dos:"));
    prueba::EscribirArchivo(CarpetaIdiomas + "KXDos.gif", kGif);
    prueba::EscribirArchivo(CarpetaIdiomas + "KXTres.ini", ArchivoIdioma("Eva", "Tres:"));
    MostrarIdiomas();

    QStringList entradas;
    for (QAction* a : Entradas(ventana->MenuIdiomas(), "mnuIdiomasLista"))
        entradas << a->text();
    EXPECT_EQ(entradas, (QStringList{"KXDos", "KXTres", "KXUno"}));
    EXPECT_EQ(Lineas(acerca->Traductores()), (QStringList{"KXDos - Ana", "KXTres - Eva", "KXUno - Zoe"}));
    QLabel* bandera = ventana->Bandera(0);
    ASSERT_NE(bandera, nullptr);
    EXPECT_TRUE(bandera->isVisible());
    EXPECT_EQ(bandera->x(), 0);
    EXPECT_EQ(bandera->toolTip(), "KXDos");
    EXPECT_EQ(ventana->Bandera(1), nullptr);

    MarcarBandera("KXDos");
    EXPECT_TRUE(ventana->Marcador()->isVisible());
    EXPECT_EQ(ventana->Marcador()->x(), bandera->x());
    MarcarBandera("Eng");
    EXPECT_FALSE(ventana->Marcador()->isVisible());

    QTest::mouseClick(bandera, Qt::LeftButton);
    EXPECT_EQ(Rotulo97(), "Dos:");
    EXPECT_EQ(ventana->Celda(26)->toolTip(), "26.- Fer");
    EXPECT_EQ(ventana->Traductor()->text(), "Ana");
    EXPECT_TRUE(ventana->Marcador()->isVisible());
    EXPECT_EQ(LeerIni(ArchivoOpciones, "GENERAL", "Idioma", ""), "KXDos.ini");

    Entradas(ventana->MenuIdiomas(), "mnuIdiomasLista").at(2)->trigger();
    EXPECT_EQ(Rotulo97(), "Uno:");
    EXPECT_FALSE(ventana->Marcador()->isVisible());
}

QByteArray Idioma(const char* nombre, const char* texto97) {
    return QByteArray("[LANGUAGE]\n1=") + nombre + "\n[STRINGS]\n97=" + texto97 + "\n";
}

QStringList Titulos(const QList<QAction*>& entradas) {
    QStringList titulos;
    for (QAction* a : entradas)
        if (a->isVisible() && !a->isSeparator()) titulos << a->text();
    return titulos;
}

// The menu lists the built-in languages by their own names before the files, names each file by the
// language it says it holds (with its file's name when that is taken), and ticks the current language; the
// built-in ones are reached from any language, and chosen with "Cargar al inicio" they are stored as such.
TEST_F(IdiomasVentana, ElMenuListaLosIdiomasInternosYMarcaElActual) {
    prueba::EscribirArchivo(CarpetaIdiomas + "KXDeutsch.ini", Idioma("Deutsch", "Zeigen:"));
    prueba::EscribirArchivo(CarpetaIdiomas + "KXDeutsch.gif", kGif);
    prueba::EscribirArchivo(CarpetaIdiomas + "KXEnglish.ini", Idioma("English", "Show (file):"));
    prueba::EscribirArchivo(CarpetaIdiomas + "KXSin.ini", "[STRINGS]\n97=Sin:\n");
    prueba::EscribirArchivo(CarpetaIdiomas + "KXY.ini", Idioma("Uno & otro", "Y:"));
    MostrarIdiomas();

    QMenu* menu = ventana->MenuIdiomas();
    const QList<QAction*> internos = Entradas(menu, "mnuIdiomasInterno");
    const QList<QAction*> archivos = Entradas(menu, "mnuIdiomasLista");
    EXPECT_EQ(Titulos(internos), (QStringList{"Español", "English"}));
    EXPECT_EQ(Titulos(archivos), (QStringList{"Deutsch", "English (KXEnglish.ini)", "KXSin", "Uno && otro"}));
    EXPECT_EQ(ventana->Bandera(0)->toolTip(), "Deutsch");
    const auto marcados = [&] {
        QStringList marcados;
        for (QAction* a : internos + archivos)
            if (a->isChecked()) marcados << a->text();
        return marcados;
    };
    EXPECT_EQ(marcados(), QStringList{"English"});

    archivos.at(0)->trigger();
    EXPECT_EQ(Rotulo97(), "Zeigen:");
    EXPECT_EQ(marcados(), QStringList{"Deutsch"});
    EXPECT_TRUE(ventana->Marcador()->isVisible());

    internos.at(0)->trigger();
    EXPECT_EQ(Rotulo97(), "Mostrar:");
    EXPECT_EQ(marcados(), QStringList{"Español"});
    EXPECT_FALSE(ventana->Marcador()->isVisible());
    EXPECT_EQ(LeerIni(ArchivoOpciones, "GENERAL", "Idioma", ""), "Español");

    archivos.at(1)->trigger();
    EXPECT_EQ(Rotulo97(), "Show (file):");
    EXPECT_EQ(marcados(), QStringList{"English (KXEnglish.ini)"});
}

// A file with no text of the language format is refused with a message naming it: the texts, the flag's
// marker and the ticked entry stay with the language in use. A file saved as UTF-16 (with its mark) is read;
// a flag picture that cannot be read shows the language's name, and the flags after it keep clear of it.
TEST_F(IdiomasVentana, UnArchivoQueNoEsDeIdiomaSeRechazaConUnAviso) {
    prueba::EscribirArchivo(CarpetaIdiomas + "KXBien.ini", Idioma("Bien", "Bien:"));
    prueba::EscribirArchivo(CarpetaIdiomas + "KXBien.gif", kGif);
    prueba::EscribirArchivo(CarpetaIdiomas + "KXMalo.ini", QByteArray(3000, '\x8f'));
    prueba::EscribirArchivo(CarpetaIdiomas + "KXMalo.gif", kGif);
    prueba::EscribirArchivo(CarpetaIdiomas + "KXRoto.ini", Idioma("Rotés", "Roto:"));
    prueba::EscribirArchivo(CarpetaIdiomas + "KXRoto.gif", "GIF89a esto no es un dibujo");
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
    prueba::EscribirArchivo(CarpetaIdiomas + "KXUtf16.ini",
                            utf16(QString::fromUtf8(Idioma("Ελληνικά", "Εμφάνιση:"))));
    prueba::EscribirArchivo(CarpetaIdiomas + "KXUtf16.gif", kGif);
    MostrarIdiomas();
    QLabel* bien = ventana->Bandera(0);
    QLabel* malo = ventana->Bandera(1);
    QLabel* roto = ventana->Bandera(2);
    QLabel* griego = ventana->Bandera(3);
    ASSERT_TRUE(bien && malo && roto && griego);

    QTest::mouseClick(bien, Qt::LeftButton);
    ASSERT_EQ(Rotulo97(), "Bien:");
    EsperarMensajes();
    QTest::mouseClick(malo, Qt::LeftButton);
    ASSERT_EQ(Mensajes().size(), 1);
    EXPECT_TRUE(Mensajes().front().contains(CarpetaIdiomas + "KXMalo.ini"))
        << Mensajes().front().toStdString();
    EXPECT_EQ(Rotulo97(), "Bien:");
    EXPECT_EQ(IdiomaActual, "KXBien.ini");
    EXPECT_EQ(ventana->Marcador()->x(), bien->x());
    QAction* entradaBien = Entradas(ventana->MenuIdiomas(), "mnuIdiomasLista").at(0);
    EXPECT_TRUE(entradaBien->isChecked());
    EXPECT_FALSE(Entradas(ventana->MenuIdiomas(), "mnuIdiomasLista").at(1)->isChecked());

    EXPECT_TRUE(roto->pixmap().isNull());
    EXPECT_EQ(roto->text(), QString::fromUtf8("Rotés"));
    EXPECT_GE(roto->width(), QFontMetrics(roto->font()).horizontalAdvance(roto->text()));
    EXPECT_GE(griego->x(), roto->geometry().right());
    QTest::mouseClick(roto, Qt::LeftButton);
    EXPECT_EQ(Rotulo97(), "Roto:");
    EXPECT_EQ(ventana->Marcador()->x(), roto->x());

    QTest::mouseClick(griego, Qt::LeftButton);
    EXPECT_EQ(Rotulo97(), QString::fromUtf8("Εμφάνιση:"));
    EXPECT_EQ(griego->toolTip(), QString::fromUtf8("Ελληνικά"));
}

// "Cargar al inicio" and "No cargar al inicio" tick each other off and store the choice at once.
TEST_F(IdiomasVentana, CargarAlInicioSeMarcaYSeGuarda) {
    QAction* cargar = ventana->findChild<QAction*>("mnuIdiomasCargarAlInicio");
    QAction* noCargar = ventana->findChild<QAction*>("mnuIdiomasNoCargarAlInicio");
    EXPECT_TRUE(cargar->isChecked());
    noCargar->trigger();
    EXPECT_FALSE(cargar->isChecked());
    EXPECT_TRUE(noCargar->isChecked());
    EXPECT_EQ(LeerIni(ArchivoOpciones, "GENERAL", "Idioma", "(none)"), "(none)");
    cargar->trigger();
    EXPECT_TRUE(cargar->isChecked());
    EXPECT_FALSE(noCargar->isChecked());
    EXPECT_EQ(LeerIni(ArchivoOpciones, "GENERAL", "Idioma", ""), "English");
}

// The Internet menu follows the language: 14 English entries, 12 Spanish ones, the suggestions entry last.
// A web entry opens its address, a mail entry writes to it, "..." does nothing.
TEST_F(IdiomasVentana, ElMenuDeInternetSigueAlIdioma) {
    const auto internet = [this] { return Entradas(ventana->MenuInternet(), "mnuInternetLista"); };
    EXPECT_EQ(internet().size(), 14);
    EXPECT_EQ(ventana->MenuInternet()->actions().last()->text(), "Suggestions");
    CambiarAIdiomaDe("es_ES");
    EXPECT_EQ(internet().size(), 12);
    EXPECT_EQ(internet().first()->text(), "Curiosidades");
    EXPECT_EQ(ventana->MenuInternet()->actions().last()->text(), "Sugerir otros");

    const QString ruta = CarpetaIdiomas + "KXUno.ini";
    prueba::EscribirArchivo(ruta, ArchivoIdioma("Zoe", "Uno:"));
    CambiarIdioma(ruta);
    ASSERT_EQ(internet().size(), 2);
    internet().at(0)->trigger();
    internet().at(1)->trigger();
    ventana->MenuInternet()->actions().last()->trigger();
    EXPECT_EQ(abiertas,
              (QStringList{"https://atlas.example/", "mailto:buzon@example.org?Subject=&cc=&bcc=&Body=",
                           "mailto:" + CorreoFabricante + "?Subject=Corvane&cc=&bcc=&Body=..."}));

    prueba::EscribirArchivo(ruta, "[INTERNET]\nitem1=Acabose\n");
    CambiarIdioma(ruta);
    ASSERT_EQ(internet().size(), 1);
    EXPECT_EQ(internet().at(0)->text(), "...");
    internet().at(0)->trigger();
    EXPECT_EQ(abiertas.size(), 3);
}

} // namespace
} // namespace corvane
