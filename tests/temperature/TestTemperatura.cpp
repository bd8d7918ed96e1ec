/*
 * Tests temperature conversion between Celsius, Fahrenheit and Kelvin: how each conversion rounds,
 * the limits and thermometer aspect after any sequence of unit switches, how stored element values
 * drift across switches, a half-typed temperature, the state of matter at the current temperature
 * and the key filters. The parameterised suites run once per separator in prueba::kSeparadores.
 * Case texts are written with a comma and passed through ConSep, so the same table serves every
 * separator.
 */
#include "core/TablaElementos.h"
#include "core/modValores.h"
#include "support/GrabadorEstado.h"
#include "support/Soporte.h"
#include "temperature/modTemperatura.h"

#include <QStringList>

#include <vector>

namespace corvane {
namespace {

// Number texts of the cases are written with ","; each run uses the separator under test.
QString ConSep(const char* texto) {
    // Every comma becomes the current separator, e.g. "-252,7" becomes "-252.7" under a dot; texts
    // without a comma pass unchanged.
    return QString::fromUtf8(texto).replace(QLatin1Char(','), SeparadorDecimal);
}

class Temperatura : public testing::TestWithParam<const char*> {
protected:
    prueba::ProgramaTemporal programa{QString::fromLatin1(GetParam())};
};

TEST_P(Temperatura, ConvierteRedondeandoSiempre) {
    struct Caso {
        const char* nombre;
        QString desde, hacia;
        const char* entrada;
        const char* salida;
    };
    // Rounding is half to even and always to a whole number: -252.7 ºC * 1.8 + 32 = -422.86 gives
    // -423, and back (-423 - 32) / 1.8 = -252.78 gives -253. Texts that are no number, including
    // "--", empty and "-", come back unchanged.
    const Caso casos[] = {
        {"hidrogeno a F", UnidadCelsius, UnidadFahrenheit, "-252,7", "-423"},
        {"y de vuelta deriva", UnidadFahrenheit, UnidadCelsius, "-423", "-253"},
        {"29 a F", UnidadCelsius, UnidadFahrenheit, "29", "84"},
        {"29 a K con 273", UnidadCelsius, UnidadKelvin, "29", "302"},
        {"84 F de vuelta", UnidadFahrenheit, UnidadCelsius, "84", "29"},
        {"misma unidad redondea", UnidadCelsius, UnidadCelsius, "-252,7", "-253"},
        {"medio a par abajo", UnidadCelsius, UnidadCelsius, "180,5", "180"},
        {"medio a par tambien", UnidadCelsius, UnidadCelsius, "630,5", "630"},
        {"medio a par arriba", UnidadCelsius, UnidadCelsius, "3,5", "4"},
        {"cero sin signo", UnidadCelsius, UnidadCelsius, "-0,4", "0"},
        {"minimo F a K", UnidadFahrenheit, UnidadKelvin, "-459", "0"},
        {"K a F", UnidadKelvin, UnidadFahrenheit, "0", "-459"},
        {"sin dato", UnidadCelsius, UnidadFahrenheit, "--", "--"},
        {"vacio", UnidadCelsius, UnidadFahrenheit, "", ""},
        {"signo solo", UnidadCelsius, UnidadKelvin, "-", "-"},
        {"letras", UnidadCelsius, UnidadKelvin, "12abc", "12abc"},
    };
    for (const Caso& c : casos) {
        QString valor = ConSep(c.entrada);
        // The value is converted in place, so the check reads valor afterwards.
        ConvertirTemperatura(c.desde, c.hacia, valor);
        EXPECT_EQ(valor, ConSep(c.salida)) << c.nombre;
    }
}

// The expected limits per unit: intervalo is maximo minus minimo, e.g. 10832 + 459 = 11291. The
// four scale labels run top to bottom as the maximum, two thirds of it, one third and 0; in
// Fahrenheit 10832 * 2 / 3 = 7221.3 gives 7221 and 10832 / 3 = 3610.7 gives 3611.
struct Limites {
    QString unidad;
    const char* minimo;
    const char* maximo;
    qint16 intervalo;
    int largoTexto;
    int altoBorde;
    std::array<QString, 4> escala;
};
const Limites kLimites[] = {
    {UnidadCelsius, "-273", "6000", 6273, 4, 3135, {"6000", "4000", "2000", "0"}},
    {UnidadFahrenheit, "-459", "10832", 11291, 5, 3135, {"10832", "7221", "3611", "0"}},
    {UnidadKelvin, "0", "6273", 6273, 4, 3000, {"6273", "4182", "2091", "0"}},
};

// Every sequence of up to four switches: the limits do not accumulate rounding.
TEST_P(Temperatura, LosLimitesNoDerivanEnNingunOrden) {
    prueba::GrabadorEstado grabador;
    // Sequences start from the empty one; each pass extends only those of length largo - 1 by each
    // of the 3 units, giving 3 + 9 + 27 + 81 = 120 non-empty sequences.
    std::vector<std::vector<int>> secuencias{{}};
    for (int largo = 1; largo <= 4; ++largo) {
        std::vector<std::vector<int>> nuevas;
        for (const auto& s : secuencias)
            if (int(s.size()) == largo - 1)
                for (int u = 0; u < 3; ++u)
                    nuevas.push_back(s), nuevas.back().push_back(u);
        secuencias.insert(secuencias.end(), nuevas.begin(), nuevas.end());
    }
    for (const auto& secuencia : secuencias) {
        // The empty sequence switches nothing, so it has no last unit to check against.
        if (secuencia.empty()) continue;
        IniciarValores();
        QString descripcion;
        for (int u : secuencia) {
            CambiarUnidad(kLimites[u].unidad);
            descripcion += kLimites[u].unidad + QLatin1Char(',');
        }
        // Only the last unit switched to should decide the result, whatever came before it.
        const Limites& l = kLimites[secuencia.back()];
        SCOPED_TRACE(descripcion.toStdString());
        EXPECT_EQ(UnidadActual, l.unidad);
        EXPECT_EQ(TemperaturaMinima, l.minimo);
        EXPECT_EQ(TemperaturaMaxima, l.maximo);
        EXPECT_EQ(IntervaloTemperatura, l.intervalo);
        const AspectoTermometro a = AspectoDe(l.unidad);
        EXPECT_EQ(a.unidad, UnidadMostrada(l.unidad));
        EXPECT_EQ(a.largoTexto, l.largoTexto);
        EXPECT_EQ(a.altoBorde, l.altoBorde);
        EXPECT_EQ(a.escala, l.escala);
        // The windows hear the unit, then the temperature converted into it.
        EXPECT_EQ(grabador.senales.mid(grabador.senales.size() - 2),
                  QStringList({"unidad:" + l.unidad, "temperatura:" + TemperaturaActual}));
    }
}

// Each switch rewrites the stored element values and rounds them, so the values drift. Lithium's
// 180.5 becomes 357 ºF and comes back as 181.
TEST_P(Temperatura, LosValoresDerivanUnGradoPorCambio) {
    CambiarUnidad(UnidadFahrenheit);
    EXPECT_EQ(TablaElementos[1].Ebullicion, "-423");
    EXPECT_EQ(TemperaturaActual, "84");
    CambiarUnidad(UnidadCelsius);
    EXPECT_EQ(TablaElementos[1].Ebullicion, "-253") << "-252.7 drifts through Fahrenheit";
    EXPECT_EQ(TemperaturaActual, "29");
    EXPECT_EQ(TablaElementos[3].Fusion, "181") << "180.5 went to 357 ºF and came back as 180.56";
    CambiarUnidad(UnidadCelsius);
    EXPECT_EQ(TablaElementos[3].Fusion, "181");
    EXPECT_EQ(TablaElementos[110].Ebullicion, "--");
    EXPECT_EQ(TablaElementos[110].Fusion, "--");

    // Reloading the elements restores the source values, so a single conversion rounds 180.5 to
    // 180 and 630.5 to 630 by half to even.
    IniciarValores();
    CargarElementos();
    CambiarUnidad(UnidadCelsius);
    EXPECT_EQ(TablaElementos[3].Fusion, "180");
    EXPECT_EQ(TablaElementos[51].Fusion, "630");
    EXPECT_EQ(TablaElementos[1].Ebullicion, "-253");
}

// An empty temperature is kept as it is, and both signals still go out, unit first.
TEST_P(Temperatura, UnaTemperaturaAMedioEscribirSobreviveAlCambio) {
    prueba::GrabadorEstado grabador;
    TemperaturaActual = "";
    CambiarUnidad(UnidadKelvin);
    EXPECT_EQ(TemperaturaActual, "");
    EXPECT_EQ(grabador.senales, QStringList({"unidad:" + UnidadKelvin, "temperatura:"}));
    EXPECT_EQ(TemperaturaMaxima, "6273") << "the other values convert as usual";
    EXPECT_EQ(TablaElementos[26].Ebullicion, "3273");
}

// At exactly the boiling point an element is a gas and at exactly the melting point a liquid. A
// half-typed temperature gives no state, except for an element without data, which is SinDatos
// either way.
TEST_P(Temperatura, EstadosALaTemperaturaActual) {
    struct Caso {
        const char* temperatura;
        int numero;
        std::optional<EstadoMateria> estado;
    };
    using E = EstadoMateria;
    const Caso casos[] = {
        {"29", 55, E::Liquido}, // caesium melts at 28.7
        {"29", 31, E::Solido},  // gallium at 29.8
        {"29", 35, E::Liquido}, // bromine
        {"29", 80, E::Liquido}, // mercury
        {"29", 1, E::Gas},         {"29", 26, E::Solido},
        {"29", 110, E::SinDatos},  {"-252,7", 1, E::Gas}, // exactly the boiling point
        {"-259,9", 1, E::Liquido},                        // exactly the melting point
        {"-260", 1, E::Solido},    {"", 1, std::nullopt}, // half-typed: nothing computed
        {"-", 1, std::nullopt},    {"", 110, E::SinDatos},
    };
    for (const Caso& c : casos) {
        TemperaturaActual = ConSep(c.temperatura);
        EXPECT_EQ(EstadoDe(TablaElementos[c.numero]), c.estado) << c.temperatura << " / " << c.numero;
    }
}

INSTANTIATE_TEST_SUITE_P(Separadores, Temperatura, testing::ValuesIn(prueba::kSeparadores),
                         prueba::NombreSeparador);

// Each filter returns the key it lets through and 0 otherwise. Backspace (8) passes both filters
// and 13 passes neither. Digits and signs pass only the number filter, and ASCII letters and
// underscore only the name filter, so accented, dotless and non-Latin characters are refused by
// both.
TEST(FiltrosDeTeclas, NumerosYNombres) {
    struct Caso {
        char16_t tecla;
        bool numero;
        bool nombre;
    };
    const Caso casos[] = {
        {u'0', true, false},  {u'9', true, false},  {u'+', true, false},  {u'-', true, false},
        {8, true, true},      {13, false, false},   {u'.', false, false}, {u',', false, false},
        {u'a', false, true},  {u'Z', false, true},  {u'_', false, true},  {u'1', true, false},
        {u'ñ', false, false}, {u'é', false, false}, {u'ı', false, false}, {u' ', false, false},
        {u'٣', false, false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(FiltrarTeclaNumero(c.tecla), c.numero ? c.tecla : 0) << int(c.tecla);
        EXPECT_EQ(FiltrarTeclaNombre(c.tecla), c.nombre ? c.tecla : 0) << int(c.tecla);
    }
}

} // namespace
} // namespace corvane
