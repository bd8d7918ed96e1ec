/*
 * Checks that the shipped KXEnglish.ini, loaded through CambiarIdioma, fills each global table
 * just as CargarTextosIngles does. Tablas takes a snapshot of the tables after each load so the
 * two states can be compared field by field.
 */
#include "PruebaIdiomas.h"
#include "core/TablaElementos.h"
#include "core/modValores.h"
#include "languages/EnlacesInternet.h"
#include "languages/TablaTextos.h"
#include "languages/modTraduccionesInternas.h"
#include "support/TablaActualPrueba.h"

#include <QFile>

namespace corvane {
namespace {

// Index 0 of textos and cabecera is carried but never compared, as every loop starts at 1.
struct Tablas {
    std::array<QString, NumeroTextos + 1> textos;
    std::array<QString, 6> cabecera;
    QStringList elementos;
    QString peso, electronegatividad, sugerencias;
    QList<EnlaceInternet> enlaces;

    static Tablas Actuales() {
        Tablas t{TablaTextos,       CabeceraIdioma, {}, SufijoPeso, SufijoElectronegatividad,
                 TituloSugerencias, EnlacesInternet};
        for (int i = 1; i <= NumeroElementos; ++i)
            t.elementos << TablaElementos[i].Nombre;
        return t;
    }
};

// The English file shipped for translators to start from says what the built-in English says.
using ArchivoIncluido = prueba::PruebaIdiomas;

TEST_F(ArchivoIncluido, InglesIgualAlInterno) {
    // Cleared first, so a text the built-in English does not set compares as empty rather than as
    // what an earlier load left there.
    for (int i = 1; i <= NumeroTextos; ++i)
        TablaTextos[i].clear();
    CargarTextosIngles();
    const Tablas interno = Tablas::Actuales();

    const QString ruta = CarpetaIdiomas + QStringLiteral("KXEnglish.ini");
    ASSERT_TRUE(
        QFile::copy(prueba::RutaFixture(QStringLiteral("../../data/Languages.Idiomas/KXEnglish.ini")), ruta));
    // Spanish goes in between, so every match below comes from the file and not from texts the
    // built-in load left behind.
    CargarTextosEspanol();
    CambiarIdioma(ruta);
    const Tablas archivo = Tablas::Actuales();

    for (int i = 1; i <= NumeroTextos; ++i)
        EXPECT_EQ(archivo.textos[i], interno.textos[i]) << i;
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(archivo.cabecera[i], interno.cabecera[i]) << i;
    EXPECT_EQ(archivo.elementos, interno.elementos);
    EXPECT_EQ(archivo.peso, interno.peso);
    EXPECT_EQ(archivo.electronegatividad, interno.electronegatividad);
    EXPECT_EQ(archivo.enlaces, interno.enlaces);
    EXPECT_EQ(archivo.sugerencias, interno.sugerencias);
    // The file must come first in ListarIdiomas, named without its ".ini".
    EXPECT_EQ(ListarIdiomas().value(0).nombre, "KXEnglish");

    // While actual is in scope the element names are taken again, and the names as the file left
    // them must still equal those CargarTextosIngles gives.
    prueba::ConTablaActual actual;
    const QStringList actualesArchivo = Tablas::Actuales().elementos;
    CargarTextosIngles();
    EXPECT_EQ(actualesArchivo, Tablas::Actuales().elementos) << "the current table's names too";
}

} // namespace
} // namespace corvane
