/*
 * Checks the program's startup state under each separator: states of matter at 29 ºC, the
 * thermometer's Celsius scale and limits, and the height of the drawn bar. It also checks that
 * language and settings files are located in the program's folder. Finally it checks the display
 * rule that joins a stored value, the active separator and a unit suffix, including the Kelvin
 * unit, which is stored padded but shown with a single blank.
 */
#include "core/TablaElementos.h"
#include "core/modIni.h"
#include "core/modValores.h"
#include "languages/modIdiomas.h"
#include "support/Soporte.h"
#include "temperature/ReglasTermometro.h"
#include "temperature/modTemperatura.h"

#include <array>

namespace corvane {
namespace {

class ValoresPrueba : public testing::TestWithParam<const char*> {};

// The program comes up at 29 ºC on a thermometer from -273 to 6000 ºC: caesium (28,7) has just melted and
// gallium (29,8) not yet.
TEST_P(ValoresPrueba, ElProgramaArrancaA29GradosCelsius) {
    prueba::ProgramaTemporal programa{QString::fromLatin1(GetParam())};
    // Bromine (35), caesium (55) and mercury (80) are liquid at 29 ºC while gallium (31) is still
    // solid. Element 104 has no data to decide its state.
    const struct {
        int numero;
        EstadoMateria estado;
    } estados[] = {
        {1, EstadoMateria::Gas},        {26, EstadoMateria::Solido},  {31, EstadoMateria::Solido},
        {35, EstadoMateria::Liquido},   {55, EstadoMateria::Liquido}, {80, EstadoMateria::Liquido},
        {104, EstadoMateria::SinDatos},
    };
    for (const auto& e : estados)
        EXPECT_EQ(EstadoDe(TablaElementos[e.numero]), e.estado) << e.numero;

    const AspectoTermometro aspecto = AspectoDe(UnidadActual);
    EXPECT_EQ(aspecto.unidad, UnidadCelsius);
    EXPECT_EQ(aspecto.escala, (std::array<QString, 4>{"6000", "4000", "2000", "0"}));
    // Typed temperatures outside the scale are replaced by its limits: 7000 becomes 6000 and -300
    // becomes -273.
    EXPECT_EQ(AplicarTextoTemperatura("7000").reemplazo, "6000");
    EXPECT_EQ(AplicarTextoTemperatura("-300").reemplazo, "-273");
    // A typed 29 fills (29 + 273) / 6273 of the bore.
    EXPECT_NEAR(DibujarTermometro("29", 3135, 0).alto, 302.0 / 6273 * 3135, 1e-9);
}

// The program's files live in its own folder: a language file there is found, and settings go to its
// Opciones.ini.
TEST_P(ValoresPrueba, LosArchivosEstanEnLaCarpetaDelPrograma) {
    prueba::ProgramaTemporal programa{QString::fromLatin1(GetParam())};
    // The language file goes in the Languages.Idiomas subfolder. Exactly one language is expected,
    // named without its ".ini" extension.
    prueba::EscribirArchivo(programa.Carpeta() + "Languages.Idiomas/KXPrueba.ini", "[LANGUAGE]\n1=Prueba\n");
    const QList<ArchivoIdioma> idiomas = ListarIdiomas();
    ASSERT_EQ(idiomas.size(), 1);
    EXPECT_EQ(idiomas.front().nombre, "KXPrueba");

    // ArchivoOpciones is expected to resolve to Opciones.ini in the program's folder.
    ASSERT_TRUE(EscribirIni(ArchivoOpciones, "GENERAL", "Idioma", "KXPrueba.ini"));
    EXPECT_TRUE(prueba::LeerArchivo(programa.Carpeta() + "Opciones.ini").contains("Idioma=KXPrueba.ini"));
}

// Values show as stored, with the user's separator, followed by their suffix; "--" keeps the suffix.
TEST_P(ValoresPrueba, ReglaDeVisualizacion) {
    prueba::ProgramaTemporal programa{QString::fromLatin1(GetParam())};
    const QString sep = SeparadorDecimal;
    struct Caso {
        int numero;
        Propiedad propiedad;
        QString texto;
    };
    // Most suffixes follow a blank, but "Escala Pauling" is joined directly. Valencia, Estructura,
    // Simbolo and Numero are shown with no suffix.
    const Caso casos[] = {
        {1, Propiedad::Peso, "1" + sep + "0079 uma"},
        {1, Propiedad::Ebullicion, "-252" + sep + QString::fromUtf8("7 ºC")},
        {1, Propiedad::Densidad, "0" + sep + "071 g/cm^3"},
        {1, Propiedad::Atomico, QString::fromUtf8("-- Å")},
        {43, Propiedad::Peso, "99 uma"},
        {26, Propiedad::Electronegatividad, "1" + sep + "8Escala Pauling"},
        {26, Propiedad::PIonizacion, "7" + sep + "94 V"},
        {104, Propiedad::Densidad, "-- g/cm^3"},
        {104, Propiedad::Fusion, QString::fromUtf8("-- ºC")},
        {6, Propiedad::Valencia, "+-4,2"},
        {26, Propiedad::Estructura, "[Ar] 3d6 4s2"},
        {26, Propiedad::Simbolo, "Fe"},
        {26, Propiedad::Numero, "26"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoPropiedad(TablaElementos[c.numero], c.propiedad), c.texto) << c.numero;

    // Switching the unit shows the next line's expectation: the boiling point is displayed with
    // one blank before K.
    UnidadActual = UnidadKelvin;
    TablaElementos[1].Ebullicion = "20";
    EXPECT_EQ(TextoPropiedad(TablaElementos[1], Propiedad::Ebullicion), "20 K")
        << "one blank before K on screen";
    // The stored unit is three characters, two blanks then K, and the display trims the padding.
    EXPECT_EQ(UnidadActual, "  K") << "three characters where it is stored";
}

INSTANTIATE_TEST_SUITE_P(Separadores, ValoresPrueba, testing::ValuesIn(prueba::kSeparadores),
                         prueba::NombreSeparador);

} // namespace
} // namespace corvane
