#include "core/modValores.h"
#include "support/Soporte.h"
#include "temperature/ReglasTermometro.h"
#include "temperature/modTemperatura.h"

namespace corvane {
namespace {

class ReglasTermometro : public testing::TestWithParam<const char*> {
protected:
    prueba::ProgramaTemporal programa{QString::fromLatin1(GetParam())};
};

TEST_P(ReglasTermometro, ElTextoSeLimitaPorElNumeroInicial) {
    struct Caso {
        const char* nombre;
        QString unidad;
        QString texto;
        std::optional<QString> limite; // nothing: the text becomes TemperaturaActual
    };
    const Caso casos[] = {
        {"sobre el maximo", UnidadCelsius, "7000", "6000"},
        {"bajo el minimo", UnidadCelsius, "-300", "-273"},
        {"kelvin negativo", UnidadKelvin, "-5", "0"},
        {"limite de F cabe", UnidadFahrenheit, "10832", std::nullopt},
        {"un grado mas", UnidadFahrenheit, "10833", "10832"},
        {"minimo de F", UnidadFahrenheit, "-459", std::nullopt},
        {"numero al principio", UnidadCelsius, "12abc", std::nullopt},
        {"numero inicial grande", UnidadCelsius, "7000x", "6000"},
        {"exponente", UnidadCelsius, "1e5", "6000"},
        {"vacio cuenta 0", UnidadCelsius, "", std::nullopt},
        {"signo solo cuenta 0", UnidadKelvin, "-", std::nullopt},
        {"signo entre cifras", UnidadCelsius, "-5-3", std::nullopt},
        {"decimal del usuario", UnidadCelsius, "12" + SeparadorDecimal + "5", std::nullopt},
    };
    for (const Caso& c : casos) {
        IniciarValores();
        CambiarUnidad(c.unidad);
        TemperaturaActual = "previa";
        EXPECT_EQ(AplicarTextoTemperatura(c.texto), c.limite) << c.nombre;
        EXPECT_EQ(TemperaturaActual, c.limite ? QStringLiteral("previa") : c.texto) << c.nombre;
    }
}

TEST_P(ReglasTermometro, NumeroInicial) {
    const QString sep = SeparadorDecimal;
    EXPECT_EQ(NumeroInicial("  -12abc"), -12);
    EXPECT_EQ(NumeroInicial("+7"), 7);
    EXPECT_EQ(NumeroInicial("1" + sep + "5x"), 1.5);
    EXPECT_EQ(NumeroInicial(sep + "5"), 0.5);
    EXPECT_EQ(NumeroInicial("2E3"), 2000);
    EXPECT_EQ(NumeroInicial("2e"), 2);
    EXPECT_EQ(NumeroInicial("abc"), 0);
    EXPECT_EQ(NumeroInicial("-"), 0);
}

// Typing and dragging use two scales: a typed 29 draws about 151, a drag leaving 151 reads 0.
TEST_P(ReglasTermometro, DosEscalasParaEscribirYArrastrar) {
    const Columna escrita = DibujarTermometro("29", 3135, 0);
    EXPECT_NEAR(escrita.alto, 150.93, 0.01);
    EXPECT_NEAR(escrita.arriba, 480 + 3135 - 150.93, 0.01);
    EXPECT_TRUE(escrita.visible);
    EXPECT_EQ(ArrastrarTermometro(3135 - 151, 3135).texto, "0");

    struct Caso {
        const char* nombre;
        QString unidad;
        double y;
        const char* texto;
        bool visible;
        double alto;
    };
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
        const double alto = AspectoActual().altoBorde;
        const Arrastre a = ArrastrarTermometro(c.y, alto);
        EXPECT_EQ(a.texto, c.texto) << c.nombre;
        EXPECT_EQ(a.columna.visible, c.visible) << c.nombre;
        EXPECT_EQ(a.columna.alto, c.alto) << c.nombre;
        EXPECT_EQ(a.columna.arriba + a.columna.alto, kArribaBorde + alto)
            << c.nombre << ": stands on the bottom";
    }
}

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
