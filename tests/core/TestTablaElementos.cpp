/*
 * Loads the element table under each decimal separator and checks which fields carry that
 * separator and which keep their stored text. It also checks how AsignarPropiedad matches property
 * keys, how ComaADecimal rewrites commas, and when CargarElementos runs its callback.
 */
#include "core/TablaElementos.h"
#include "core/modValores.h"
#include "support/Soporte.h"

namespace corvane {
namespace {

class TablaPrueba : public testing::TestWithParam<const char*> {};

TEST_P(TablaPrueba, CargaConElSeparadorDelUsuario) {
    prueba::ProgramaTemporal programa{QString::fromLatin1(GetParam())};
    const QString sep = SeparadorDecimal;
    for (int n = 1; n <= NumeroElementos; ++n) {
        EXPECT_EQ(TablaElementos[n].Numero, n);
        EXPECT_TRUE(TablaElementos[n].Nombre.isEmpty()) << "names come only with a language";
    }
    // Hydrogen's weight follows the separator: "1.0079" under "." and "1,0079" under ",".
    EXPECT_EQ(TablaElementos[1].Peso, "1" + sep + "0079");
    EXPECT_EQ(TablaElementos[43].Peso, "99");
    // Valencia is not a decimal field, so its comma stays under either separator.
    EXPECT_EQ(TablaElementos[6].Valencia, "+-4,2") << "oxidation states keep their commas";
    EXPECT_EQ(TablaElementos[116].Grupo, "16") << "the two extra group tokens are never read";
    EXPECT_EQ(TablaElementos[104].Densidad, "--");
}

INSTANTIATE_TEST_SUITE_P(Separadores, TablaPrueba, testing::ValuesIn(prueba::kSeparadores),
                         prueba::NombreSeparador);

TEST(AsignarPropiedad, SoloLasClavesExactasGuardan) {
    prueba::ProgramaTemporal programa{QStringLiteral(".")};
    const Elemento antes = TablaElementos[5];
    // Neither the lowercase "numero" nor "Radio" matches a key, and "x" is not a number, so the
    // field read below is unchanged.
    AsignarPropiedad("77", "numero", 5);
    AsignarPropiedad("1,5", "Radio", 5);
    AsignarPropiedad("x", "Numero", 5); // not a number: the field stays
    EXPECT_EQ(TablaElementos[5].Numero, antes.Numero);

    AsignarPropiedad("1,5", "Densidad", 5);
    // Under the "." separator, the stored "1,5" becomes "1.5".
    EXPECT_EQ(TablaElementos[5].Densidad, "1.5") << "numeric fields take the user's separator";
    AsignarPropiedad("a,b", "Descubridor", 5);
    EXPECT_EQ(TablaElementos[5].Descubridor, "a,b");
}

TEST(ComaADecimal, CambiaCadaComaYRespetaLasMarcas) {
    prueba::ConSeparador punto{QStringLiteral(".")};
    EXPECT_EQ(ComaADecimal("1,0079"), "1.0079");
    // Every comma is replaced, not only the first one.
    EXPECT_EQ(ComaADecimal("1,2,3"), "1.2.3");
    EXPECT_EQ(ComaADecimal("--"), "--");
}

TEST(CargarElementos, PreparaLasCeldasAlFinal) {
    prueba::ProgramaTemporal programa;
    QString simboloVisto;
    // The callback runs only after the table is filled, so it can already see element 116's
    // symbol.
    CargarElementos([&] { simboloVisto = TablaElementos[116].Simbolo; });
    EXPECT_EQ(simboloVisto, "Uuh");
}

} // namespace
} // namespace corvane
