/*
 * Tests the chemical-formula helpers. NormalizarFormula turns text typed in any case into
 * capitalised symbols, or kImposible when the text splits into no symbols. BuscarSimbolo reads and
 * rewrites a leading symbol, and ExpresionMasaMolar builds a weight expression. Most tests use the
 * classic element table. A ConTablaActual object switches to the current table for its scope, and
 * the last tests compare how the same text reads, and how clsAnalizador shows and evaluates it,
 * under each table.
 */
#include "PruebaCalculo.h"
#include "calculator/clsAnalizador.h"
#include "calculator/modElementos.h"
#include "support/TablaActualPrueba.h"

namespace corvane {
namespace {

struct CasoFormula {
    const char* nombre;
    const char* entrada;
    const char* normalizada;
};

// Capitals act as a hint: all-capital CO stays two symbols while co becomes Co, and HG becomes Hg;
// underscores, unknown pairs and empty text are covered too.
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

// Returns nonzero for a known leading symbol and 0 otherwise, and puts the leading letters in
// symbol case even when no element matches; h2o stays as typed because letters follow the count.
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

// Each term is a weight times its count; the count is dropped when it is 1 (O in H2O) but kept
// when it is 0 (H0), and weights use the separator under test.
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
    // Fails only at the final q, so every split of the prefix must be ruled out; with n it
    // succeeds, choosing CO rather than Co each time.
    EXPECT_EQ(NormalizarFormula(co + QStringLiteral("q")), kImposible);
    EXPECT_EQ(NormalizarFormula(co + QStringLiteral("n")),
              QStringLiteral("CO").repeated(40) + QStringLiteral("N"));
}

TEST(NormalizarFormula, UnNombreDeUnMillonDeLetras) {
    prueba::ProgramaTemporal programa;
    // Each h must become H, and one trailing q must make the whole name fail.
    const QString nombre = QString(1000000, QLatin1Char('h'));
    const QString formula = NormalizarFormula(nombre);
    ASSERT_EQ(formula.size(), nombre.size());
    EXPECT_EQ(formula.count(QLatin1Char('H')), 1000000);
    EXPECT_EQ(NormalizarFormula(nombre + QStringLiteral("q")), kImposible);
}

// With the current table each symbol alone is its element at the conventional weight, written back as it
// was typed.
TEST(TablaActual, CadaSimboloSoloDaSuPesoConvencional) {
    // ConTablaActual is created after the environment inside each pass, so each separator runs
    // with the current table.
    for (const char* separador : prueba::kSeparadores) {
        prueba::EntornoCalculo entorno(separador);
        prueba::ConTablaActual actual;
        clsAnalizador analizador(entorno.almacen);
        for (const prueba::FilaReferencia& f : prueba::FilasReferencia()) {
            SCOPED_TRACE(f.simbolo.toStdString() + " " + separador);
            const double valor = analizador.ParseExpression(f.simbolo);
            EXPECT_EQ(analizador.errNumber, 0);
            EXPECT_EQ(analizador.strVisualizacionFinal, f.simbolo);
            EXPECT_DOUBLE_EQ(valor, f.pesoConvencional.toDouble());
        }
    }
}

// What a name reads as with each table. The symbols the current table brought read only as written with
// their own capitals, so that text typed before keeps its meaning; the classic symbols it replaced still
// read, shown as today's.
struct CasoTablas {
    // entrada is typed text; actual and clasica are what NormalizarFormula must return under the
    // current and the classic table.
    const char* entrada;
    const char* actual;
    const char* clasica;
};

// Lw and lw become Lr only with the current table, while lowercase lr and ts stay kImposible
// there; Nh3 is Nh3 with the current table but NH3 with the classic one.
const CasoTablas kCasosTablas[] = {
    {"NH3", "NH3", "NH3"},     {"nh3", "NH3", "NH3"},
    {"Nh3", "Nh3", "NH3"},     {"CN", "CN", "CN"},
    {"cn", "CN", "CN"},        {"Cn", "Cn", "CN"},
    {"co", "Co", "Co"},        {"NaCn", "NaCn", "NaCN"},
    {"Lr", "Lr", "Imposible"}, {"lr", "Imposible", "Imposible"},
    {"Lw", "Lr", "Lw"},        {"lw", "Lr", "Lw"},
    {"uub", "Cn", "Uub"},      {"Uuh2O", "Lv2O", "Uuh2O"},
    {"uuq", "Fl", "Uuq"},      {"Fl", "Fl", "Imposible"},
    {"Mc", "Mc", "Imposible"}, {"Lv", "Lv", "Imposible"},
    {"Ts", "Ts", "Imposible"}, {"ts", "Imposible", "Imposible"},
    {"Og", "Og", "Imposible"}, {"OG", "Imposible", "Imposible"},
};

TEST(TablaActual, LasMayusculasDecidenLosSimbolosNuevos) {
    prueba::ProgramaTemporal programa;
    for (const CasoTablas& caso : kCasosTablas)
        EXPECT_EQ(NormalizarFormula(QString::fromLatin1(caso.entrada)), QString::fromLatin1(caso.clasica))
            << caso.entrada;
    {
        prueba::ConTablaActual actual;
        for (const CasoTablas& caso : kCasosTablas)
            EXPECT_EQ(NormalizarFormula(QString::fromLatin1(caso.entrada)), QString::fromLatin1(caso.actual))
                << caso.entrada;
        // A classic three-letter symbol still reads under the current table; lowercase nh is
        // recapitalised but returns 0, since new symbols count only as typed.
        QString t = QStringLiteral("uub2");
        EXPECT_EQ(BuscarSimbolo(t), 112);
        EXPECT_EQ(t, "Cn2");
        t = QStringLiteral("nh");
        EXPECT_EQ(BuscarSimbolo(t), 0);
        EXPECT_EQ(t, "Nh") << "rewritten, as a symbol no element has";
        EXPECT_EQ(NumeroDeSimbolo(u"Uuh"), 116);
    }
    // Once the scope ends the classic table is back: Lv is unknown and Nh3 reads as NH3.
    EXPECT_EQ(NumeroDeSimbolo(u"Lv"), 0) << "back with the classic table";
    EXPECT_EQ(NormalizarFormula("Nh3"), "NH3");
}

// A line shows today's symbols where it named the classic ones, with the text around kept in place.
TEST(TablaActual, LaLineaMuestraLosSimbolosDeHoy) {
    prueba::EntornoCalculo entorno;
    prueba::ConTablaActual actual;
    clsAnalizador analizador(entorno.almacen);
    // Values are sums of the weights in each line; uub(OH)2+lw gives 285 + 2 × 17.007 + 266 =
    // 585.014, checked within 1e-9.
    const struct {
        const char* linea;
        const char* visual;
        double valor;
    } casos[] = {
        {"NH3", "NH3", 17.031},
        {"Nh3", "Nh3", 3 * 286},
        {"2*uub+1", "2*Cn+1", 2 * 285 + 1},
        {"uub(OH)2+lw", "Cn(OH)2+Lr", 285 + 2 * 17.007 + 266},
        {"Uuh2O/2", "Lv2O/2", (2 * 293 + 15.999) / 2},
    };
    for (const auto& caso : casos) {
        const double valor = analizador.ParseExpression(QString::fromLatin1(caso.linea));
        EXPECT_EQ(analizador.errNumber, 0) << caso.linea;
        EXPECT_EQ(analizador.strVisualizacionFinal, caso.visual);
        EXPECT_NEAR(valor, caso.valor, 1e-9) << caso.linea;
    }
}

} // namespace
} // namespace corvane
