/*
 * Checks that TextoResultado drops floating-point noise next to a short decimal, so 0.1 + 0.2
 * shows as "0.3", while a value that is not noise keeps fifteen significant digits.
 */
#include "calculator/TextoResultado.h"
#include "core/modValores.h"
#include "support/Soporte.h"

#include <cmath>

namespace corvane {
namespace {

TEST(TextoResultado, ElRuidoJuntoAUnDecimalCortoNoSeMuestra) {
    const prueba::ConSeparador punto(QStringLiteral("."));
    const double senoDe30 = std::sin(30 * 0.017453292519943278); // in degrees, with the short pi
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {std::pow(2 * senoDe30, 2), "1"},
        {2 * senoDe30, "1"},
        {-0.9999999999999982, "-1"},
        {0.7 * 0.9999999999999982, "0.7"},
        {0.9999999999999982e-20, "1E-20"},
        {0.1 + 0.2, "0.3"},
        // What is no noise keeps its fifteen digits.
        {3.14159265358979, "3.14159265358979"},
        {1.0 / 3, "0.333333333333333"},
        {0.99999999999999, "0.99999999999999"},
        {0.69999999999999, "0.69999999999999"},
        {999999999999999, "999999999999999"},
        {123.456, "123.456"},
        {1e20, "1E+20"},
        {0, "0"},
    };
    // The expected texts use "." because ConSeparador fixes that separator for this test.
    for (const auto& caso : casos)
        EXPECT_EQ(TextoResultado(caso.valor), QString::fromLatin1(caso.texto)) << caso.texto;
}

} // namespace
} // namespace corvane
