/*
 * Tests the chemical-equation reader. LeerEspecie turns one species' text into a written formula,
 * a key without the state mark, per-element counts, a charge, an optional written coefficient and
 * styled spans for drawing. LeerEcuacion splits a line at its arrow into species, each with its
 * side and start position. A failure comes back as an ErrorLectura holding the kind, the species
 * number, the character position and the offending text, and MensajeLectura turns it into words in
 * the loaded language. Each test holds a prueba::ProgramaTemporal for its whole run.
 */
#include "PruebaCalculo.h"
#include "calculator/modTextosEcuacion.h"
#include "core/TablaElementos.h"
#include "languages/modTraduccionesInternas.h"

namespace corvane {
namespace {

// "K4 Fe1 C6 N6": each element's count, in the order the species holds them.
QString Cuentas(const Especie& e) {
    // Count 1 is written out ("O1"), so an element with no digit in the formula still shows its
    // count. Repeats merge into the element's first place: "C2H5OH" gives "C2 H6 O1", not a second
    // H entry.
    QStringList partes;
    for (const Atomos& a : e.atomos)
        partes << TablaElementos[a.numero].Simbolo + QString::fromStdString(a.cuenta.str());
    return partes.join(' ');
}

// formula is the normalised writing, clave is that writing without a trailing state such as
// "(aq)", atomos is as Cuentas builds it, and carga is the signed charge.
struct CasoEspecie {
    const char* entrada;
    const char* formula;
    const char* clave;
    const char* atomos;
    int carga;
    const char* coeficiente; // "" when none was written
};

// Inputs are normalised: "kmno4" gets its case fixed, blanks around "*" go, Unicode sub- and
// superscripts and the "−" sign become plain "SO4^2-", and a comma decimal coefficient "1,5"
// becomes the fraction 3/2. An electron has no atoms and charge -1.
const CasoEspecie kEspecies[] = {
    {"2 H2O", "H2O", "H2O", "H2 O1", 0, "2"},
    {"kmno4", "KMnO4", "KMnO4", "K1 Mn1 O4", 0, ""},
    {"H010O08", "H010O08", "H010O08", "H10 O8", 0, ""}, // decimal, not octal
    {"C2H5OH", "C2H5OH", "C2H5OH", "C2 H6 O1", 0, ""},
    {"K4Fe(CN)6", "K4Fe(CN)6", "K4Fe(CN)6", "K4 Fe1 C6 N6", 0, ""},
    {"[Cu(NH3)4]SO4", "[Cu(NH3)4]SO4", "[Cu(NH3)4]SO4", "Cu1 N4 H12 S1 O4", 0, ""},
    {"(NH4)2Cr2O7", "(NH4)2Cr2O7", "(NH4)2Cr2O7", "N2 H8 Cr2 O7", 0, ""},
    {"CuSO4·5H2O", "CuSO4·5H2O", "CuSO4·5H2O", "Cu1 S1 O9 H10", 0, ""},
    {"CuSO4 * 5 H2O", "CuSO4*5H2O", "CuSO4*5H2O", "Cu1 S1 O9 H10", 0, ""},
    {"CuSO4⋅5H2O", "CuSO4⋅5H2O", "CuSO4⋅5H2O", "Cu1 S1 O9 H10", 0, ""},
    {"Na2CO3.10H2O", "Na2CO3.10H2O", "Na2CO3.10H2O", "Na2 C1 O13 H20", 0, ""},
    {"Fe^3+", "Fe^3+", "Fe^3+", "Fe1", 3, ""},
    {"Fe^+3", "Fe^+3", "Fe^+3", "Fe1", 3, ""},
    {"MnO4^-", "MnO4^-", "MnO4^-", "Mn1 O4", -1, ""},
    {"Cr2O7^2-", "Cr2O7^2-", "Cr2O7^2-", "Cr2 O7", -2, ""},
    {"[Fe(CN)6]^4−", "[Fe(CN)6]^4-", "[Fe(CN)6]^4-", "Fe1 C6 N6", -4, ""},
    {"SO₄²⁻", "SO4^2-", "SO4^2-", "S1 O4", -2, ""},
    {"e-", "e-", "e-", "", -1, ""},
    {"6 e^-", "e^-", "e^-", "", -1, "6"},
    {"H2O(l)", "H2O(l)", "H2O", "H2 O1", 0, ""},
    {"NaCl (s)", "NaCl(s)", "NaCl", "Na1 Cl1", 0, ""},
    {"Fe^3+(aq)", "Fe^3+(aq)", "Fe^3+", "Fe1", 3, ""},
    {"Cu(s)2", "Cu(S)2", "Cu(S)2", "Cu1 S2", 0, ""}, // followed by a count, "(s)" is sulphur
    {"1/2 O2", "O2", "O2", "O2", 0, "1/2"},
    {"1,5 O2", "O2", "O2", "O2", 0, "3/2"},
};

TEST(LectorEcuacion, LeeCadaEspecie) {
    prueba::ProgramaTemporal programa;
    for (const CasoEspecie& caso : kEspecies) {
        SCOPED_TRACE(caso.entrada);
        const Lectura<Especie> l = LeerEspecie(QString::fromUtf8(caso.entrada));
        // ASSERT inside the loop ends the whole test at the first failed read, so later cases go
        // unchecked until it passes.
        ASSERT_TRUE(l.Bien()) << MensajeLectura(l.error).toStdString();
        EXPECT_EQ(l.valor.formula, QString::fromUtf8(caso.formula));
        EXPECT_EQ(l.valor.clave, QString::fromUtf8(caso.clave));
        EXPECT_EQ(Cuentas(l.valor), caso.atomos);
        EXPECT_EQ(l.valor.carga, caso.carga);
        // The coefficient is compared as TextoRacional's text, and an absent one as the empty
        // string.
        EXPECT_EQ(l.valor.coeficienteDado ? TextoRacional(*l.valor.coeficienteDado) : "", caso.coeficiente);
    }
}

// Digits after an element or a closing bracket are subscripts. The charge is a superscript without
// its caret. Plain text around them merges into one Normal span, as "(NH" and "·5H" show.
TEST(LectorEcuacion, TramosParaDibujarLaFormula) {
    prueba::ProgramaTemporal programa;
    using E = EstiloTramo;
    const struct {
        const char* entrada;
        QList<Tramo> tramos;
    } casos[] = {
        {"Cr2O7^2-",
         {{E::Normal, "Cr"},
          {E::Subindice, "2"},
          {E::Normal, "O"},
          {E::Subindice, "7"},
          {E::Superindice, "2-"}}},
        {"(NH4)2SO4",
         {{E::Normal, "(NH"},
          {E::Subindice, "4"},
          {E::Normal, ")"},
          {E::Subindice, "2"},
          {E::Normal, "SO"},
          {E::Subindice, "4"}}},
        // A hydrate's count is full size; a charge written sign first is drawn number first.
        {"CuSO4·5H2O",
         {{E::Normal, "CuSO"},
          {E::Subindice, "4"},
          {E::Normal, "·5H"},
          {E::Subindice, "2"},
          {E::Normal, "O"}}},
        {"Fe^+3(aq)", {{E::Normal, "Fe"}, {E::Superindice, "3+"}, {E::Normal, "(aq)"}}},
        {"e-", {{E::Normal, "e"}, {E::Superindice, "-"}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        // Only the spans are compared; this test does not check that the read succeeded.
        EXPECT_EQ(LeerEspecie(QString::fromUtf8(caso.entrada)).valor.tramos, caso.tramos);
    }
}

TEST(LectorEcuacion, LadosFlechasYPosiciones) {
    prueba::ProgramaTemporal programa;
    // Every arrow spelling must give the same split. inicio is a 0-based index into the line: in
    // "2 H2 + O2 …" the "O" of O2 sits at index 7.
    for (const char* flecha : {"->", "→", "=>", "=", "⟶"}) {
        const Lectura<Ecuacion> l = LeerEcuacion(QString::fromUtf8("2 H2 + O2 %1 2 H2O").arg(flecha));
        ASSERT_TRUE(l.Bien()) << flecha;
        ASSERT_EQ(l.valor.especies.size(), 3u);
        EXPECT_EQ(l.valor.Reactivos(), 2);
        EXPECT_TRUE(l.valor.especies[2].producto);
        EXPECT_EQ(l.valor.especies[1].inicio, 7);
    }
    // Signs of charges are no "+" between species, with or without blanks.
    const Lectura<Ecuacion> l = LeerEcuacion("Fe^3++e-->Fe^2+");
    ASSERT_TRUE(l.Bien()) << MensajeLectura(l.error).toStdString();
    EXPECT_EQ(l.valor.especies.size(), 3u);
    EXPECT_EQ(l.valor.Reactivos(), 2);
}

// especie is 1-based, with 0 when the failure belongs to no species. posicion is a 0-based index
// into the line, with -1 when there is no place.
struct CasoError {
    const char* entrada;
    FalloLectura tipo;
    int especie;
    qsizetype posicion;
    const char* texto;
};

// In "H2 + Xq -> H2O" the unknown "Xq" is the second species and starts at index 5. An unknown
// symbol's text includes its count ("Xq2"), and a coefficient with no formula ("2 -> H2") is an
// empty species.
const CasoError kErrores[] = {
    {"  ", FalloLectura::Vacia, 0, -1, ""},
    {"H2 + O2", FalloLectura::SinFlecha, 0, -1, ""},
    {"-> H2O", FalloLectura::SinReactivos, 0, 0, "->"},
    {"H2 + O2 ->  ", FalloLectura::SinProductos, 2, 8, "->"},
    {"H2 -> H2 = H2", FalloLectura::VariasFlechas, 2, 9, "="},
    {"H2 + + O2 -> H2O", FalloLectura::EspecieVacia, 2, 5, ""},
    {"H2 + -> H2O", FalloLectura::EspecieVacia, 2, 5, ""},
    {"2 -> H2", FalloLectura::EspecieVacia, 1, 2, ""},
    {"H2 + Xq -> H2O", FalloLectura::SimboloDesconocido, 2, 5, "Xq"},
    {"CuSO4Xq2 -> Cu", FalloLectura::SimboloDesconocido, 1, 5, "Xq2"},
    {"Ca(OH -> CaO", FalloLectura::CorcheteSinCerrar, 1, 2, "("},
    {"CaOH)2 -> CaO", FalloLectura::CorcheteSinAbrir, 1, 4, ")"},
    {"[Cu(NH3]4 -> Cu", FalloLectura::CorcheteDistinto, 1, 7, "]"},
    {"Ca()2 -> Ca", FalloLectura::GrupoVacio, 1, 2, ""},
    {"Fe^3 -> Fe", FalloLectura::CargaNoValida, 1, 2, "^3"},
    {"Fe^ -> Fe", FalloLectura::CargaNoValida, 1, 2, "^"},
    {"Fe^0+ -> Fe", FalloLectura::CargaNoValida, 1, 2, "^0+"},
    {"Na+ + Cl^- -> NaCl", FalloLectura::CargaSinCircunflejo, 1, 2, "+"},
    {"Na^+ + Cl- -> NaCl", FalloLectura::CargaSinCircunflejo, 2, 9, "-"},
    {"CuSO4· -> CuSO4", FalloLectura::NadaTrasPunto, 1, 5, "·"},
    {"H2 & O2 -> H2O", FalloLectura::Caracter, 1, 3, "&"},
    {"Fe^3+Cl -> Fe", FalloLectura::Caracter, 1, 5, "C"},
    {"0 H2 -> H2", FalloLectura::Coeficiente, 1, 0, "0"},
    {"1/0 H2 -> H2", FalloLectura::Coeficiente, 1, 0, "1/0"},
};

// Only the error's four fields are checked; each case is expected to fail somewhere.
TEST(LectorEcuacion, NombraElLugarDeCadaFallo) {
    prueba::ProgramaTemporal programa;
    for (const CasoError& caso : kErrores) {
        SCOPED_TRACE(caso.entrada);
        const ErrorLectura e = LeerEcuacion(QString::fromUtf8(caso.entrada)).error;
        EXPECT_EQ(e.tipo, caso.tipo);
        EXPECT_EQ(e.especie, caso.especie);
        EXPECT_EQ(e.posicion, caso.posicion);
        EXPECT_EQ(e.texto, QString::fromUtf8(caso.texto));
    }
}

// 1000 reactants go past the species limit. The error names the first species beyond it,
// kEspeciesMaximas + 1.
TEST(LectorEcuacion, RechazaPasadoElTamano) {
    prueba::ProgramaTemporal programa;
    QString mil = "H2O";
    for (int i = 1; i < 1000; ++i)
        mil += " + H2O";
    ErrorLectura e = LeerEcuacion(mil + " -> H2O").error;
    EXPECT_EQ(e.tipo, FalloLectura::DemasiadasEspecies);
    EXPECT_EQ(e.especie, kEspeciesMaximas + 1);

    // 1<<20 'H's plus " -> H2" makes 1048582 characters, and the error's text is that length as a
    // number.
    const QString mega = QString(1 << 20, 'H') + " -> H2";
    e = LeerEcuacion(mega).error;
    EXPECT_EQ(e.tipo, FalloLectura::LineaLarga);
    EXPECT_EQ(e.texto, QString::number(mega.size()));
    // Deep brackets within the length read without recursion.
    const QString hondo = QString(3000, '(') + "H" + QString(3000, ')') + " -> H";
    EXPECT_TRUE(LeerEcuacion(hondo).Bien());
}

// The same stored error gives a different message after switching languages, so the message is
// built when asked for. The message counts characters from 1: index 5 becomes "character 6".
TEST(LectorEcuacion, MensajesEnCadaIdioma) {
    prueba::ProgramaTemporal programa;
    const ErrorLectura e = LeerEcuacion("H2 + Xq -> H2O").error;
    CargarTextosIngles();
    EXPECT_EQ(MensajeLectura(e), "Species 2, character 6: «Xq» is no element's symbol");
    CargarTextosEspanol();
    EXPECT_EQ(MensajeLectura(e), "Especie 2, carácter 6: «Xq» no es símbolo de ningún elemento");
    EXPECT_EQ(MensajeLectura(LeerEcuacion("H2 + O2").error),
              "Falta la flecha entre los dos lados (->, →, => o =)");
}

} // namespace
} // namespace corvane
