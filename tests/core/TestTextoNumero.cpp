/*
 * Checks TextoNumero against expected strings under both decimal separators, with '.' in each
 * expected string replaced by the active one. The cases expect at most 15 significant digits and
 * an E form with a signed exponent of at least two digits from 1E+15 upward and below 0.0001.
 * Negative zero is expected as plain "0", and non-finite values get words that cannot be read as
 * numbers.
 */
#include "core/TextoNumero.h"
#include "support/Soporte.h"

#include <cmath>

namespace corvane {
namespace {

struct Caso {
    const char* nombre;
    double valor;
    const char* texto; // with "." standing for the decimal separator
};

// Worked limits: 1/3 keeps 15 digits, a 16-digit integer rounds to 15 digits in E form,
// 999999999999999 stays plain while 1e15 does not, and 0.0001 stays plain while 0.00001 becomes
// "1E-05".
const Caso kCasos[] = {
    {"cero", 0.0, "0"},
    {"menos_cero", -0.0, "0"},
    {"entero", 42, "42"},
    {"negativo", -2.5, "-2.5"},
    {"suma_flotante", 0.1 + 0.2, "0.3"},
    {"tercio", 1.0 / 3, "0.333333333333333"},
    {"dos_tercios", 2.0 / 3, "0.666666666666667"},
    {"quince_cifras", 123456789012345.0, "123456789012345"},
    {"dieciseis_cifras", 1234567890123456.0, "1.23456789012346E+15"},
    {"uno_e15", 1e15, "1E+15"},
    {"bajo_e15", 999999999999999.0, "999999999999999"},
    {"uno_e20", 1e20, "1E+20"},
    {"grande_negativo", -6.02214076e23, "-6.02214076E+23"},
    {"diezmilesima", 0.0001, "0.0001"},
    {"cienmilesima", 0.00001, "1E-05"},
    {"pequena", 1.5e-5, "1.5E-05"},
    {"muy_pequena", 1e-300, "1E-300"},
    {"redondeo_sube_exponente", 9.9999999999999999e14, "1E+15"},
    {"masa_agua", 18.0152, "18.0152"},
};

class TextoNumeroPrueba : public testing::TestWithParam<std::tuple<Caso, const char*>> {};

TEST_P(TextoNumeroPrueba, EscribeComoElSistema) {
    const auto& [caso, separador] = GetParam();
    prueba::ConSeparador locale{QString::fromLatin1(separador)};
    const QString esperado =
        QString::fromLatin1(caso.texto).replace(QLatin1Char('.'), QLatin1String(separador));
    EXPECT_EQ(TextoNumero(caso.valor), esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, TextoNumeroPrueba,
                         testing::Combine(testing::ValuesIn(kCasos), testing::ValuesIn(prueba::kSeparadores)),
                         [](const auto& info) {
                             // The separator suffix keeps names unique, because every case runs
                             // once per separator, as in "tercio_coma" and "tercio_punto".
                             return std::string(std::get<0>(info.param).nombre) +
                                    (std::string(std::get<1>(info.param)) == "," ? "_coma" : "_punto");
                         });

TEST(TextoNumero, NoFinitosNoSeConfundenConNumeros) {
    // NaN and both infinities are expected as "NaN", "Inf" and "-Inf".
    EXPECT_EQ(TextoNumero(std::nan("")), "NaN");
    EXPECT_EQ(TextoNumero(HUGE_VAL), "Inf");
    EXPECT_EQ(TextoNumero(-HUGE_VAL), "-Inf");
}

} // namespace
} // namespace corvane
