/*
 * Tests how CambiarIdioma reads a language file into the global tables: keys a file leaves out
 * come out empty, Internet lists stop at the first missing key or at "Acabose", over-long values
 * are cut, hostile files still load within every length, and files with no language text are
 * refused. Each test runs in the temporary program folder of PruebaIdiomas, with fixtures copied
 * or written into its language folder first. Results are read straight from the tables (Texto,
 * TablaElementos, CabeceraIdioma, the unit suffixes, EnlacesInternet) after each switch.
 */
#include "PruebaIdiomas.h"
#include "RegistroVentanas.h"
#include "core/TablaElementos.h"
#include "core/modIni.h"
#include "languages/DatosAutor.h"
#include "languages/EnlacesInternet.h"
#include "languages/TablaTextos.h"
#include "languages/modTraduccionesInternas.h"

#include <QRandomGenerator>

namespace corvane {
namespace {

using ArchivoIdioma = prueba::PruebaIdiomas;

// Over the Spanish texts, a file that sets only some keys: each key it leaves out comes out empty.
TEST_F(ArchivoIdioma, CadaClaveQueFaltaQuedaVacia) {
    // Spanish is loaded first, so each empty value below shows the load cleared that key instead
    // of keeping the earlier text.
    CargarTextosEspanol();
    CambiarIdioma(Instalar(QStringLiteral("a.b.ini")));

    EXPECT_EQ(IdiomaActual, "a.b.ini");
    EXPECT_EQ(TablaElementos[1].Nombre, QString::fromUtf8("Hidróxeno"));
    EXPECT_EQ(TablaElementos[7].Nombre, "");
    EXPECT_EQ(TablaElementos[26].Nombre, "Ferro");
    EXPECT_EQ(Texto(1), "Propiedades xerais");
    EXPECT_EQ(Texto(2), "");
    EXPECT_EQ(Texto(26), QString::fromUtf8("Volver atrás"));
    EXPECT_EQ(Texto(27), "");
    EXPECT_EQ(Texto(96), "Colaborar");
    EXPECT_EQ(CabeceraIdioma[1], "Lingua de proba");
    EXPECT_EQ(CabeceraIdioma[4], "");
    EXPECT_EQ(CabeceraIdioma[5], QString::fromUtf8("Liña un%Liña dous"));
    EXPECT_EQ(SufijoPeso, " ") << "no UNITS section";
    EXPECT_EQ(SufijoElectronegatividad, " ");

    // The list ends at "Acabose"; a value without "#" is a caption that leads nowhere.
    const QList<EnlaceInternet> enlaces{
        {"Primeira", "https://www.example.org/un"}, {"Correo", "alguen@example.org"}, {"Sen enderezo", ""}};
    EXPECT_EQ(EnlacesInternet, enlaces);
    EXPECT_EQ(AccionDe(EnlacesInternet[0]), AccionEnlace::Abrir);
    EXPECT_EQ(AccionDe(EnlacesInternet[1]), AccionEnlace::Correo);
    EXPECT_EQ(AccionDe(EnlacesInternet[2]), AccionEnlace::Ninguna);
    EXPECT_EQ(TituloSugerencias, QString::fromUtf8("Suxestións"));
    EXPECT_EQ(DireccionSugerencias, CorreoFabricante) << "the file names the caption only";
}

// The expected list holds only the two entries before the first missing item key; no suggestions
// caption is set, so the title falls back to NombreFabricante.
TEST_F(ArchivoIdioma, ListaInternetHastaLaPrimeraClaveQueFalta) {
    CambiarIdioma(Instalar(QStringLiteral("huecos.ini")));
    const QList<EnlaceInternet> enlaces{{"Un", "https://www.example.org/1"},
                                        {"Dous", "https://www.example.org/2"}};
    EXPECT_EQ(EnlacesInternet, enlaces);
    EXPECT_EQ(TituloSugerencias, NombreFabricante);
    EXPECT_EQ(SufijoPeso, " g/mol");
    EXPECT_EQ(SufijoElectronegatividad, " Pauling");

    // item1 is "Acabose", so item2 is never read and the list is left with the single caption
    // "..." and no address.
    CambiarIdioma(
        Escribir(QStringLiteral("fin.ini"), "[INTERNET]\nitem1=Acabose\nitem2=Dous#https://x.org\n"));
    EXPECT_EQ(EnlacesInternet, (QList<EnlaceInternet>{{"...", ""}}));
}

// A value keeps at most its buffer length less one: 999 characters in LANGUAGE, 254 elsewhere.
TEST_F(ArchivoIdioma, ValoresLargosSeCortan) {
    // 1200 characters is over every limit, so each value read from it shows its own cut.
    const QByteArray largo(1200, 'x');
    CambiarIdioma(
        Escribir(QStringLiteral("largo.ini"), "[LANGUAGE]\n1=" + largo + "\n[ELEMENTS]\n1=" + largo +
                                                  "\n[STRINGS]\n175=" + largo + "\n[UNITS]\n1=" + largo +
                                                  "\n[INTERNET]\nitem1=" + largo + "#https://x.org\n"));
    EXPECT_EQ(CabeceraIdioma[1].size(), 999);
    EXPECT_EQ(TablaElementos[1].Nombre.size(), 254);
    EXPECT_EQ(Texto(175).size(), 254);
    EXPECT_EQ(SufijoPeso.size(), 255) << "a blank and 254 characters";
    EXPECT_EQ(EnlacesInternet.front(), (EnlaceInternet{QString(254, 'x'), ""})) << "cut before the split";
}

// Files anyone can write: whatever they hold, a load ends with every value within its length.
struct ArchivoMalo {
    const char* nombre;
    QByteArray (*contenido)();
    bool aceptado; // false: refused, the Spanish texts stay
    // Lets gtest print a case by its name instead of its bytes.
    friend void PrintTo(const ArchivoMalo& c, std::ostream* os) { *os << c.nombre; }
};

// 256 KiB of pseudo-random bytes from the fixed seed 7, so every run writes the same file.
QByteArray Binario() {
    QByteArray bytes(256 * 1024, '\0');
    QRandomGenerator generador(7);
    for (char& b : bytes)
        b = static_cast<char>(generador.bounded(256));
    return bytes;
}

// Five 100000-character values in each of four sections, then an INTERNET item with no "#" and a
// key "item@" that is not a number.
QByteArray ValoresEnormes() {
    const QByteArray valor(100000, 'v');
    QByteArray texto;
    for (const char* seccion : {"LANGUAGE", "ELEMENTS", "STRINGS", "UNITS"}) {
        texto += QByteArray("[") + seccion + "]\n";
        for (int i = 1; i <= 5; ++i)
            texto += QByteArray::number(i) + "=" + valor + "\n";
    }
    return texto + "[INTERNET]\nitem1=" + valor + "\nitem@=" + valor + "\n";
}

// About 10 MB: long sections and far more Internet entries than any menu can show, with no end marker.
QByteArray DiezMegas() {
    QByteArray texto = "[STRINGS]\n";
    const QByteArray valor(100000, 's');
    for (int i = 1; i <= 50; ++i)
        texto += QByteArray::number(i) + "=" + valor + "\n";
    texto += "[INTERNET]\n";
    // The loop runs until the text reaches 10 MiB, adding short entries, none of them "Acabose".
    for (int i = 1; texto.size() < 10 * 1024 * 1024; ++i)
        texto += "item" + QByteArray::number(i) + "=x#https://x.org\n";
    return texto;
}

// Only the empty and the random file are refused; the Spanish loaded by the test is what stays for
// them.
const ArchivoMalo kMalos[] = {
    {"vacio", [] { return QByteArray(); }, false},
    {"binario", &Binario, false},
    {"valores_de_100000", &ValoresEnormes, true},
    {"diez_megas", &DiezMegas, true},
};

class ArchivoIdiomaMalo : public prueba::PruebaIdiomas, public testing::WithParamInterface<ArchivoMalo> {};

TEST_P(ArchivoIdiomaMalo, CargaSinFallar) {
    CargarTextosEspanol();
    // contenido() runs here, so the large files are built once per instance.
    const QString ruta = Escribir(QString::fromLatin1(GetParam().nombre) + ".ini", GetParam().contenido());
    CambiarIdioma(ruta);
    EXPECT_EQ(IdiomaActual, GetParam().aceptado ? QString::fromLatin1(GetParam().nombre) + ".ini"
                                                : QString::fromUtf8("Español"));
    // Every index from 1 to NumeroTextos is checked, not only those the file sets.
    for (int i = 1; i <= NumeroTextos; ++i)
        EXPECT_LE(Texto(i).size(), 254) << i;
    for (int i = 1; i <= 5; ++i)
        EXPECT_LE(CabeceraIdioma[i].size(), 999) << i;
    for (int i = 1; i <= NumeroElementos; ++i)
        EXPECT_LE(TablaElementos[i].Nombre.size(), 254) << i;
    EXPECT_FALSE(EnlacesInternet.isEmpty());
    // DiezMegas offers far more entries than MaximoEnlaces, yet the list must stay within it and
    // never be empty.
    EXPECT_LE(EnlacesInternet.size(), MaximoEnlaces);
    EXPECT_LE(TituloSugerencias.size(), 254);
}

// Names each instance after nombre, e.g. Malos/ArchivoIdiomaMalo.CargaSinFallar/diez_megas.
INSTANTIATE_TEST_SUITE_P(Malos, ArchivoIdiomaMalo, testing::ValuesIn(kMalos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A file in which no text of the language format can be found would blank every text: it is refused, and
// the language stays (at start-up, with none loaded yet, the built-in one of the system's language comes).
// One value of any section the program reads is enough for a file to count.
TEST_F(ArchivoIdioma, UnArchivoSinTextosDeIdiomaSeRechaza) {
    // Each byte is followed by a zero, giving UTF-16 little-endian text with no byte-order mark,
    // which must not count as a language file.
    QByteArray utf16SinMarca;
    for (const char c : QByteArray("[STRINGS]\n26=Back\n"))
        utf16SinMarca += QByteArray(1, c) + '\0';
    // otro_ini is refused, so none of keys 0, 176, "07" or an empty 26 counts as a text;
    // clave_en_mayusculas counts despite the lower-case section name and the spaces around the
    // key.
    const struct {
        const char* nombre;
        QByteArray contenido;
        bool aceptado;
    } casos[] = {
        {"vacio", QByteArray(), false},
        {"binario", QByteArray::fromHex("00ff13a7e2c89d0041005b00") + QByteArray(3000, '\x8f'), false},
        {"utf16_sin_marca", utf16SinMarca, false},
        {"otro_ini", "[GENERAL]\nIdioma=x\n[STRINGS]\n0=cero\n176=fuera\n07=con cero\n26=\n", false},
        {"solo_internet", "[INTERNET]\nitem1=Acabose\n", true},
        {"solo_una_unidad", "[UNITS]\n2=Pauling\n", true},
        {"clave_en_mayusculas", "[strings]\n 175 = x\n", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString ruta = Escribir(QString::fromLatin1(c.nombre) + ".ini", c.contenido);
        // EsArchivoIdioma judges the file without loading it; accepted cases stop here.
        EXPECT_EQ(EsArchivoIdioma(ruta), c.aceptado);
        if (c.aceptado) continue;
        // English texts, a stored "antes.ini" and a recorder at 20 let the checks below show that
        // a refusal reports only itself, runs no splash step, keeps the texts and leaves the
        // setting alone.
        CargarTextosIngles();
        EscribirIni(ArchivoOpciones, "GENERAL", "Idioma", "antes.ini");
        prueba::RegistroVentanas ventanas(20);
        CambiarIdioma(ruta);
        EXPECT_EQ(ventanas.pasos, QStringList{"rechazado:" + QString::fromLatin1(c.nombre) + ".ini"});
        EXPECT_EQ(IdiomaActual, "English");
        EXPECT_EQ(Texto(26), "Back");
        EXPECT_EQ(TablaElementos[26].Nombre, "Iron");
        EXPECT_EQ(IdiomaGuardado(), "antes.ini") << "nothing stored";
    }

    // A Spanish system and a cleared IdiomaActual stand for a start-up with nothing loaded yet;
    // the refusal then carries ":arranque" and the windows still get the built-in Spanish,
    // "Volver" as text 26.
    SustituirIdiomaSistema(QStringLiteral("es_ES"));
    IdiomaActual.clear();
    prueba::RegistroVentanas arranque(60);
    CambiarIdioma(CarpetaIdiomas + "vacio.ini");
    EXPECT_EQ(arranque.pasos.last(), "rechazado:vacio.ini:arranque");
    EXPECT_TRUE(arranque.pasos.contains("textos:Volver")) << arranque.pasos.join(" ").toStdString();
    EXPECT_EQ(IdiomaActual, QString::fromUtf8("Español"));
}

// The message names the file and says what happens instead, in the language of the interface.
TEST_F(ArchivoIdioma, ElAvisoNombraElArchivo) {
    const QString ruta = CarpetaIdiomas + "KXMalo.ini";
    CargarTextosIngles();
    // With alArrancar false the English message says the language has not changed; with true the
    // Spanish one says Corvane uses its own Spanish texts.
    EXPECT_EQ(AvisoIdiomaRechazado(ruta, false),
              QString::fromUtf8("“%1” is not a language file: no language text can be found in it. "
                                "The language has not changed.")
                  .arg(ruta));
    CargarTextosEspanol();
    EXPECT_EQ(
        AvisoIdiomaRechazado(ruta, true),
        QString::fromUtf8("«%1» no es un archivo de idioma: no se encuentra en él ningún texto de idioma. "
                          "Corvane usa sus propios textos en español.")
            .arg(ruta));
}

} // namespace
} // namespace corvane
