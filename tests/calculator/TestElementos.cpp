#include "PruebaCalculo.h"
#include "calculator/modElementos.h"

namespace corvane {
namespace {

struct CasoFormula {
    const char* nombre;
    const char* entrada;
    const char* normalizada;
};

const CasoFormula kFormulas[] = {
    {"vacia", "", ""},
    {"agua", "H2O", "H2O"},
    {"agua_minusculas", "h2o", "H2O"},
    {"agua_mezclada", "H2o", "H2O"},
    {"mercurio", "HG", "Hg"},
    {"mercurio_minusculas", "hg", "Hg"},
    {"cobalto", "co", "Co"},
    {"monoxido", "CO", "CO"},
    {"cal_viva", "cao", "CaO"},
    {"sal_sin_mayusculas", "nacl", "NaCl"},
    {"tres_letras", "Uub", "Uub"},
    {"glucosa", "C6H12O6", "C6H12O6"},
    {"letras_sin_simbolo", "Xq", "Imposible"},
    {"foo_por_la_segunda_particion", "foo", "FOO"},
    {"qq", "qq", "Imposible"},
    {"guion_bajo", "h_2", "Imposible"},
    {"una_letra_tras_otra", "coh", "COH"},
    {"vuelta_atras", "clo", "ClO"},
};

class NormalizarFormulaPrueba : public testing::TestWithParam<CasoFormula> {};

TEST_P(NormalizarFormulaPrueba, SeparaEnSimbolos) {
    prueba::ProgramaTemporal programa;
    EXPECT_EQ(NormalizarFormula(QString::fromLatin1(GetParam().entrada)),
              QString::fromLatin1(GetParam().normalizada));
}

INSTANTIATE_TEST_SUITE_P(Formulas, NormalizarFormulaPrueba, testing::ValuesIn(kFormulas),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(BuscarSimbolo, NormalizaElTextoHayaONoElemento) {
    prueba::ProgramaTemporal programa;
    QString t = QStringLiteral("cL35");
    EXPECT_EQ(BuscarSimbolo(t), 17);
    EXPECT_EQ(t, "Cl35");
    t = QStringLiteral("xQ2");
    EXPECT_EQ(BuscarSimbolo(t), 0);
    EXPECT_EQ(t, "Xq2") << "rewritten even when no element has the symbol";
    t = QStringLiteral("h2o");
    EXPECT_EQ(BuscarSimbolo(t), 0);
    EXPECT_EQ(t, "h2o") << "a count followed by letters leaves the text alone";
}

class MasaMolarPrueba : public testing::TestWithParam<const char*> {};

TEST_P(MasaMolarPrueba, PesosPorCuentaUnidosConMas) {
    prueba::ProgramaTemporal programa{QString::fromLatin1(GetParam())};
    const QString s = SeparadorDecimal;
    EXPECT_EQ(ExpresionMasaMolar("H2O"), "1" + s + "0079*2+15" + s + "999");
    EXPECT_EQ(ExpresionMasaMolar("C6H12O6"), "12" + s + "011*6+1" + s + "0079*12+15" + s + "999*6");
    EXPECT_EQ(ExpresionMasaMolar("H0"), "1" + s + "0079*0");
    EXPECT_EQ(ExpresionMasaMolar("Xq"), kImposible);
}

INSTANTIATE_TEST_SUITE_P(Separadores, MasaMolarPrueba, testing::ValuesIn(prueba::kSeparadores),
                         prueba::NombreSeparador);

// Every "co" splits two ways, so without remembering the suffixes that cannot be split, a name that fails
// only at its last letter would take 2^40 tries.
TEST(NormalizarFormula, VueltaAtrasSinExplosion) {
    prueba::ProgramaTemporal programa;
    const QString co = QStringLiteral("co").repeated(40);
    EXPECT_EQ(NormalizarFormula(co + QStringLiteral("q")), kImposible);
    EXPECT_EQ(NormalizarFormula(co + QStringLiteral("n")),
              QStringLiteral("CO").repeated(40) + QStringLiteral("N"));
}

TEST(NormalizarFormula, UnNombreDeUnMillonDeLetras) {
    prueba::ProgramaTemporal programa;
    const QString nombre = QString(1000000, QLatin1Char('h'));
    const QString formula = NormalizarFormula(nombre);
    ASSERT_EQ(formula.size(), nombre.size());
    EXPECT_EQ(formula.count(QLatin1Char('H')), 1000000);
    EXPECT_EQ(NormalizarFormula(nombre + QStringLiteral("q")), kImposible);
}

} // namespace
} // namespace corvane
