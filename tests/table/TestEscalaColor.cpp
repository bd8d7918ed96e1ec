/*
 * Tests CalcularEscala, which turns a list of values into an EscalaColor: whether it is linear or
 * logarithmic, its end texts, its tick marks with their texts and positions, and Posicion, which
 * maps a value into 0 to 1. Each test runs under every decimal separator, set by the fixture's
 * member for the test's life. The cases pin when the scale goes logarithmic, how tick steps are
 * chosen, and how one value, no values, non-finite values and extreme magnitudes are handled.
 */
#include "core/modValores.h"
#include "support/Soporte.h"
#include "table/EscalaColor.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <vector>

namespace corvane {
namespace {

class Escala : public testing::TestWithParam<const char*> {
protected:
    // Sets the user's decimal separator to the parameter for as long as the fixture lives.
    prueba::ConSeparador separador{QString::fromLatin1(GetParam())};
    // Texts are written with "." in the cases and compared with the user's separator.
    static QString ConSeparador(const char* texto) {
        return QString::fromLatin1(texto).replace(QLatin1Char('.'), SeparadorDecimal);
    }
    // Tick texts in the scale's order.
    static QStringList Textos(const EscalaColor& escala) {
        QStringList textos;
        for (const MarcaEscala& marca : escala.marcas)
            textos << marca.texto;
        return textos;
    }
};

TEST_P(Escala, TipoExtremosYMarcas) {
    struct Caso {
        const char* nombre;
        std::vector<double> valores;
        bool enteros;
        TipoEscala tipo;
        const char* minimo;
        const char* maximo;
        std::vector<const char*> marcas;
    };
    const auto L = TipoEscala::Lineal;
    const auto G = TipoEscala::Logaritmica;
    // The input order does not matter ({10, 0, 3.5} gives 0 to 10 in steps of 2). With enteros
    // set, {1, 2} ticks only 1 and 2, while the same values as fractions tick every 0.2. A ratio
    // of 100 stays linear, 0.071 to 22.7 (about 320) goes logarithmic, and a zero minimum keeps it
    // linear.
    const Caso casos[] = {
        {"steps of 2", {10, 0, 3.5}, false, L, "0", "10", {"0", "2", "4", "6", "8", "10"}},
        {"negative, no grouping",
         {-259.9, 3410, 1536},
         false,
         L,
         "-259.9",
         "3410",
         {"0", "1000", "2000", "3000"}},
        {"steps of 2.5", {0, 12.5}, false, L, "0", "12.5", {"0", "2.5", "5", "7.5", "10", "12.5"}},
        {"tenths at both ends", {0.1, 0.45}, false, L, "0.1", "0.45", {"0.1", "0.2", "0.3", "0.4"}},
        {"negative ticks", {-0.35, 0.05}, false, L, "-0.35", "0.05", {"-0.3", "-0.2", "-0.1", "0"}},
        {"no minus zero", {-0.05, 0.35}, false, L, "-0.05", "0.35", {"0", "0.1", "0.2", "0.3"}},
        {"groups", {1, 18, 7}, true, L, "1", "18", {"5", "10", "15"}},
        {"periods 1 and 2", {1, 2}, true, L, "1", "2", {"1", "2"}},
        {"same values as fractions", {1, 2}, false, L, "1", "2", {"1", "1.2", "1.4", "1.6", "1.8", "2"}},
        {"years", {1669, 1766, 1937, 2001}, true, L, "1669", "2001", {"1700", "1800", "1900", "2000"}},
        {"a ratio of 100 stays linear", {1, 100}, false, L, "1", "100", {"20", "40", "60", "80", "100"}},
        {"zero stays linear", {0, 500}, false, L, "0", "500", {"0", "100", "200", "300", "400", "500"}},
        {"density", {0.071, 22.7, 7.86}, false, G, "0.071", "22.7", {"0.1", "1", "10"}},
        {"two powers take fives", {0.9, 95}, false, G, "0.9", "95", {"1", "5", "10", "50"}},
        {"many decades skip powers",
         {0.001, 1e5},
         false,
         G,
         "0.001",
         "100000",
         {"0.01", "1", "100", "10000"}},
    };
    for (const Caso& c : casos) {
        const EscalaColor escala = CalcularEscala(c.valores, c.enteros);
        EXPECT_FALSE(escala.sinValores) << c.nombre;
        EXPECT_EQ(escala.tipo, c.tipo) << c.nombre;
        EXPECT_EQ(escala.textoMinimo, ConSeparador(c.minimo)) << c.nombre;
        EXPECT_EQ(escala.textoMaximo, ConSeparador(c.maximo)) << c.nombre;
        QStringList esperadas;
        for (const char* marca : c.marcas)
            esperadas << ConSeparador(marca);
        EXPECT_EQ(Textos(escala), esperadas) << c.nombre;
        // Starts below 0 so a first tick at position 0 passes; ticks must then rise strictly and
        // sit where Posicion puts their value.
        double anterior = -1;
        for (const MarcaEscala& marca : escala.marcas) {
            EXPECT_NEAR(marca.posicion, escala.Posicion(marca.valor), 1e-12) << c.nombre;
            EXPECT_GT(marca.posicion, anterior) << c.nombre;
            anterior = marca.posicion;
        }
    }
}

TEST_P(Escala, PosicionLinealYLogaritmica) {
    const std::vector<double> fusion{-259.9, 3410};
    const EscalaColor lineal = CalcularEscala(fusion);
    const std::vector<double> densidad{0.071, 22.7};
    const EscalaColor logaritmica = CalcularEscala(densidad);
    struct Caso {
        const EscalaColor& escala;
        double valor;
        double posicion;
    };
    // Values beyond the ends clamp to them, NaN maps to 0, and on the logarithmic scale the
    // geometric mean of the ends lands at 0.5 while zero and negatives map to 0.
    const Caso casos[] = {
        {lineal, -259.9, 0},
        {lineal, 3410, 1},
        {lineal, (3410 - 259.9) / 2, 0.5},
        {lineal, -273, 0}, // beyond the ends: the ends
        {lineal, 5000, 1},
        {lineal, std::numeric_limits<double>::quiet_NaN(), 0},
        {logaritmica, 0.071, 0},
        {logaritmica, 22.7, 1},
        {logaritmica, std::sqrt(0.071 * 22.7), 0.5},
        {logaritmica, 0, 0},
        {logaritmica, -1, 0},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(c.escala.Posicion(c.valor), c.posicion, 1e-12) << c.valor;
}

// A constant scale puts every value, even one far outside, at 0.5 and has one tick showing the
// value.
TEST_P(Escala, UnSoloValorEsUnColorYNingunoLoDice) {
    const std::vector<double> iguales{7.86, 7.86, 7.86};
    const EscalaColor constante = CalcularEscala(iguales);
    EXPECT_TRUE(constante.Constante());
    EXPECT_EQ(constante.Posicion(7.86), 0.5);
    EXPECT_EQ(constante.Posicion(-100), 0.5);
    EXPECT_EQ(Textos(constante), QStringList{ConSeparador("7.86")});

    const std::vector<double> noFinitos{std::numeric_limits<double>::infinity(),
                                        std::numeric_limits<double>::quiet_NaN()};
    // No values and only non-finite values are treated alike: no values, not constant, no ticks
    // and empty end texts.
    for (const auto& valores : {std::vector<double>{}, noFinitos}) {
        const EscalaColor vacia = CalcularEscala(valores);
        EXPECT_TRUE(vacia.sinValores);
        EXPECT_FALSE(vacia.Constante());
        EXPECT_TRUE(vacia.marcas.isEmpty());
        EXPECT_TRUE(vacia.textoMinimo.isEmpty());
    }
    // The fallback text shown when there are no values is not empty.
    EXPECT_FALSE(TextoSinValores().isEmpty());
}

// Values no element has, but the scale takes any: it must end with few ticks, inside the range.
TEST_P(Escala, ValoresExtremos) {
    // Ranges too wide, too narrow or too close to the limits of double to step normally; the test
    // only asks for at most six ticks, all within 0 to 1.
    const std::vector<double> casos[] = {
        {-1e300, 1e300},        {1, 1 + 1e-15},   {1e-300, 1e300},
        {1e300, 1e300 + 1e285}, {5e-324, 1e-323}, {-1e-310, 0},
    };
    for (const auto& valores : casos) {
        const EscalaColor escala = CalcularEscala(valores);
        EXPECT_LE(escala.marcas.size(), 6) << valores[0] << " " << valores[1];
        for (const MarcaEscala& marca : escala.marcas) {
            EXPECT_GE(marca.posicion, 0);
            EXPECT_LE(marca.posicion, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separadores, Escala, testing::ValuesIn(prueba::kSeparadores),
                         prueba::NombreSeparador);

} // namespace
} // namespace corvane
