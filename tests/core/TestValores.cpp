#include "core/TablaElementos.h"
#include "core/modValores.h"
#include "support/Soporte.h"

namespace corvane {
namespace {

class ValoresPrueba : public testing::TestWithParam<const char*> {};

TEST_P(ValoresPrueba, IniciarValoresDejaElEstadoDeArranque) {
    prueba::ProgramaTemporal programa{QString::fromLatin1(GetParam())};
    EXPECT_EQ(SeparadorDecimal, QString::fromLatin1(GetParam()));
    EXPECT_EQ(UnidadActual, QString::fromUtf8(" ºC"));
    EXPECT_EQ(UnidadActual.size(), 3);
    EXPECT_EQ(SufijoPeso, " uma");
    EXPECT_EQ(SufijoDensidad, " g/cm^3");
    EXPECT_EQ(SufijoRadio, QString::fromUtf8(" Å"));
    EXPECT_EQ(SufijoPotencial, " V");
    EXPECT_EQ(SufijoElectronegatividad, "Escala Pauling");
    EXPECT_EQ(TemperaturaActual, "29");
    EXPECT_EQ(TemperaturaMinima, "-273");
    EXPECT_EQ(TemperaturaMaxima, "6000");
    EXPECT_EQ(IntervaloTemperatura, 6273);
    EXPECT_EQ(CarpetaPrograma, programa.Carpeta());
    EXPECT_EQ(CarpetaIdiomas, programa.Carpeta() + "Languages.Idiomas/");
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

    UnidadActual = UnidadKelvin;
    TablaElementos[1].Ebullicion = "20";
    EXPECT_EQ(TextoPropiedad(TablaElementos[1], Propiedad::Ebullicion), "20  K");
}

INSTANTIATE_TEST_SUITE_P(Separadores, ValoresPrueba, testing::ValuesIn(prueba::kSeparadores),
                         prueba::NombreSeparador);

} // namespace
} // namespace corvane
