/*
 * Tests how the help language follows the loaded language and a language file's own name, and
 * which help file RutaAyuda picks from a program folder. Each test runs a table of named cases and
 * prints the case name on failure.
 */
#include "analysis/modAyuda.h"
#include "languages/modTraduccionesInternas.h"
#include "support/Soporte.h"

#include <QDir>
#include <QTemporaryDir>

#include <vector>

namespace corvane {
namespace {

TEST(Ayuda, ElIdiomaDeLaGuia) {
    // The cases show that the own name is trimmed and compared case-insensitively, and that a
    // country variant still counts as Spanish. Catalan and Galician names also give Spanish, while
    // French or an empty name give English.
    const struct {
        const char* nombre;
        const char* actual; // IdiomaActual
        const char* propio; // LANGUAGE "1"
        const char* guia;
    } casos[] = {
        {"espanol_incluido", "Español", "", "es"},
        {"ingles_incluido", "English", "English", "en"},
        {"archivo_espanol", "KXEspanol.ini", "Español", "es"},
        {"archivo_catalan", "KXCatala.ini", "Català", "es"},
        {"mayusculas_y_blancos", "x.ini", "  GALEGO ", "es"},
        {"variante_con_pais", "x.ini", "Español de México", "es"},
        {"archivo_frances", "KXFrancais.ini", "Français", "en"},
        {"archivo_sin_nombre", "x.ini", "", "en"},
        // A built-in language decides, whatever own name a file left behind.
        {"incluido_manda", "English", "Español", "en"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(IdiomaGuia(QString::fromUtf8(c.actual), QString::fromUtf8(c.propio)), c.guia) << c.nombre;
}

TEST(Ayuda, QueAbre) {
    const QString es = CarpetaGuia + "es.html", en = CarpetaGuia + "en.html";
    // The compiled help wins over both guides, and a missing guide for the language falls back to
    // the other one. A directory at the compiled help's path is passed over.
    const struct {
        const char* nombre;
        std::vector<QString> archivos;
        const char* idioma;
        QString abre; // relative to the program folder; empty for nothing
    } casos[] = {
        {"la_compilada_primero", {ArchivoAyudaCompilada, es, en}, "es", ArchivoAyudaCompilada},
        {"la_guia_del_idioma", {es, en}, "es", es},
        {"la_guia_inglesa", {es, en}, "en", en},
        {"falta_la_espanola", {en}, "es", en},
        {"falta_la_inglesa", {es}, "en", es},
        {"ninguna", {}, "es", ""},
        {"una_carpeta_no_es_la_compilada", {ArchivoAyudaCompilada + "/x", en}, "en", en},
    };
    // Each case gets a fresh temporary folder, so the files of one case never show up in the next;
    // folders for nested paths are created before writing.
    for (const auto& c : casos) {
        QTemporaryDir dir;
        const QString carpeta = dir.path() + "/";
        for (const QString& archivo : c.archivos) {
            QDir().mkpath(QFileInfo(carpeta + archivo).path());
            prueba::EscribirArchivo(carpeta + archivo, "x");
        }
        // An empty expected path means RutaAyuda returns a null QString rather than the bare
        // folder.
        EXPECT_EQ(RutaAyuda(carpeta, c.idioma), c.abre.isEmpty() ? QString() : carpeta + c.abre) << c.nombre;
    }
}

// Without arguments: the program folder set at start-up and the language loaded now.
TEST(Ayuda, LaDelIdiomaCargado) {
    prueba::ProgramaTemporal programa;
    QDir().mkpath(programa.Carpeta() + CarpetaGuia);
    for (const char* codigo : {"es", "en"})
        prueba::EscribirArchivo(programa.Carpeta() + CarpetaGuia + codigo + ".html", "x");
    // Loading a language's texts is enough to change the guide RutaAyuda picks.
    CargarTextosEspanol();
    EXPECT_EQ(RutaAyuda(), programa.Carpeta() + CarpetaGuia + "es.html");
    CargarTextosIngles();
    EXPECT_EQ(RutaAyuda(), programa.Carpeta() + CarpetaGuia + "en.html");
}

} // namespace
} // namespace corvane
