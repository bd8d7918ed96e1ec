/*
 * Tests chemical-equation balancing from text to verdict. LeerEcuacion parses a line, and
 * Equilibrar finds coefficients and classifies the outcome. TextoReaccion writes the reaction
 * back, and MensajeEquilibrio explains the outcome in the loaded language. Cuadra recounts every
 * element and the charge through Recuentos, so it checks any coefficient vector apart from the
 * balancer's own verdict. Fixed tables cover balanced results and each failure kind. Two generated
 * tests build random mixtures of known reactions and the largest admitted line.
 */
#include "PruebaCalculo.h"
#include "calculator/modTextosEcuacion.h"
#include "languages/modTraduccionesInternas.h"

#include <algorithm>
#include <map>
#include <random>

namespace corvane {
namespace {

using R = ResultadoEquilibrio;

struct Resultado {
    Ecuacion ecuacion;
    Equilibrio equilibrio;
};

// A parse failure fails the current test, showing the line and the parser's message.
Resultado Ajustar(const QString& texto) {
    const Lectura<Ecuacion> l = LeerEcuacion(texto);
    EXPECT_TRUE(l.Bien()) << texto.toStdString() << ": " << MensajeLectura(l.error).toStdString();
    return {l.valor, Equilibrar(l.valor)};
}

// True when every entry from Recuentos has equal left and right totals for these coefficients.
bool Cuadra(const Ecuacion& ecuacion, const std::vector<Racional>& coeficientes) {
    for (const Recuento& r : Recuentos(ecuacion, coeficientes))
        if (r.izquierda != r.derecha) return false;
    return true;
}

struct CasoAjuste {
    const char* entrada;
    const char* ajustada;
};

// Outputs also show the rewriting: =, → and => become ->, lower-case formulas are recapitalised,
// and coefficients of 1 are left unwritten.
const CasoAjuste kAjustes[] = {
    {"KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2", "2 KMnO4 + 16 HCl -> 2 KCl + 2 MnCl2 + 8 H2O + 5 Cl2"},
    {"Cu + HNO3 -> Cu(NO3)2 + NO + H2O", "3 Cu + 8 HNO3 -> 3 Cu(NO3)2 + 2 NO + 4 H2O"},
    {"K4Fe(CN)6 + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O",
     "10 K4Fe(CN)6 + 122 KMnO4 + 299 H2SO4 -> 162 KHSO4 + 5 Fe2(SO4)3 + 122 MnSO4 + 60 HNO3 + 60 CO2 + 188 "
     "H2O"},
    {"MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O", "MnO4^- + 5 Fe^2+ + 8 H^+ -> Mn^2+ + 5 Fe^3+ + 4 H2O"},
    {"CuSO4·5H2O -> CuSO4 + H2O", "CuSO4·5H2O -> CuSO4 + 5 H2O"},
    {"Cr2O7^2- + H^+ + e- -> Cr^3+ + H2O", "Cr2O7^2- + 14 H^+ + 6 e- -> 2 Cr^3+ + 7 H2O"},
    {"Zn + Cu^2+ = Zn^2+ + Cu", "Zn + Cu^2+ -> Zn^2+ + Cu"},
    {"h2o(l) → h2(g) + o2(g)", "2 H2O(l) -> 2 H2(g) + O2(g)"},
    {"[Cu(NH3)4]SO4 => CuSO4 + NH3", "[Cu(NH3)4]SO4 -> CuSO4 + 4 NH3"},
    {"(NH4)2Cr2O7 -> Cr2O3 + N2 + H2O", "(NH4)2Cr2O7 -> Cr2O3 + N2 + 4 H2O"},
    // Past 64 bits: 99999999999 · 99999999998 molecules of water.
    {"H99999999999 + O99999999998 -> H2O",
     "199999999996 H99999999999 + 99999999999 O99999999998 -> 9999999999700000000002 H2O"},
    // Coefficients written are kept when, with 1 where none is, they do not balance; the others follow, as
    // fractions where they must; writing two picks one of many solutions.
    {"2 H2 + O2 -> H2O", "2 H2 + O2 -> 2 H2O"},
    {"H2 + O2 -> 1 H2O", "H2 + 1/2 O2 -> H2O"},
    {"C + O2 -> 2 CO + 1 CO2", "3 C + 2 O2 -> 2 CO + CO2"},
};

// In the largest case H is 199999999996 × 99999999999 on the left and 2 × 9999999999700000000002
// on the right, both 19999999999400000000004, beyond 64 bits.
TEST(Equilibrio, AjustaConLosMenoresEnteros) {
    prueba::ProgramaTemporal programa;
    for (const CasoAjuste& caso : kAjustes) {
        SCOPED_TRACE(caso.entrada);
        const Resultado r = Ajustar(QString::fromUtf8(caso.entrada));
        ASSERT_EQ(r.equilibrio.resultado, R::Equilibrada)
            << MensajeEquilibrio(r.ecuacion, r.equilibrio).toStdString();
        EXPECT_EQ(TextoReaccion(r.ecuacion, r.equilibrio.coeficientes), QString::fromUtf8(caso.ajustada));
        EXPECT_TRUE(Cuadra(r.ecuacion, r.equilibrio.coeficientes));
    }
}

struct CasoFallo {
    const char* entrada;
    ResultadoEquilibrio resultado;
    const char* mensaje;
};

// Desequilibrada counts take 1 for an unwritten coefficient: in H2 + 3 O2 -> 2 H2O, H is 1×2 = 2
// against 2×2 = 4 and O is 3×2 = 6 against 2×1 = 2; 2 H2 + CO -> H2O is still Imposible, since its
// C cannot balance.
const CasoFallo kFallos[] = {
    {"H2 + CO -> H2O", R::Imposible, "Cannot be balanced: C does not balance"},
    // Ions without their electrons: the charge is to blame, not the iron.
    {"Fe^3+ -> Fe^2+", R::Imposible, "Cannot be balanced: the charge does not balance"},
    // Written coefficients that no solution keeps are shown as written, 1 where none is.
    {"H2 + 3 O2 -> 2 H2O", R::Desequilibrada, "Not balanced as written: H 2 ≠ 4, O 6 ≠ 2"},
    {"2 H2 + CO -> H2O", R::Imposible, "Cannot be balanced: C does not balance"},
    {"H2 + O2 + N2 -> H2O", R::NoParticipa, "N2 takes no part (its coefficient is 0)"},
    {"H2 + H2O -> O2", R::LadoContrario, "H2 stands on the wrong side of the arrow"},
    {"2 H2 + O2 -> 3 H2O", R::Desequilibrada, "Not balanced as written: H 4 ≠ 6, O 2 ≠ 3"},
    {"C + O2 -> CO + CO2", R::Varias,
     "More than one independent solution: 2 C + O2 -> 2 CO; C + O2 -> CO2. With every coefficient positive "
     "and "
     "the least sum: 3 C + 2 O2 -> 2 CO + CO2 (write a coefficient to choose)"},
    {"H2 + O2 + Ar -> H2O + H2O2", R::Varias,
     "More than one independent solution: 2 H2 + O2 -> 2 H2O; H2 + O2 -> H2O2. None has every coefficient "
     "positive: Ar takes no part"},
};

TEST(Equilibrio, DiceQueNoHayUnaSolaRespuesta) {
    prueba::ProgramaTemporal programa;
    // Messages follow the loaded language, so English texts are loaded for the table and Spanish
    // for the last check.
    CargarTextosIngles();
    for (const CasoFallo& caso : kFallos) {
        SCOPED_TRACE(caso.entrada);
        const Resultado r = Ajustar(QString::fromUtf8(caso.entrada));
        EXPECT_EQ(r.equilibrio.resultado, caso.resultado);
        EXPECT_EQ(MensajeEquilibrio(r.ecuacion, r.equilibrio), QString::fromUtf8(caso.mensaje));
    }
    CargarTextosEspanol();
    const Resultado r = Ajustar("H2 + CO -> H2O");
    EXPECT_EQ(MensajeEquilibrio(r.ecuacion, r.equilibrio), "No se puede ajustar: C no cuadra");
}

TEST(Equilibrio, CompruebaLosCoeficientesEscritos) {
    prueba::ProgramaTemporal programa;
    Resultado r = Ajustar("2 H2 + O2 -> 2 H2O");
    // Written coefficients that already balance give Confirmada, not Equilibrada.
    EXPECT_EQ(r.equilibrio.resultado, R::Confirmada) << "1 stands where no coefficient is written";
    EXPECT_EQ(TextoReaccion(r.ecuacion, r.equilibrio.coeficientes), "2 H2 + O2 -> 2 H2O");
    r = Ajustar("2 Fe^3+ + 2 e- -> 2 Fe");
    ASSERT_EQ(r.equilibrio.resultado, R::Desequilibrada);
    ASSERT_EQ(r.equilibrio.recuentos.size(), 2u);
    // The charge totals 2×(+3) + 2×(−1) = 4 on the left and 0 on the right.
    EXPECT_EQ(r.equilibrio.recuentos[1].numero, 0) << "the charge comes last";
    EXPECT_EQ(r.equilibrio.recuentos[1].izquierda, 4);
    EXPECT_EQ(r.equilibrio.recuentos[1].derecha, 0);
    // One written coefficient of a wrong half-reaction is kept: the others come out as fractions.
    r = Ajustar("Fe^3+ + 2 e- -> Fe");
    // With 2 e- fixed, a charge of 3a − 2 = 0 gives a = 2/3 for Fe^3+, and Fe then needs 2/3 on
    // the right.
    EXPECT_EQ(TextoReaccion(r.ecuacion, r.equilibrio.coeficientes), "2/3 Fe^3+ + 2 e- -> 2/3 Fe");
}

// What a reaction chooser needs: the independent reactions balance, and the solution offered is positive.
TEST(Equilibrio, LasReaccionesIndependientesCuadran) {
    prueba::ProgramaTemporal programa;
    // Six species over three elements leave three independent reactions, the count checked below.
    const Resultado r = Ajustar("NH3 + O2 -> NO + NO2 + N2O + H2O");
    ASSERT_EQ(r.equilibrio.resultado, R::Varias);
    EXPECT_EQ(r.equilibrio.reacciones.size(), 3u);
    for (const auto& reaccion : r.equilibrio.reacciones) {
        std::vector<Racional> c(reaccion.begin(), reaccion.end());
        EXPECT_TRUE(Cuadra(r.ecuacion, c)) << TextoReaccion(r.ecuacion, c).toStdString();
    }
    ASSERT_FALSE(r.equilibrio.coeficientes.empty());
    // The offered solution must be marked as the minimal proposal, balance, and be positive in
    // every coefficient.
    EXPECT_TRUE(r.equilibrio.propuestaMinima);
    EXPECT_TRUE(Cuadra(r.ecuacion, r.equilibrio.coeficientes));
    for (const Racional& c : r.equilibrio.coeficientes)
        EXPECT_GT(c, 0);
}

// Known balanced reactions, mixed with random multiples (a species on both sides nets out): whatever the
// mixture, the answer balances every element and the charge, and never claims there is no solution.
TEST(Equilibrio, PropiedadMezclasDeReaccionesConocidas) {
    prueba::ProgramaTemporal programa;
    const char* const conocidas[] = {
        "2 H2 + O2 -> 2 H2O",
        "CH4 + 2 O2 -> CO2 + 2 H2O",
        "C3H8 + 5 O2 -> 3 CO2 + 4 H2O",
        "N2 + 3 H2 -> 2 NH3",
        "2 Na + Cl2 -> 2 NaCl",
        "CaCO3 -> CaO + CO2",
        "Fe2O3 + 3 CO -> 2 Fe + 3 CO2",
        "2 KClO3 -> 2 KCl + 3 O2",
        "Zn + Cu^2+ -> Zn^2+ + Cu",
        "MnO4^- + 5 Fe^2+ + 8 H^+ -> Mn^2+ + 5 Fe^3+ + 4 H2O",
        "Cr2O7^2- + 14 H^+ + 6 e- -> 2 Cr^3+ + 7 H2O",
        "CuSO4·5H2O -> CuSO4 + 5 H2O",
        "3 Cu + 8 HNO3 -> 3 Cu(NO3)2 + 2 NO + 4 H2O",
        "2 Al + 6 HCl -> 2 AlCl3 + 3 H2",
        "C6H12O6 + 6 O2 -> 6 CO2 + 6 H2O",
        "(NH4)2Cr2O7 -> Cr2O3 + N2 + 4 H2O",
        "Ca(OH)2 + 2 HCl -> CaCl2 + 2 H2O",
        "[Cu(NH3)4]SO4 -> CuSO4 + 4 NH3",
    };
    std::vector<Resultado> reacciones;
    for (const char* texto : conocidas) {
        reacciones.push_back(Ajustar(QString::fromUtf8(texto)));
        ASSERT_TRUE(reacciones.back().equilibrio.Bien()) << texto;
    }
    // The fixed seed keeps all 1000 mixtures the same on every run.
    std::mt19937 azar(23);
    int unicas = 0, varias = 0;
    for (int n = 0; n < 1000; ++n) {
        // Net coefficient of each formula, reactants positive; the formula as written for each.
        std::map<QString, Entero> neto;
        std::map<QString, QString> formula;
        // Each mixture sums one to three known reactions, picked with repetition and each scaled
        // by 1 to 4.
        const int cuantas = 1 + static_cast<int>(azar() % 3);
        for (int k = 0; k < cuantas; ++k) {
            const Resultado& r = reacciones[azar() % reacciones.size()];
            const int veces = 1 + static_cast<int>(azar() % 4);
            for (size_t j = 0; j < r.ecuacion.especies.size(); ++j) {
                const Especie& e = r.ecuacion.especies[j];
                // The numerator serves as the whole coefficient, and products count negative; 2 H2
                // + O2 -> 2 H2O plus 2 KClO3 -> 2 KCl + 3 O2 leaves O2 at 1 − 3 = −2, a product.
                const Entero c = boost::multiprecision::numerator(r.equilibrio.coeficientes[j]) * veces;
                neto[e.clave] += e.producto ? Entero(-c) : c;
                formula[e.clave] = e.formula;
            }
        }
        QStringList lados[2];
        std::vector<std::pair<QString, Entero>> esperado;
        // Species netting to zero are dropped and the rest shuffled, so the order of the line
        // varies.
        for (const auto& [clave, c] : neto)
            if (c != 0) esperado.emplace_back(clave, c);
        std::shuffle(esperado.begin(), esperado.end(), azar);
        for (const auto& [clave, c] : esperado)
            lados[c > 0 ? 0 : 1] << formula[clave];
        // A mixture that cancels to one side only is no reaction and is skipped.
        if (lados[0].isEmpty() || lados[1].isEmpty()) continue;
        const QString texto = lados[0].join(" + ") + " -> " + lados[1].join(" + ");
        SCOPED_TRACE(texto.toStdString());

        const Resultado r = Ajustar(texto);
        const Equilibrio& eq = r.equilibrio;
        // The net totals themselves are a positive solution, so only a unique or a multiple answer
        // is accepted.
        ASSERT_TRUE(eq.resultado == R::Equilibrada || eq.resultado == R::Varias)
            << MensajeEquilibrio(r.ecuacion, eq).toStdString();
        ASSERT_EQ(eq.coeficientes.size(), r.ecuacion.especies.size());
        EXPECT_TRUE(Cuadra(r.ecuacion, eq.coeficientes));
        for (const Racional& c : eq.coeficientes)
            EXPECT_GT(c, 0);
        for (const auto& reaccion : eq.reacciones)
            EXPECT_TRUE(Cuadra(r.ecuacion, std::vector<Racional>(reaccion.begin(), reaccion.end())));
        (eq.resultado == R::Equilibrada ? unicas : varias)++;
    }
    // Both outcomes must each occur more than 100 times.
    EXPECT_GT(unicas, 100);
    EXPECT_GT(varias, 100);
}

// The most a line within the limits can ask: it ends, balanced or refused, rather than hang.
TEST(Equilibrio, LaMayorEcuacionAdmitidaTermina) {
    prueba::ProgramaTemporal programa;
    std::mt19937 azar(7);
    // Every species carries all twelve symbols with counts from 10 to 99, fixed by the seed.
    const char* const simbolos[] = {"H", "C", "N", "O", "S", "P", "Cl", "Fe", "Cu", "K", "Na", "Mn"};
    QStringList especies;
    for (int j = 0; j < kEspeciesMaximas; ++j) {
        QString e;
        for (const char* s : simbolos)
            e += QString::fromLatin1(s) + QString::number(10 + azar() % 90);
        especies << e;
    }
    // The first 50 species go left and the rest right, and the line must fit within
    // kLargoMaximoEcuacion.
    const QString texto = especies.mid(0, 50).join('+') + "->" + especies.mid(50).join('+');
    ASSERT_LE(texto.size(), kLargoMaximoEcuacion);
    const Resultado r = Ajustar(texto);
    EXPECT_NE(r.equilibrio.resultado, R::Equilibrada) << "random counts have no single solution";
}

} // namespace
} // namespace corvane
