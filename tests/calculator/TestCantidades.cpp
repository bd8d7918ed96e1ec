/*
 * Tests the chemistry routines on their own: reading amounts against a balanced equation,
 * computing the amounts that react and the amounts left over, the mass composition of a species,
 * and the empirical formula from an analysis. Ajustar reads and balances an equation and fails the
 * test if balancing does not succeed. Calcular reads each amount text against that equation and
 * passes the amounts, with the coefficients, to CalcularCantidades. Each test opens a
 * ProgramaTemporal first, and one of them sets a comma separator.
 */
#include "PruebaCalculo.h"
#include "calculator/modTextosEcuacion.h"
#include "languages/modTraduccionesInternas.h"

namespace corvane {
namespace {

using namespace prueba;

// Expected molar masses, built from constants in PruebaCalculo.h and compared against what the
// code computes.
constexpr double kPropano = 3 * kC + 8 * kH;
constexpr double kOxigeno = 2 * kO;

struct Ajustada {
    Ecuacion ecuacion;
    std::vector<Racional> coeficientes;
};

Ajustada Ajustar(const char* texto) {
    const Lectura<Ecuacion> l = LeerEcuacion(QString::fromUtf8(texto));
    const Equilibrio eq = Equilibrar(l.valor);
    EXPECT_TRUE(eq.Bien()) << texto;
    return {l.valor, eq.coeficientes};
}

Cantidades Calcular(const Ajustada& a, const QStringList& textos) {
    std::vector<Cantidad> dadas;
    for (const QString& t : textos) {
        const LecturaCantidad c = LeerCantidad(t, a.ecuacion);
        // A failed read reports MensajeCantidad's text but does not stop the loop.
        EXPECT_TRUE(c.Bien()) << t.toStdString() << ": " << MensajeCantidad(c.error).toStdString();
        dadas.push_back(c.cantidad);
    }
    return CalcularCantidades(a.ecuacion, a.coeficientes, dadas);
}

// C3H8 + 5 O2 -> 3 CO2 + 4 H2O
TEST(Cantidades, LoQueReaccionaYLoQueSobra) {
    ProgramaTemporal programa;
    const Ajustada propano = Ajustar("C3H8 + O2 -> CO2 + H2O(g)");
    // Traced with the balanced 1 : 5 : 3 : 4: n mol of propane needs 5n mol of oxygen and forms 3n
    // mol of CO2 and 4n mol of water.
    const double n = 10 / kPropano;

    Cantidades r = Calcular(propano, {"10 g C3H8"});
    ASSERT_TRUE(r.Bien());
    EXPECT_NEAR(r.filas[0].masaMolar, kPropano, 1e-9);
    EXPECT_NEAR(r.filas[1].gramos, 5 * n * kOxigeno, 1e-9);
    EXPECT_NEAR(r.filas[2].moles, 3 * n, 1e-12);
    EXPECT_NEAR(r.filas[3].moles, 4 * n, 1e-12);
    EXPECT_FALSE(r.filas[0].limitante) << "one reactant given runs out alone: nothing to compare";

    // 20 g of oxygen burn less than 10 g of propane: oxygen runs out, propane is left over.
    r = Calcular(propano, {"10 g C3H8", "20 g O2"});
    // m mol of oxygen allows an extent of m/5. Oxygen has no excess, and the propane left over is
    // 10 g less the m/5 mol burned.
    const double m = 20 / kOxigeno;
    EXPECT_TRUE(r.filas[1].limitante);
    EXPECT_FALSE(r.filas[0].limitante);
    EXPECT_DOUBLE_EQ(r.avance, m / 5);
    EXPECT_EQ(r.filas[1].excesoMoles, 0);
    EXPECT_NEAR(r.filas[0].excesoGramos, 10 - m / 5 * kPropano, 1e-9);

    // Products are what must form: enough for the larger of them.
    r = Calcular(propano, {"3 mol CO2", "2000 mmol H2O"});
    // 3 mol of CO2 needs an extent of 3/3 = 1, while 2 mol of water needs 2/4 = 0.5. The larger
    // extent, 1, is used, so 4 mol of water must form.
    EXPECT_DOUBLE_EQ(r.avance, 1);
    EXPECT_DOUBLE_EQ(r.filas[3].moles, 4);
}

// Each text is one amount of one species of 2 H2 + O2 -> 2 H2O. kg and mg are converted to grams
// and mmol to mol. The comma works as the decimal mark while "1.5e3" still reads. Formulas match
// in lower case or with their state suffix, and leading spaces are skipped.
TEST(Cantidades, UnidadesYFormulas) {
    ProgramaTemporal programa{","};
    const Ajustada agua = Ajustar("2 H2 + O2 -> 2 H2O(l)");
    const struct {
        const char* texto;
        int especie;
        double moles; // of that species
    } casos[] = {
        {"1 kg H2O", 2, 1000 / kAgua}, {"500 mg h2o", 2, 0.5 / kAgua}, {"2,5 mol H2", 0, 2.5},
        {"1.5e3 mmol O2", 1, 1.5},     {"  4 g H2O(l)", 2, 4 / kAgua},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        const Cantidades r = Calcular(agua, {QString::fromUtf8(caso.texto)});
        ASSERT_TRUE(r.Bien());
        EXPECT_NEAR(r.filas[caso.especie].moles, caso.moles, 1e-12);
    }
}

// Read errors carry a kind and a message whose character positions count from 1 across the whole
// text: "q" is character 4 of "10 q C3H8", and "X8" is character 8 even though it sits inside the
// species.
TEST(Cantidades, FallosNombranLaCantidad) {
    ProgramaTemporal programa;
    CargarTextosIngles();
    const Ajustada propano = Ajustar("C3H8 + O2 -> CO2 + H2O");
    const struct {
        const char* texto;
        FalloCantidad tipo;
        const char* mensaje;
    } lecturas[] = {
        {"-1 g C3H8", FalloCantidad::Numero, "Character 1: an amount begins with a number greater than 0"},
        {"10 q C3H8", FalloCantidad::Unidad,
         "Character 4: «q» is no unit: g, mg, kg, mol or mmol, and a space"},
        {"10 gC3H8", FalloCantidad::Unidad,
         "Character 4: «gC» is no unit: g, mg, kg, mol or mmol, and a space"},
        {"10 g CH4", FalloCantidad::Ausente, "Character 6: CH4 is not in the equation"},
        {"10 g C3X8", FalloCantidad::Formula, "Species 1, character 8: «X8» is no element's symbol"},
    };
    for (const auto& caso : lecturas) {
        SCOPED_TRACE(caso.texto);
        const ErrorCantidad e = LeerCantidad(QString::fromUtf8(caso.texto), propano.ecuacion).error;
        EXPECT_EQ(e.tipo, caso.tipo);
        EXPECT_EQ(MensajeCantidad(e), QString::fromUtf8(caso.mensaje));
    }
    // The calculation's own errors: an empty list gives kind Ninguna, the same species twice gives
    // Repetida, a reactant together with a product gives Mezcla, and a zero coefficient gives
    // SinEquilibrar.
    const Cantidad c3h8{0, 10, UnidadCantidad::Gramo}, co2{2, 1, UnidadCantidad::Mol};
    const struct {
        std::vector<Cantidad> dadas;
        std::vector<Racional> coeficientes;
        FalloCantidad tipo;
    } calculos[] = {
        {{}, propano.coeficientes, FalloCantidad::Ninguna},
        {{c3h8, c3h8}, propano.coeficientes, FalloCantidad::Repetida},
        {{c3h8, co2}, propano.coeficientes, FalloCantidad::Mezcla},
        {{c3h8}, {1, 0, 3, 4}, FalloCantidad::SinEquilibrar},
    };
    for (const auto& caso : calculos)
        EXPECT_EQ(CalcularCantidades(propano.ecuacion, caso.coeficientes, caso.dadas).error.tipo, caso.tipo);
}

// CuSO4·5H2O gives four parts, and the third part counts 4 + 5 = 9 oxygens. The percentages add up
// to 100, and the first part, copper, rounds to 25.45.
TEST(ComposicionMasica, PartesDeCadaElemento) {
    ProgramaTemporal programa;
    const Lectura<Especie> l = LeerEspecie(QStringLiteral("CuSO4·5H2O"));
    const std::vector<ParteComposicion> partes = Composicion(l.valor);
    ASSERT_EQ(partes.size(), 4u);
    const double total = MasaMolar(l.valor);
    EXPECT_NEAR(total, 63.546 + kS + 9 * kO + 10 * kH, 1e-9);
    double suma = 0;
    for (const ParteComposicion& p : partes)
        suma += p.porcentaje;
    EXPECT_NEAR(suma, 100, 1e-9);
    EXPECT_EQ(partes[2].cuenta, 9);
    EXPECT_NEAR(partes[2].masa, 9 * kO, 1e-9);
    EXPECT_EQ(TextoDecimales(partes[0].porcentaje, 2), "25.45");
    // An ion weighs its electrons less or more; the electron alone holds no element.
    EXPECT_NEAR(MasaMolar(LeerEspecie("Cl^-").valor) - MasaMolar(LeerEspecie("Cl").valor), kMasaElectron,
                1e-15);
    EXPECT_TRUE(Composicion(LeerEspecie("e-").valor).empty());
}

// FormulaEmpirica accepts symbols with or without spaces, colons, percent signs or semicolons, in
// any letter case and with either decimal mark, and the numbers may be grams instead of
// percentages. When the mole ratios are not whole numbers, a multiplier scales them: iron's 1 to
// oxygen's 1.5, times 2, gives Fe2O3.
TEST(ComposicionMasica, FormulaEmpirica) {
    ProgramaTemporal programa;
    const struct {
        const char* texto;
        const char* formula;
        int multiplicador;
    } casos[] = {
        {"C 40 H 6.71 O 53.29", "CH2O", 1},
        {"C: 40 %, H: 6,71 %, O: 53,29 %", "CH2O", 1},
        {"c2.4 h0.4 o3.2", "CH2O", 1}, // grams from an analysis, not percentages
        {"Fe 69.94 O 30.06", "Fe2O3", 2},
        {"P 43.64; O 56.36", "P2O5", 2},
        {"K 24.74 Mn 34.76 O 40.50", "KMnO4", 1},
        {"C 85.63 H 14.37", "CH2", 1},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        const Empirica e = FormulaEmpirica(QString::fromUtf8(caso.texto));
        ASSERT_TRUE(e.Bien()) << MensajeEmpirica(e).toStdString();
        EXPECT_EQ(e.formula, caso.formula);
        EXPECT_EQ(e.multiplicador, caso.multiplicador);
    }
    const Empirica hierro = FormulaEmpirica("Fe 69.94 O 30.06");
    // Before the multiplier is applied, oxygen's ratio to iron is 1.5.
    EXPECT_NEAR(hierro.partes[1].razon, 1.5, 0.01);

    // Positions here are 0-based indexes into the text, or -1 when no single place is at fault.
    // "Xq" starts at index 5 of "C 40 Xq 60". The missing number after "C 40 H" is at its end,
    // index 6. "CH" fails at index 0 because it is read as one symbol.
    const struct {
        const char* texto;
        FalloEmpirica tipo;
        qsizetype posicion;
    } fallos[] = {
        {" ; ", FalloEmpirica::Vacia, -1},
        {"C 40 Xq 60", FalloEmpirica::Simbolo, 5},
        {"CH 40", FalloEmpirica::Simbolo, 0},
        {"C 40 H", FalloEmpirica::Numero, 6},
        {"C 40 c 60", FalloEmpirica::Repetido, 5},
        {"C 0 H 1", FalloEmpirica::NoPositivo, 2},
        {"C 12.011 H 1.4604", FalloEmpirica::SinRazon, -1}, // H:C is 1.449
    };
    for (const auto& caso : fallos) {
        SCOPED_TRACE(caso.texto);
        const Empirica e = FormulaEmpirica(QString::fromUtf8(caso.texto));
        EXPECT_EQ(e.error.tipo, caso.tipo);
        EXPECT_EQ(e.error.posicion, caso.posicion);
        EXPECT_FALSE(MensajeEmpirica(e).isEmpty());
    }
}

} // namespace
} // namespace corvane
