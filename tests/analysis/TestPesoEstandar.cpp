#include "analysis/modPesoEstandar.h"
#include "core/modValores.h"
#include "languages/modTraduccionesInternas.h"
#include "support/TablaActualPrueba.h"

namespace corvane {
namespace {

using namespace prueba;

// The standard weight beside the conventional one, in the user's separator; an interval keeps its two ends
// apart under a decimal comma too.
TEST(PesoEstandar, ConIncertidumbreOIntervalo) {
    const struct {
        int numero;
        const char* punto;
        const char* coma;
    } casos[] = {
        {1, "[1.00784, 1.00811]", "[1,00784; 1,00811]"},
        {2, "4.002602(2)", "4,002602(2)"},
        {26, "55.845(2)", "55,845(2)"},
        {40, "91.222(3)", "91,222(3)"},
        {43, "98", "98"},
        {118, "294", "294"},
    };
    for (const char* separador : kSeparadores) {
        ProgramaTemporal programa{QString::fromLatin1(separador)};
        CargarTextosEspanol();
        EXPECT_EQ(PesoEstandarDe(1).valor, "") << "nothing with the classic table";
        EXPECT_EQ(FuenteDatos(), "");
        ConTablaActual actual;
        for (const auto& caso : casos)
            EXPECT_EQ(PesoEstandarDe(caso.numero).valor, *separador == '.' ? caso.punto : caso.coma)
                << caso.numero;
        EXPECT_EQ(PesoEstandarDe(1).etiqueta, "Peso atómico estándar");
        EXPECT_EQ(PesoEstandarDe(43).etiqueta, "Número másico del isótopo más estable");
        EXPECT_EQ(FuenteDatos(), "Datos: IUPAC/CIAAW 2021 (Gd, Lu, Zr: 2024)");
        CargarTextosIngles();
        EXPECT_EQ(PesoEstandarDe(1).etiqueta, "Standard atomic weight");
        EXPECT_EQ(FuenteDatos(), "Data: IUPAC/CIAAW 2021 (Gd, Lu, Zr: 2024)");
        EXPECT_EQ(PesoEstandarDe(119).valor, "");
    }
}

// Every standard weight is the reference's; an element without one shows its mass number.
TEST(PesoEstandar, LosDeLaReferencia) {
    ProgramaTemporal programa;
    ConTablaActual actual;
    for (const FilaReferencia& f : FilasReferencia()) {
        SCOPED_TRACE(f.numero);
        const QString valor = PesoEstandarDe(f.numero).valor;
        EXPECT_EQ(valor, f.pesoEstandar.isEmpty() ? f.pesoConvencional : f.pesoEstandar);
    }
}

} // namespace
} // namespace corvane
