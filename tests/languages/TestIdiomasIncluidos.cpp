#include "PruebaIdiomas.h"
#include "core/TablaElementos.h"
#include "core/modCodificacion.h"
#include "languages/DatosAutor.h"
#include "languages/EnlacesInternet.h"
#include "languages/TablaTextos.h"
#include "languages/modTraduccionesInternas.h"
#include "support/TablaActualPrueba.h"

#include <QFile>
#include <QSet>

namespace corvane {
namespace {

struct Idioma {
    const char* archivo; // display name: the file is this + ".ini", its flag this + ".gif"
    const char* nombre;  // LANGUAGE 1
    const char* hierro;  // element 26
    const char* volver;  // text 26, the Back buttons
    const char* teneso;  // element 117 of the current table
    friend void PrintTo(const Idioma& i, std::ostream* os) { *os << i.archivo; }
};

const Idioma kIdiomas[] = {
    {"KXFrancais", "Français", "Fer", "Retour", "Tennesse"},
    {"KXDeutsch", "Deutsch", "Eisen", "Zurück", "Tenness"},
    {"KXItaliano", "Italiano", "Ferro", "Indietro", "Tennesso"},
    {"KXPortugues", "Português", "Ferro", "Voltar", "Tennessine"}, // left to the built-in English
    {"KXCatala", "Català", "Ferro", "Torna", "Tennes"},
};

QString Incluido(const QString& nombre) {
    return prueba::RutaFixture(QStringLiteral("../../data/Languages.Idiomas/") + nombre);
}

// The numbers the built-in languages give a text: those every language must translate.
QList<int> NumerosConTexto() {
    for (int i = 1; i <= NumeroTextos; ++i)
        TablaTextos[i].clear();
    CargarTextosIngles();
    QList<int> numeros;
    for (int i = 1; i <= NumeroTextos; ++i)
        if (!TablaTextos[i].isEmpty()) numeros << i;
    return numeros;
}

class IdiomaIncluido : public prueba::PruebaIdiomas, public testing::WithParamInterface<Idioma> {};

// A shipped language file loads from the language folder, as the menu would load it, over the built-in
// Spanish, and leaves nothing of the Spanish behind and no text empty or cut at its length limit.
TEST_P(IdiomaIncluido, CargaCompleta) {
    const Idioma& idioma = GetParam();
    const QString archivo = QString::fromLatin1(idioma.archivo);
    const QList<int> numeros = NumerosConTexto();
    ASSERT_GT(numeros.size(), 100);
    for (const QString& extension : {QStringLiteral(".ini"), QStringLiteral(".gif")})
        ASSERT_TRUE(QFile::copy(Incluido(archivo + extension), CarpetaIdiomas + archivo + extension));

    const QByteArray bytes = prueba::LeerArchivo(Incluido(archivo + ".ini"));
    // Language files are single-byte text; a translator's copy starts from one of these.
    EXPECT_TRUE(EsWindows1252(bytes)) << "saved as Windows-1252, as the instructions at its top say";
    EXPECT_FALSE(bytes.startsWith(kMarcaUtf8.toByteArray()));

    CargarTextosEspanol();
    CambiarIdioma(CarpetaIdiomas + archivo + ".ini");
    EXPECT_EQ(IdiomaActual, archivo + ".ini");
    EXPECT_EQ(CabeceraIdioma[1], QString::fromUtf8(idioma.nombre));
    EXPECT_EQ(TablaElementos[26].Nombre, QString::fromUtf8(idioma.hierro));
    EXPECT_EQ(Texto(26), QString::fromUtf8(idioma.volver));

    for (int n : numeros) {
        EXPECT_FALSE(Texto(n).trimmed().isEmpty()) << "text " << n;
        EXPECT_LT(Texto(n).size(), LongitudValor - 1) << "text " << n;
    }
    QSet<QString> nombres;
    for (int z = 1; z <= NumeroElementos; ++z) {
        EXPECT_FALSE(TablaElementos[z].Nombre.isEmpty()) << "element " << z;
        nombres.insert(TablaElementos[z].Nombre);
    }
    EXPECT_EQ(nombres.size(), NumeroElementos) << "two elements with one name";
    {
        prueba::ConTablaActual actual;
        EXPECT_EQ(TablaElementos[117].Nombre, QString::fromUtf8(idioma.teneso));
        nombres.clear();
        for (int z = 1; z <= NumeroElementos; ++z)
            nombres.insert(TablaElementos[z].Nombre);
        EXPECT_EQ(nombres.size(), MaximoElementos) << "two elements of the current table with one name";
    }
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(CabeceraIdioma[i].isEmpty()) << "LANGUAGE " << i;
        EXPECT_LT(CabeceraIdioma[i].size(), LongitudCabecera - 1) << "LANGUAGE " << i;
    }
    EXPECT_TRUE(CabeceraIdioma[5].contains('%')) << "the call for translators in lines";
    EXPECT_GT(SufijoPeso.size(), 1);
    EXPECT_GT(SufijoElectronegatividad.size(), 1);

    // Texts that say the same in every language, which a text put under the wrong number breaks.
    EXPECT_EQ(Texto(131), Texto(133)) << "both blue";
    EXPECT_TRUE(Texto(23).contains('%'));
    EXPECT_TRUE(Texto(46).contains('X') && Texto(47).contains('Y'));
    EXPECT_TRUE(Texto(168).contains(')') && Texto(174).contains("(x)"));
    EXPECT_EQ(Texto(115), Texto(115).toUpper());

    ASSERT_GT(EnlacesInternet.size(), 1);
    for (const EnlaceInternet& enlace : EnlacesInternet) {
        EXPECT_FALSE(enlace.titulo.isEmpty());
        EXPECT_EQ(AccionDe(enlace), AccionEnlace::Abrir) << enlace.direccion.toStdString();
    }
    EXPECT_FALSE(TituloSugerencias.isEmpty());
    EXPECT_NE(TituloSugerencias, NombreFabricante) << "the file names its suggestions entry";

    const QList<ArchivoIdioma> archivos = ListarIdiomas();
    ASSERT_EQ(archivos.size(), 1);
    EXPECT_EQ(archivos[0].nombre, archivo);
    EXPECT_EQ(archivos[0].credito, CabeceraIdioma[2]);
    ASSERT_FALSE(archivos[0].bandera.isEmpty());
    EXPECT_TRUE(prueba::LeerArchivo(archivos[0].bandera).startsWith("GIF89a"));
}

INSTANTIATE_TEST_SUITE_P(Archivos, IdiomaIncluido, testing::ValuesIn(kIdiomas),
                         [](const auto& info) { return std::string(info.param.archivo); });

} // namespace
} // namespace corvane
