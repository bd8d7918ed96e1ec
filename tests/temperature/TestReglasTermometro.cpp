/*
 * Checks the thermometer's text rules: which typed texts are taken as temperatures, how
 * out-of-range or non-whole ones are replaced, how a column height comes from a typed value or
 * from a drag position, and which temperature is restored on closing. Each test runs once for
 * every separator in prueba::kSeparadores, with a ProgramaTemporal built from that separator.
 * Cases share global state such as UnidadActual and TemperaturaActual, so each one starts with
 * IniciarValores and CambiarUnidad to keep earlier cases from leaking into later ones.
 */
#include "core/modValores.h"
#include "support/Soporte.h"
#include "temperature/ReglasTermometro.h"
#include "temperature/modTemperatura.h"

namespace corvane {
namespace {

class ReglasTermometro : public testing::TestWithParam<const char*> {
protected:
    // Built from the suite parameter, one separator name, before each test body runs.
    prueba::ProgramaTemporal programa{QString::fromLatin1(GetParam())};
};

// Only a number is a temperature: a number beyond the scale becomes its limit, one not written as a whole
// number becomes the whole number; half-typed and refused texts leave TemperaturaActual as it was.
TEST_P(ReglasTermometro, SoloUnNumeroEsUnaTemperatura) {
    using V = ValidezTemperatura;
    using C = CambioTemperatura;
    // The "decimal a par" case uses sep, so its 12.5 is written the way the run's separator writes
    // it.
    const QString sep = SeparadorDecimal;
    struct Caso {
        const char* nombre;
        QString unidad;
        QString texto;
        V validez;
        C::Tipo tipo;
        const char* reemplazo;
    };
    const Caso casos[] = {
        {"dentro", UnidadCelsius, "-12", V::Numero, C::Tomada, ""},
        {"con signo mas", UnidadCelsius, "+7", V::Numero, C::Tomada, ""},
        {"sobre el maximo", UnidadCelsius, "7000", V::Numero, C::Reemplazar, "6000"},
        {"bajo el minimo", UnidadCelsius, "-300", V::Numero, C::Reemplazar, "-273"},
        {"kelvin negativo", UnidadKelvin, "-5", V::Numero, C::Reemplazar, "0"},
        {"limite de F cabe", UnidadFahrenheit, "10832", V::Numero, C::Tomada, ""},
        {"un grado mas", UnidadFahrenheit, "10833", V::Numero, C::Reemplazar, "10832"},
        {"exponente fuera", UnidadCelsius, "1e5", V::Numero, C::Reemplazar, "6000"},
        {"exponente dentro", UnidadCelsius, "1e2", V::Numero, C::Reemplazar, "100"},
        {"decimal a par", UnidadCelsius, "12" + sep + "5", V::Numero, C::Reemplazar, "12"},
        {"blancos", UnidadCelsius, " 7 ", V::Numero, C::Reemplazar, "7"},
        {"vacio", UnidadCelsius, "", V::AMedias, C::Ignorada, ""},
        {"signo solo", UnidadKelvin, "-", V::AMedias, C::Ignorada, ""},
        {"mas solo", UnidadCelsius, "+", V::AMedias, C::Ignorada, ""},
        {"dos signos", UnidadCelsius, "--10", V::Rechazada, C::Ignorada, ""},
        {"signo entre cifras", UnidadCelsius, "5-3", V::Rechazada, C::Ignorada, ""},
        {"signo al final", UnidadCelsius, "100-", V::Rechazada, C::Ignorada, ""},
        {"letras", UnidadCelsius, "abc", V::Rechazada, C::Ignorada, ""},
        {"numero y letras", UnidadCelsius, "12abc", V::Rechazada, C::Ignorada, ""},
        {"infinito", UnidadCelsius, "1e999", V::Rechazada, C::Ignorada, ""},
    };
    // Cases show the range per unit: Celsius from -273 to 6000, Fahrenheit up to 10832, Kelvin
    // from 0, and results are clamped to these limits or rounded half to even.
    for (const Caso& c : casos) {
        IniciarValores();
        CambiarUnidad(c.unidad);
        // A marker value, so the last check can tell a taken text, which overwrites it, from a
        // replaced or ignored one, which both leave it alone.
        TemperaturaActual = "previa";
        EXPECT_EQ(ValidarTextoTemperatura(c.texto), c.validez) << c.nombre;
        const CambioTemperatura cambio = AplicarTextoTemperatura(c.texto);
        EXPECT_EQ(cambio.tipo, c.tipo) << c.nombre;
        EXPECT_EQ(cambio.reemplazo, c.reemplazo) << c.nombre;
        // Only Tomada stores the text as typed; for Reemplazar the expectation is still "previa",
        // so the replacement is offered and not written here.
        EXPECT_EQ(TemperaturaActual, c.tipo == C::Tomada ? c.texto : QStringLiteral("previa")) << c.nombre;
    }
}

// Typing and dragging use two scales: a typed 29 draws about 151, a drag leaving 151 reads 0.
TEST_P(ReglasTermometro, DosEscalasParaEscribirYArrastrar) {
    // Worked number: 29 ºC is 302 degrees above -273 on a range of 6273, and 302 / 6273 * 3135 ≈
    // 150.93; the column's top is the border top plus 3135 minus that height.
    const Columna escrita = DibujarTermometro("29", 3135, 0);
    EXPECT_NEAR(escrita.alto, 150.93, 0.01);
    EXPECT_NEAR(escrita.arriba, 480 + 3135 - 150.93, 0.01);
    EXPECT_TRUE(escrita.visible);
    // Dragging to that same height reads 0 and not 29, so the typed scale and the drag scale are
    // not inverses of each other.
    EXPECT_EQ(ArrastrarTermometro(3135 - 151, 3135).texto, "0");

    struct Caso {
        const char* nombre;
        QString unidad;
        double y;
        const char* texto;
        bool visible;
        double alto;
    };
    // A y above 0 or below the border is clamped to the ends; the lowest 15 pixels all read the
    // minimum and leave an invisible column, and the first pixel above them reads -271.
    const Caso casos[] = {
        {"arriba del todo", UnidadCelsius, 0, "6000", true, 3135},
        {"sobre el borde", UnidadCelsius, -40, "6000", true, 3135},
        {"abajo del todo", UnidadCelsius, 3135, "-273", false, 0},
        {"debajo del borde", UnidadCelsius, 4000, "-273", false, 0},
        {"los 15 de abajo", UnidadCelsius, 3120, "-273", false, 15},
        {"uno por encima", UnidadCelsius, 3119, "-271", true, 16},
        {"kelvin arriba", UnidadKelvin, 0, "6273", true, 3000},
        {"kelvin abajo", UnidadKelvin, 3000, "0", false, 0},
        {"fahrenheit arriba", UnidadFahrenheit, 0, "10832", true, 3135},
    };
    for (const Caso& c : casos) {
        IniciarValores();
        CambiarUnidad(c.unidad);
        // The border is 3135 tall for Celsius and Fahrenheit and 3000 for Kelvin, so each case
        // drags over its own unit's height.
        const double alto = AspectoDe(UnidadActual).altoBorde;
        const Arrastre a = ArrastrarTermometro(c.y, alto);
        EXPECT_EQ(a.texto, c.texto) << c.nombre;
        EXPECT_EQ(a.columna.visible, c.visible) << c.nombre;
        EXPECT_EQ(a.columna.alto, c.alto) << c.nombre;
        // Whatever the height, the column's bottom stays on the border's bottom edge.
        EXPECT_EQ(a.columna.arriba + a.columna.alto, kArribaBorde + alto)
            << c.nombre << ": stands on the bottom";
    }
}

// The whole range fills the border, the minimum gives an empty, hidden column, and a text that is
// no number keeps the column's previous height.
TEST_P(ReglasTermometro, ColumnaDeUnTextoEscrito) {
    const Columna arriba = DibujarTermometro("6000", 3135, 0);
    EXPECT_EQ(arriba.alto, 3135);
    EXPECT_EQ(arriba.arriba, kArribaBorde);
    const Columna abajo = DibujarTermometro("-273", 3135, 500);
    EXPECT_EQ(abajo.alto, 0);
    EXPECT_FALSE(abajo.visible);
    const Columna casiNada = DibujarTermometro("-258", 3135, 0); // 15 / 6273 * 3135 ≈ 7.5
    EXPECT_FALSE(casiNada.visible);
    const Columna aMedias = DibujarTermometro("-", 3135, 500);
    EXPECT_EQ(aMedias.alto, 500) << "a text that is no number keeps the column";
    EXPECT_EQ(aMedias.arriba, kArribaBorde + 3135 - 500);

    CambiarUnidad(UnidadKelvin);
    EXPECT_FALSE(DibujarTermometro("0", 3000, 200).visible);
    EXPECT_EQ(DibujarTermometro("6273", 3000, 0).alto, 3000);
}

// 29 ºC is 84 ºF and 302 K; closing converts 29 into the current unit and leaves that unit set.
TEST_P(ReglasTermometro, AlCerrarVuelveA29EnLaUnidadActual) {
    EXPECT_EQ(TemperaturaAlCerrar(), "29");
    CambiarUnidad(UnidadFahrenheit);
    EXPECT_EQ(TemperaturaAlCerrar(), "84");
    CambiarUnidad(UnidadKelvin);
    EXPECT_EQ(TemperaturaAlCerrar(), "302");
    EXPECT_EQ(UnidadActual, UnidadKelvin);
}

INSTANTIATE_TEST_SUITE_P(Separadores, ReglasTermometro, testing::ValuesIn(prueba::kSeparadores),
                         prueba::NombreSeparador);

} // namespace
} // namespace corvane
