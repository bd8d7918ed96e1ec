/*
 * Compares the current 118-element table, under each separator, with the reference rows and with a
 * snapshot of the classic table. It checks that switching between the tables keeps names and
 * temperature-converted values, and that any number of switches back restores the classic table.
 * It also checks how settings text chooses a table and that classic symbols stay available while
 * the current table is in use. Campos flattens a record so two rows can be compared in one
 * assertion.
 */
#include "core/TablaElementos.h"
#include "core/modIni.h"
#include "core/modTablas.h"
#include "core/modValores.h"
#include "support/TablaActualPrueba.h"

namespace corvane {
namespace {

using namespace prueba;

// Every field of one element as text, for comparing whole records.
QStringList Campos(const Elemento& e) {
    QStringList campos;
    // The loop steps through the enum as integers from Nombre to PIonizacion, so it covers every
    // property declared between those two.
    for (int p = static_cast<int>(Propiedad::Nombre); p <= static_cast<int>(Propiedad::PIonizacion); ++p)
        campos << ValorDe(e, static_cast<Propiedad>(p));
    return campos;
}

class TablaActual : public testing::TestWithParam<const char*> {};

// The current table is the classic one with the reference's symbols, weights, groups, periods,
// configurations from 104 and discovery years, and "--" where the classic table has no element.
TEST_P(TablaActual, CadaFilaComoLaReferencia) {
    ProgramaTemporal programa{QString::fromLatin1(GetParam())};
    // The classic table is copied before the current one is switched in. Every "kept" expectation
    // below is measured against this copy.
    const auto clasica = TablaElementos;
    ConTablaActual actual;
    ASSERT_EQ(NumeroElementos, MaximoElementos);
    const auto filas = FilasReferencia();
    ASSERT_EQ(filas.size(), size_t(MaximoElementos));
    const Propiedad kMedidas[] = {
        Propiedad::Densidad,           Propiedad::Ebullicion, Propiedad::Fusion, Propiedad::Valencia,
        Propiedad::Electronegatividad, Propiedad::Covalente,  Propiedad::Ionico, Propiedad::Atomico,
        Propiedad::PIonizacion};
    for (const FilaReferencia& f : filas) {
        SCOPED_TRACE(f.numero);
        const Elemento& e = TablaElementos[f.numero];
        const Elemento& c = clasica[f.numero];
        // Elements above ElementosClasicos, here 117 and 118, have no classic row and no measured
        // data.
        const bool nuevo = f.numero > ElementosClasicos;
        EXPECT_EQ(e.Numero, f.numero);
        EXPECT_EQ(e.Simbolo, f.simbolo);
        // Reference weights are written with '.', which is swapped for the active separator before
        // comparing.
        EXPECT_EQ(e.Peso, QString(f.pesoConvencional).replace('.', SeparadorDecimal));
        // An empty reference group is expected to appear as "3".
        EXPECT_EQ(e.Grupo, f.grupo.isEmpty() ? "3" : f.grupo);
        EXPECT_EQ(e.Periodo, f.periodo);
        // Electron configurations come from the reference only from element 104 on. Below that,
        // the classic text is kept.
        EXPECT_EQ(e.Estructura, f.numero >= 104 ? f.estructura : c.Estructura);
        // Discovery years come from the reference from 113 on. For those elements the discoverer
        // is checked one by one further down.
        EXPECT_EQ(e.Fecha, f.numero >= 113 ? f.descubrimiento : c.Fecha);
        if (f.numero < 113) {
            EXPECT_EQ(e.Descubridor, c.Descubridor);
        }
        for (const Propiedad p : kMedidas)
            EXPECT_EQ(ValorDe(e, p), nuevo ? SinDato : ValorDe(c, p));
        if (!nuevo) {
            EXPECT_EQ(e.Caracter, c.Caracter);
        }
    }
    EXPECT_EQ(TablaElementos[113].Descubridor, "RIKEN (JPN)");
    EXPECT_EQ(TablaElementos[114].Descubridor, clasica[114].Descubridor) << "laboratories as 116 writes them";
    EXPECT_EQ(TablaElementos[117].Descubridor, "JINR (RUS), LLNL (USA), ORNL (USA)");
    // New elements take their Caracter from the element above them in the same group.
    EXPECT_EQ(TablaElementos[117].Caracter, clasica[85].Caracter) << "as astatine above it";
    EXPECT_EQ(TablaElementos[118].Caracter, clasica[86].Caracter) << "as radon above it";
}

INSTANTIATE_TEST_SUITE_P(Separadores, TablaActual, testing::ValuesIn(kSeparadores), NombreSeparador);

// A switch keeps what the language and the temperature unit wrote into the table, and switching back gives
// the classic table exactly as it was, whatever the number of switches.
TEST(CambiarTabla, IdaYVueltaDejaLaClasicaTalCual) {
    ProgramaTemporal programa;
    NombresElementos clasicos, actuales;
    for (int n = 1; n <= MaximoElementos; ++n) {
        // Classic names stop at ElementosClasicos, while current names cover all MaximoElementos.
        if (n <= ElementosClasicos) clasicos[n] = QStringLiteral("clásico %1").arg(n);
        actuales[n] = QStringLiteral("actual %1").arg(n);
    }
    PonerNombresElementos(clasicos, actuales);
    // Both values are overwritten by hand to stand in for a temperature switch, so the test can
    // check that the table switch carries them over.
    TablaElementos[1].Ebullicion = "-423"; // as a switch to Fahrenheit leaves it
    TablaElementos[1].Fusion = "-436";
    const auto antes = TablaElementos;
    EXPECT_EQ(TablaElementos[103].Nombre, "clásico 103");

    CambiarTabla(Tabla::Actual);
    EXPECT_EQ(TablaEnUso(), Tabla::Actual);
    EXPECT_EQ(NumeroElementos, 118);
    EXPECT_EQ(TablaElementos[1].Ebullicion, "-423");
    EXPECT_EQ(TablaElementos[1].Fusion, "-436");
    EXPECT_EQ(TablaElementos[118].Ebullicion, SinDato);
    EXPECT_EQ(TablaElementos[103].Nombre, "actual 103");
    EXPECT_EQ(TablaElementos[118].Nombre, "actual 118");
    const auto unaVez = TablaElementos;
    // A second switch to the table already in use must change nothing.
    CambiarTabla(Tabla::Actual);
    for (int n = 0; n <= MaximoElementos; ++n)
        EXPECT_EQ(Campos(TablaElementos[n]), Campos(unaVez[n])) << n;

    CambiarTabla(Tabla::Clasica);
    // Two switches back in a row must still leave exactly the snapshot taken before the first
    // switch.
    CambiarTabla(Tabla::Clasica);
    EXPECT_EQ(NumeroElementos, 116);
    // Row 0 is included in the comparison too, so the whole array must match and not only the
    // element rows.
    for (int n = 0; n <= MaximoElementos; ++n)
        EXPECT_EQ(Campos(TablaElementos[n]), Campos(antes[n])) << n;
}

// Only "actual" chooses the current table: a missing, damaged or hand-edited value is the classic one.
TEST(TablaDeTexto, SoloActualEligeLaActual) {
    // Case and surrounding blanks are ignored. Any other spelling, prefix, extension, digit or
    // accented variant selects the classic table.
    const std::pair<const char*, Tabla> casos[] = {
        {"actual", Tabla::Actual},   {" ACTUAL ", Tabla::Actual}, {"", Tabla::Clasica},
        {"clasica", Tabla::Clasica}, {"actua", Tabla::Clasica},   {"actual2", Tabla::Clasica},
        {"current", Tabla::Clasica}, {"1", Tabla::Clasica},       {"act\u00FAal", Tabla::Clasica},
    };
    for (const auto& [texto, tabla] : casos)
        EXPECT_EQ(TablaDeTexto(QString::fromUtf8(texto)), tabla) << texto;

    ProgramaTemporal programa;
    // A fresh program with no settings file reads as the classic table.
    EXPECT_EQ(LeerTablaOpciones(programa.Opciones()), Tabla::Clasica) << "no settings file yet";
    ASSERT_TRUE(GuardarTablaOpciones(Tabla::Actual, programa.Opciones()));
    // The choice is stored as the text "actual" under key Tabla in section GENERAL.
    EXPECT_EQ(LeerIni(programa.Opciones(), "GENERAL", "Tabla", ""), "actual");
    EXPECT_EQ(LeerTablaOpciones(programa.Opciones()), Tabla::Actual);
    ASSERT_TRUE(GuardarTablaOpciones(Tabla::Clasica, programa.Opciones()));
    EXPECT_EQ(LeerTablaOpciones(programa.Opciones()), Tabla::Clasica);
}

TEST(SimboloClasico, ElDeLaTablaClasicaConCualquierTabla) {
    ProgramaTemporal programa;
    ConTablaActual actual;
    // With the current table active, the classic symbols are still returned, such as "Lw" and
    // "Uub". Numbers beyond the classic table, or 0, give an empty string.
    EXPECT_EQ(SimboloClasico(103), "Lw");
    EXPECT_EQ(SimboloClasico(112), "Uub");
    EXPECT_EQ(SimboloClasico(26), "Fe");
    EXPECT_EQ(SimboloClasico(117), "");
    EXPECT_EQ(SimboloClasico(0), "");
}

} // namespace
} // namespace corvane
