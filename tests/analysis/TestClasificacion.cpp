/*
 * Tests OrdenarPorPropiedad, which sorts the 116 elements by one sortable property into labelled
 * lines plus a unit label. The parameterized tests run under each decimal separator combined with
 * each built-in language. Separate plain tests check that out-of-range positions change nothing
 * and that the table of sortable properties has the expected text numbers.
 */
#include "analysis/modAvanzado.h"
#include "core/TablaElementos.h"
#include "core/modValores.h"
#include "languages/modTraduccionesInternas.h"
#include "support/Soporte.h"
#include "temperature/modTemperatura.h"

#include <tuple>

namespace corvane {
namespace {

// Runs under both separators and both built-in languages.
class Clasificar : public testing::TestWithParam<std::tuple<const char*, bool>> {
protected:
    // Built with the parameter's separator when the fixture is constructed, which happens before
    // SetUp loads the language texts.
    prueba::ProgramaTemporal programa{QString::fromLatin1(std::get<0>(GetParam()))};
    bool espanol = std::get<1>(GetParam());
    void SetUp() override { espanol ? CargarTextosEspanol() : CargarTextosIngles(); }

    QString Sep(const char* texto) const {
        // Expected numbers are written with a comma and rewritten to the separator in use, so
        // «0,071» becomes «0.071» under a point.
        return QString::fromUtf8(texto).replace(QLatin1Char(','), SeparadorDecimal);
    }
    QString Idioma(const char* es, const char* en) const { return QString::fromUtf8(espanol ? es : en); }
    static QList<qint16> Numeros(const QList<LineaClasificacion>& lineas) {
        QList<qint16> numeros;
        for (const auto& l : lineas)
            numeros << l.numero;
        return numeros;
    }
};

// Gives the four instances the names coma_es, coma_en, punto_es and punto_en.
std::string NombreCaso(const testing::TestParamInfo<std::tuple<const char*, bool>>& info) {
    return std::string(std::get<0>(info.param)) == "," ? (std::get<1>(info.param) ? "coma_es" : "coma_en")
                                                       : (std::get<1>(info.param) ? "punto_es" : "punto_en");
}

TEST_P(Clasificar, PrimerasYUltimasLineasYUnidad) {
    struct Caso {
        const char* nombre;
        int posicion;
        QString primera;
        QString ultima;
        QString unidad;
    };
    // Positions index PropiedadesClasificables rather than the text numbers. Lines whose value is
    // "--" sort after every number, and the last line by name differs because each language spells
    // the names its own way.
    const Caso casos[] = {
        {"numero", 0, Idioma("[1] Hidrógeno", "[1] Hydrogen"), Idioma("[116] Ununhexio", "[116] Ununhexium"),
         ""},
        {"nombre", 1, Idioma("[89] Actinio", "[89] Actinium"), Idioma("[70] Yterbio", "[40] Zirconium"), ""},
        {"simbolo", 2, Idioma("[Ac] Actinio", "[Ac] Actinium"), Idioma("[Zr] Circonio", "[Zr] Zirconium"),
         ""},
        {"grupo", 3, Idioma("[1] Hidrógeno", "[1] Hydrogen"), Idioma("[18] Criptón", "[18] Krypton"), ""},
        {"peso", 7, Sep("[1,0079] ") + Idioma("Hidrógeno", "Hydrogen"),
         Idioma("[292] Ununhexio", "[292] Ununhexium"), Idioma("En  uma", "In  u")},
        {"densidad", 8, Sep("[0,071] ") + Idioma("Hidrógeno", "Hydrogen"),
         Idioma("[--] Ununhexio", "[--] Ununhexium"), Idioma("En  g/cm^3", "In  g/cm^3")},
        {"ebullicion", 9, Sep("[-268,9] ") + Idioma("Helio", "Helium"),
         Idioma("[--] Ununhexio", "[--] Ununhexium"), Idioma("En  ºC", "In  ºC")},
        {"caracter", 12, Idioma("[Gas noble] Helio", "[Metallic] Lithium"),
         Idioma("[Semimetálico] Boro", "[Semimetallic] Boron"), ""},
        {"electronegatividad", 14, Sep("[0,8] ") + Idioma("Potasio", "Potassium"),
         Idioma("[--] Ununhexio", "[--] Ununhexium"), Idioma("En  Escala de Pauling", "In  Pauling scale")},
        {"radio ionico", 17, Sep("[0,13] ") + Idioma("Nitrógeno", "Nitrogen"),
         Idioma("[--] Ununhexio", "[--] Ununhexium"), Idioma("En  Å", "In  Å")},
        {"potencial", 18, Sep("[3,89] ") + Idioma("Cesio", "Cesium"),
         Idioma("[--] Ununhexio", "[--] Ununhexium"), Idioma("En  V", "In  V")},
    };
    for (const Caso& c : casos) {
        const auto r = OrdenarPorPropiedad(c.posicion);
        ASSERT_TRUE(r) << c.nombre;
        ASSERT_EQ(r->lineas.size(), 116) << c.nombre;
        EXPECT_EQ(r->lineas.front().texto, c.primera) << c.nombre;
        EXPECT_EQ(r->lineas.back().texto, c.ultima) << c.nombre;
        EXPECT_EQ(r->unidad, c.unidad) << c.nombre;
    }
}

// The orders users see, set by the selection sort's strict comparison and sentinels.
TEST_P(Clasificar, OrdenesDeLaOrdenacionPorSeleccion) {
    const QList<qint16> grupo = Numeros(OrdenarPorPropiedad(3)->lineas);
    // Only the members of group 15 are kept, in the order the sort left them, so the whole group's
    // order can be checked against a fixed list.
    QList<qint16> grupo15;
    for (qint16 n : grupo)
        if (TablaElementos[n].Grupo == "15") grupo15 << n;
    EXPECT_EQ(grupo15, (QList<qint16>{15, 83, 33, 51, 7, 115})) << "not stable among equal values";

    const QList<qint16> densidad = Numeros(OrdenarPorPropiedad(8)->lineas);
    // The 23 elements without a density (85, 87 and 96 to 116) must come last in number order, and
    // hydrogen first.
    QList<qint16> sinDensidad{85, 87};
    for (qint16 n = 96; n <= 116; ++n)
        sinDensidad << n;
    EXPECT_EQ(densidad.mid(116 - 23), sinDensidad);
    EXPECT_EQ(densidad.first(), 1);

    const auto electronegatividad = OrdenarPorPropiedad(14)->lineas;
    EXPECT_EQ(Numeros(electronegatividad).mid(0, 4), (QList<qint16>{19, 37, 55, 87}));
    // Every line from index 87 (116 − 29) onward starts with "[--]", and no earlier line does.
    for (int i = 0; i < 116; ++i)
        EXPECT_EQ(electronegatividad[i].texto.startsWith("[--]"), i >= 116 - 29) << i;

    const QList<qint16> caracter = Numeros(OrdenarPorPropiedad(12)->lineas);
    // Only the Spanish order is pinned here; in English "Metallic" sorts before the noble gases.
    if (espanol) {
        EXPECT_EQ(caracter.mid(0, 6), (QList<qint16>{2, 10, 18, 36, 54, 86}));
    }

    const auto valencia = OrdenarPorPropiedad(13)->lineas;
    EXPECT_TRUE(valencia.front().texto.startsWith("[+-"));
    EXPECT_TRUE(valencia.back().texto.startsWith("[--]"));
    // Tracks the last "[+-" line and the first line whose character after the bracket is a digit;
    // every "+-" valence must come before any plain number.
    int primeraCifra = -1, ultimoMasMenos = -1;
    for (int i = 0; i < 116; ++i) {
        const QChar c = valencia[i].texto[1];
        if (valencia[i].texto.startsWith("[+-")) ultimoMasMenos = i;
        if (c.isDigit() && primeraCifra < 0) primeraCifra = i;
    }
    EXPECT_LT(ultimoMasMenos, primeraCifra);

    EXPECT_EQ(Numeros(OrdenarPorPropiedad(0)->lineas).first(), 1);
    EXPECT_EQ(Numeros(OrdenarPorPropiedad(0)->lineas).last(), 116);
}

// Words of the character in character-code order: Spanish "Gas noble" < "Metálico" < "No metálico" <
// "Semimetálico", English "Metallic" < "Noble gas" < "Nonmetallic" < "Semimetallic".
TEST_P(Clasificar, CaracterEnOrdenDeCodigo) {
    const auto lineas = OrdenarPorPropiedad(12)->lineas;
    QStringList palabras;
    // Takes the bracketed word of each line and records each run of equal words once, giving the
    // sequence of groups as sorted.
    for (const auto& l : lineas) {
        const QString palabra = l.texto.mid(1, l.texto.indexOf(']') - 1);
        if (palabras.isEmpty() || palabras.last() != palabra) palabras << palabra;
    }
    EXPECT_EQ(palabras, espanol ? QStringList({"Gas noble", "Metálico", "No metálico", "Semimetálico"})
                                : QStringList({"Metallic", "Noble gas", "Nonmetallic", "Semimetallic"}));
}

TEST_P(Clasificar, PorNombreMuestraNumerosYLosDejaEnLaClasificacion) {
    const auto lineas = OrdenarPorPropiedad(1)->lineas;
    EXPECT_EQ(lineas.front().numero, 89);
    // Sorting by name writes the first line's element number into Clasificacion[1].Valor.
    EXPECT_EQ(Clasificacion[1].Valor, "89");
    for (const auto& l : lineas)
        EXPECT_TRUE(l.texto.startsWith('[' + QString::number(l.numero) + "] "));
}

TEST_P(Clasificar, LaUnidadSigueALaTemperatura) {
    // CambiarUnidad converts the table in place, so the sort at position 10 shows whole kelvins
    // under a K unit, while a property without a unit keeps an empty one.
    CambiarUnidad(UnidadKelvin);
    const auto r = OrdenarPorPropiedad(10);
    EXPECT_EQ(r->unidad, Idioma("En  K", "In  K"));
    EXPECT_EQ(r->lineas.front().texto, Idioma("[3] Helio", "[3] Helium")) << "-269.7 ºC is 3.3 K";
    EXPECT_EQ(OrdenarPorPropiedad(3)->unidad, "");
}

INSTANTIATE_TEST_SUITE_P(SeparadoresEIdiomas, Clasificar,
                         testing::Combine(testing::ValuesIn(prueba::kSeparadores), testing::Bool()),
                         NombreCaso);

TEST(Clasificacion, PosicionFueraDeLaListaNoTocaNada) {
    prueba::ProgramaTemporal programa;
    // The entry is set beforehand so the test can tell whether a rejected position still overwrote
    // it.
    Clasificacion[1] = {7, "x"};
    EXPECT_FALSE(OrdenarPorPropiedad(-1));
    // 19 is one past the last of the 19 sortable positions.
    EXPECT_FALSE(OrdenarPorPropiedad(19));
    EXPECT_EQ(Clasificacion[1].Valor, "x");
}

TEST(Clasificacion, DiecinueveEntradasConSusNumerosDeTexto) {
    // The text numbers do not follow the positions in order: position 0 uses 4, positions 1 and 2
    // use 2 and 3, and 9 and 14 never appear.
    const qint16 esperados[] = {4, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22};
    ASSERT_EQ(PropiedadesClasificables.size(), std::size(esperados));
    for (size_t i = 0; i < std::size(esperados); ++i)
        EXPECT_EQ(PropiedadesClasificables[i].numeroTexto, esperados[i]) << i;
}

} // namespace
} // namespace corvane
