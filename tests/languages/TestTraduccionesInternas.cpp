/*
 * Tests the two built-in translations. CargarTextosEspanol and CargarTextosIngles each fill the
 * shared global tables: the numbered texts, the element names, the unit suffixes, the LANGUAGE
 * header and the Internet menu list. The first test loads the languages in turn and compares spot
 * values. The second proves which text numbers each loader leaves untouched. The third checks that
 * the Internet menu is rebuilt from scratch with entries that open directly. Each test holds a
 * ProgramaTemporal while it changes these globals.
 */
#include "core/TablaElementos.h"
#include "core/modValores.h"
#include "languages/DatosAutor.h"
#include "languages/EnlacesInternet.h"
#include "languages/TablaTextos.h"
#include "languages/modIdiomas.h"
#include "languages/modTraduccionesInternas.h"
#include "support/Soporte.h"

#include <functional>
#include <utility>

namespace corvane {
namespace {

// Reads whatever name the most recent loader left in the global element table.
QString Nombre(int numero) {
    return TablaElementos[numero].Nombre;
}

// One spot check: a label for failure messages, a reader, and the expected Spanish and English
// values as UTF-8.
struct Dato {
    const char* nombre;
    // A function rather than a stored value, so each read happens after the current load and not
    // when kDatos is built.
    std::function<QString()> leer;
    const char* espanol;
    const char* ingles;
};

// Spot checks of both languages, chosen where a slip is likely: accents, capitals, repeated and shared texts,
// the provisional element names, the units and the header.
const Dato kDatos[] = {
    {"texto 1", [] { return Texto(1); }, "Propiedades generales", "General properties"},
    {"texto 22", [] { return Texto(22); }, "1er P. de ionización", "1st ionization potential"},
    {"texto 26", [] { return Texto(26); }, "Volver", "Back"},
    {"texto 115", [] { return Texto(115); }, "TABLA PERIÓDICA DE LOS ELEMENTOS",
     "PERIODIC TABLE OF THE ELEMENTS"},
    {"texto 131", [] { return Texto(131); }, "Azul", "Blue"},
    {"texto 132", [] { return Texto(132); }, "Blanco", "White"},
    {"texto 133", [] { return Texto(133); }, "Azul", "Blue"},
    {"texto 164", [] { return Texto(164); }, "Cargando...", "Loading..."},
    {"texto 168", [] { return Texto(168); }, "Falta paréntesis de cierre ')'",
     "Closing parentheses ')' expected"},
    {"texto 172", [] { return Texto(172); }, "El nombre de la constante o función no es válido.",
     "The name of the constant or function is not valid."},
    {"texto 174", [] { return Texto(174); }, "Es necesario indicar el parámetro de la función como '(x)'.",
     "Please identify function parameter as '(x)'."},
    {"texto 175", [] { return Texto(175); }, "Llamada o argumentos no válidos",
     "Invalid procedure call or argument"},
    {"elemento 1", [] { return Nombre(1); }, "Hidrógeno", "Hydrogen"},
    {"elemento 74", [] { return Nombre(74); }, "Volframio", "Tungsten"},
    {"elemento 112", [] { return Nombre(112); }, "Unumbio", "Ununbium"},
    {"elemento 113", [] { return Nombre(113); }, "Ununtrio", "Ununtrium"},
    {"elemento 114", [] { return Nombre(114); }, "Ununcuadio", "Ununquadium"},
    {"elemento 115", [] { return Nombre(115); }, "Unumpentio", "Ununpentium"},
    {"elemento 116", [] { return Nombre(116); }, "Ununhexio", "Ununhexium"},
    {"SufijoPeso", [] { return SufijoPeso; }, " uma", " u"},
    {"SufijoElectronegatividad", [] { return SufijoElectronegatividad; }, " Escala de Pauling",
     " Pauling scale"},
    {"IdiomaActual", [] { return IdiomaActual; }, "Español", "English"},
    {"cabecera 1", [] { return CabeceraIdioma[1]; }, "", "English"},
    {"cabecera 2 sin el nombre", [] { return CabeceraIdioma[2].left(14); }, "", "Translated by "},
    {"cabecera 3", [] { return CabeceraIdioma[3]; }, "", "July 4, 2005"},
    {"cabecera 5 empieza", [] { return CabeceraIdioma[5].section(QLatin1Char('%'), 0, 0); },
     "Ayuda de voluntarios para traducir Corvane a otro idioma: ",
     "Volunteers to translate Corvane into other languages: "},
    {"cabecera 5 termina", [] { return CabeceraIdioma[5].section(QLatin1Char('%'), -1); },
     "Nota: si no puedes encontrar el archivo, por favor, descárgalo de https://www.example.org/corvane/.",
     "Note: If you can’t find the file, please download it from https://www.example.org/corvane/."},
    {"enlaces", [] { return QString::number(EnlacesInternet.size()); }, "12", "14"},
    {"primer enlace", [] { return EnlacesInternet.front().titulo; }, "Curiosidades", "Britannica: Chemistry"},
    {"ultimo enlace", [] { return EnlacesInternet.back().titulo; }, "Wikipedia", "Wikipedia"},
    {"sugerencias", [] { return TituloSugerencias; }, "Sugerir otros", "Suggestions"},
    {"correo de sugerencias", [] { return DireccionSugerencias; }, "sugerencias@example.org",
     "sugerencias@example.org"},
};

// Each language in turn, twice, so a text one language forgets to set shows the other's.
TEST(TextosInternos, CadaIdiomaPoneSusTextos) {
    prueba::ProgramaTemporal programa;
    for (const bool espanol : {true, false, true, false}) {
        espanol ? CargarTextosEspanol() : CargarTextosIngles();
        for (const Dato& d : kDatos)
            EXPECT_EQ(d.leer(), QString::fromUtf8(espanol ? d.espanol : d.ingles))
                << d.nombre << (espanol ? " (es)" : " (en)");
    }
    EXPECT_EQ(WebFabricante, "https://www.example.org/corvane/") << "the expected call for translators above";
}

// The numbers the built-in languages leave alone keep what a language file put there; all the others,
// and every element name, are set.
TEST(TextosInternos, FijanExactamenteSusNumeros) {
    prueba::ProgramaTemporal programa;
    // These are inclusive ranges of text numbers that neither loader writes. For example, {29, 45}
    // covers the 17 numbers 29 through 45.
    const std::pair<int, int> libres[] = {{29, 45}, {52, 65},   {68, 75},  {77, 80},
                                          {86, 87}, {106, 114}, {136, 149}};
    // Scans the seven ranges in turn. For example, 45 is free and 46 is not.
    const auto esLibre = [&](int n) {
        for (const auto& [desde, hasta] : libres)
            if (n >= desde && n <= hasta) return true;
        return false;
    };
    // Both loaders must leave exactly the same numbers free.
    for (const auto cargar : {&CargarTextosEspanol, &CargarTextosIngles}) {
        for (int n = 1; n <= NumeroTextos; ++n)
            TablaTextos[n] = QStringLiteral("#archivo");
        for (int z = 1; z <= NumeroElementos; ++z)
            TablaElementos[z].Nombre.clear();
        cargar();
        for (int n = 1; n <= NumeroTextos; ++n) {
            if (esLibre(n))
                EXPECT_EQ(Texto(n), "#archivo") << n;
            else
                EXPECT_FALSE(Texto(n).isEmpty() || Texto(n) == "#archivo") << n;
        }
        for (int z = 1; z <= NumeroElementos; ++z)
            EXPECT_FALSE(Nombre(z).isEmpty()) << z;
    }
}

// The menu is made anew, the entries of a language file before gone, and every built-in address may be
// opened.
TEST(TextosInternos, MenuInternetCompletoYAbrible) {
    prueba::ProgramaTemporal programa;
    for (const auto cargar : {&CargarTextosEspanol, &CargarTextosIngles}) {
        // Forty entries titled "archivo" with no address, plus an empty suggestions entry, play
        // the part of a loaded language file's menu. The loader must replace all of them rather
        // than append to them.
        for (int i = 0; i < 40; ++i)
            AgregarEnlaceInternet(i, QStringLiteral("archivo"), QString());
        PonerSugerencias(QString());
        cargar();
        EXPECT_FALSE(TituloSugerencias.isEmpty());
        for (const EnlaceInternet& e : EnlacesInternet) {
            EXPECT_NE(e.titulo, "archivo");
            // Abrir for every built-in entry rules out a bare mailbox, which gives Correo, and a
            // "..." title, which gives Ninguna. Each entry must therefore be a web address or a
            // mailto link.
            EXPECT_EQ(AccionDe(e), AccionEnlace::Abrir) << e.direccion.toStdString();
        }
    }
}

} // namespace
} // namespace corvane
