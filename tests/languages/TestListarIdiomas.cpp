/*
 * Tests how ListarIdiomas reads a language folder, and the path helpers QuitarExtension and
 * ExisteArchivo. The fixture gives each test an empty CarpetaIdiomas, which is why the second test
 * lists nothing.
 */
#include "PruebaIdiomas.h"

#include <QDir>

namespace corvane {
namespace {

using ListarIdiomasPrueba = prueba::PruebaIdiomas;

TEST_F(ListarIdiomasPrueba, NombresBanderasYCreditos) {
    // The name in LANGUAGE 1 is trimmed, so "  Galego " titles the file as "Galego".
    Escribir("a.ini", "[LANGUAGE]\n1=  Galego \n2=Traducido por Ana\n");
    Escribir("b.b.ini", "[LANGUAGE]\n1=English\n2=Translated by Bo\n");
    Escribir("b.b.gif", "GIF89a");
    // The ".ini" extension matches in any case. An empty file is still listed and is titled by its
    // file name.
    Escribir("C.INI", "");
    Escribir("English.ini", "");
    // A .txt file, a name that only contains ".gif", and a folder called carpeta.ini are all
    // skipped, which leaves the four files counted below.
    Escribir("notas.txt", "");
    Escribir("a.gif.txt", "");
    QDir(CarpetaIdiomas).mkdir("carpeta.ini");

    const QList<ArchivoIdioma> idiomas = ListarIdiomas();
    ASSERT_EQ(idiomas.size(), 4);
    // Titled by the language's own name, with the file's when a built-in language has that name.
    const struct {
        QString nombre, archivo, bandera, titulo, linea;
        // This is the flag's index in the strip, or -1 without a GIF. Only b.b has one, so it is
        // flag 0.
        int posicion;
    } esperados[] = {
        {"a", "a.ini", "", "Galego", "Galego - Traducido por Ana", -1},
        {"b.b", "b.b.ini", CarpetaIdiomas + "b.b.gif", "English (b.b.ini)",
         "English (b.b.ini) - Translated by Bo", 0},
        {"C", "C.INI", "", "C", "C - ", -1},
        {"English", "English.ini", "", "English (English.ini)", "English (English.ini) - ", -1},
    };
    // The order a, b.b, C, English puts "C" after "b.b", so names are compared without regard to
    // case. numero is the list index.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(idiomas[i].numero, i);
        EXPECT_EQ(idiomas[i].nombre, esperados[i].nombre);
        EXPECT_EQ(idiomas[i].ruta, CarpetaIdiomas + esperados[i].archivo);
        EXPECT_EQ(idiomas[i].bandera, esperados[i].bandera);
        EXPECT_EQ(idiomas[i].posicionBandera, esperados[i].posicion);
        EXPECT_EQ(idiomas[i].titulo, esperados[i].titulo);
        // This is the title, " - ", then the credit. The separator stays when there is no credit,
        // as in "C - ".
        EXPECT_EQ(idiomas[i].LineaTraductores(), esperados[i].linea);
    }
}

TEST_F(ListarIdiomasPrueba, SinArchivosNoHayIdiomas) {
    EXPECT_TRUE(ListarIdiomas().isEmpty());
}

TEST(Idiomas, QuitarExtensionYExisteArchivo) {
    EXPECT_EQ(QuitarExtension("KXEnglish.ini"), "KXEnglish");
    EXPECT_EQ(QuitarExtension("a.b.ini"), "a.b");
    // A name without a dot gives an empty string, not the whole name.
    EXPECT_EQ(QuitarExtension("sinpunto"), "");
    prueba::ProgramaTemporal programa;
    // CarpetaIdiomas ends in a separator. With it the path does not count as existing; with it
    // chopped off, the folder itself does.
    EXPECT_FALSE(ExisteArchivo(CarpetaIdiomas)) << "the folder itself, as an empty setting gives it";
    EXPECT_TRUE(ExisteArchivo(CarpetaIdiomas.chopped(1)));
    prueba::EscribirArchivo(CarpetaIdiomas + "x.ini", "");
    EXPECT_TRUE(ExisteArchivo(CarpetaIdiomas + "x.ini"));
    EXPECT_FALSE(ExisteArchivo(CarpetaIdiomas + "no-esta.ini"));
    EXPECT_FALSE(ExisteArchivo(""));
}

} // namespace
} // namespace corvane
