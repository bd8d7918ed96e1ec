#include "PruebaIdiomas.h"
#include "core/TablaElementos.h"
#include "languages/modTraduccionesInternas.h"
#include "support/TablaActualPrueba.h"

namespace corvane {
namespace {

using prueba::ConTablaActual;

QStringList Nombres(std::initializer_list<int> numeros) {
    QStringList nombres;
    for (int n : numeros)
        nombres << TablaElementos[n].Nombre;
    return nombres;
}

const std::initializer_list<int> kRenombrados = {103, 112, 113, 114, 115, 116, 117, 118};

// Each built-in language names the current table's elements in its own words, whether it is loaded before
// or after the switch; the classic table keeps the old names.
TEST(NombresActuales, LosDeCadaIdiomaIncluido) {
    prueba::ProgramaTemporal programa;
    const QStringList espanol = {"Lawrencio", "Copernicio", "Nihonio", "Flerovio",
                                 "Moscovio",  "Livermorio", "Teneso",  "Oganesón"};
    const QStringList ingles = {"Lawrencium", "Copernicium", "Nihonium",   "Flerovium",
                                "Moscovium",  "Livermorium", "Tennessine", "Oganesson"};
    CargarTextosEspanol();
    {
        ConTablaActual actual;
        EXPECT_EQ(Nombres(kRenombrados), espanol);
        EXPECT_EQ(TablaElementos[1].Nombre, "Hidrógeno");
        CargarTextosIngles();
        EXPECT_EQ(Nombres(kRenombrados), ingles);
        EXPECT_EQ(TablaElementos[74].Nombre, "Tungsten");
    }
    EXPECT_EQ(Nombres({103, 112, 116}), QStringList({"Lawrencium", "Ununbium", "Ununhexium"}));
    EXPECT_EQ(TablaElementos[117].Nombre, "") << "no element 117 in the classic table";
    CargarTextosEspanol();
    EXPECT_EQ(Nombres({103, 112}), QStringList({"Laurencio", "Unumbio"}));
}

// A file's current names are taken entry by entry: a missing, empty or nameless one is the built-in name,
// in Spanish when the file's texts are Spanish and in English otherwise.
using NombresActualesArchivo = prueba::PruebaIdiomas;

TEST_F(NombresActualesArchivo, EntradaAEntrada) {
    const QByteArray actuales = "[ELEMENTS]\n103=L103\n112=L112\n117=L117\n"
                                "[ELEMENTS-CURRENT]\n103=Lawrencio de archivo\n112=  Kopernikium  \n"
                                "114=\n115=---\n116=116\n117=\x01Tenn\n";
    const QString ingles =
        Escribir("ingles.ini", "[STRINGS]\n166=Double check syntax and spelling\n" + actuales);
    const QString espanol =
        Escribir("espanol.ini", "[STRINGS]\n166=Revise sintaxis y referencias\n" + actuales);
    ConTablaActual actual;
    CambiarIdioma(ingles);
    EXPECT_EQ(Nombres(kRenombrados),
              QStringList({"Lawrencio de archivo", "Kopernikium", "Nihonium", "Flerovium", "Moscovium",
                           "Livermorium", "Tennessine", "Oganesson"}));
    CambiarIdioma(espanol);
    EXPECT_EQ(Nombres({113, 114, 118}), QStringList({"Nihonio", "Flerovio", "Oganesón"}));
    CambiarTabla(Tabla::Clasica);
    EXPECT_EQ(Nombres({103, 112, 113}), QStringList({"L103", "L112", ""})) << "the file's ELEMENTS again";

    // A file holding only current names is still a language file.
    const QString solo = Escribir("solo.ini", "[ELEMENTS-CURRENT]\n118=Oganesson\n");
    EXPECT_TRUE(EsArchivoIdioma(solo));
    EXPECT_FALSE(EsArchivoIdioma(Escribir("otro.ini", "[ELEMENTS-CURRENT]\n26=Iron\n119=X\n")));
}

} // namespace
} // namespace corvane
