/*
 * Tests the graph preparation that fills the shared ranges (MinimoX..MaximoY), plot sizes and
 * units, and sorts PuntosGrafica by X. Those points carry positions as text, with "--" for a
 * missing value. PrepararGrafica also returns the axis labels and heights, which CalcularEjes
 * computes alone from ranges set by hand. The pointer readings InfoPuntos, InfoHistograma and
 * InfoBarras are checked against the positions they produce. The suite runs once per decimal
 * separator in prueba::kSeparadores, and expected numbers are written with a comma that Sep
 * converts.
 */
#include "analysis/modGraficas.h"
#include "core/TablaElementos.h"
#include "core/modValores.h"
#include "languages/modTraduccionesInternas.h"
#include "support/Soporte.h"
#include "table/modColores.h"
#include "temperature/modTemperatura.h"

#include <cmath>

namespace corvane {
namespace {

// With these sizes the plot spans x 1370..8280 (AnchoGrafica 6910) and y 350..4250 (AltoGrafica
// 3900), as the expectations below show.
constexpr double kAncho = 8580; // inner size of the graph window's drawing box
constexpr double kAlto = 4665;
// Property indices passed as X or Y; EjeConEnteros is true only for 0, 1 and 6, the ones with
// whole-number labels.
constexpr int kNumero = 0, kGrupo = 1, kEbullicion = 2, kDensidad = 5, kFecha = 6;

// Sorting by X moves elements away from their atomic-number index, so points are found by their
// Numero over entries 1..NumeroElementos, with entry 0 returned when none matches.
const PuntoGrafica& PuntoDe(int numero) {
    for (int i = 1; i <= NumeroElementos; ++i)
        if (PuntosGrafica[i].Numero == numero) return PuntosGrafica[i];
    return PuntosGrafica[0];
}

// Index of the element in the sorted array, or 0 when absent.
int PosicionDe(int numero) {
    for (int i = 1; i <= NumeroElementos; ++i)
        if (PuntosGrafica[i].Numero == numero) return i;
    return 0;
}

// toFloat returns 0 for "--", so positions are only read from points that have one.
float Pos(const QString& texto) {
    return texto.toFloat();
}

class Graficas : public testing::TestWithParam<const char*> {
protected:
    // As a member it is built from the separator parameter before SetUp runs, giving each test its
    // own program state.
    prueba::ProgramaTemporal programa{QString::fromLatin1(GetParam())};
    void SetUp() override { CargarTextosEspanol(); }
    // For example "970,88" becomes "970.88" when SeparadorDecimal is a point and stays as written
    // when it is a comma.
    QString Sep(const char* texto) const {
        return QString::fromUtf8(texto).replace(QLatin1Char(','), SeparadorDecimal);
    }
};

TEST_P(Graficas, NumeroAtomicoContraEbullicion) {
    const EjesGrafica ejes = PrepararGrafica(kNumero, kEbullicion, kAncho, kAlto);
    EXPECT_EQ(MinimoX, 1.0f);
    EXPECT_EQ(MaximoX, 116.0f);
    EXPECT_EQ(MinimoY, -268.9f);
    EXPECT_EQ(MaximoY, 5930.0f);
    EXPECT_EQ(AnchoGrafica, 6910);
    EXPECT_EQ(AltoGrafica, 3900);
    EXPECT_EQ(UnidadX, "");
    EXPECT_EQ(UnidadY, UnidadCelsius);

    EXPECT_EQ(PuntoDe(1).PosX, "1370");
    EXPECT_EQ(PuntoDe(74).PosY, "350") << "tungsten boils highest";
    EXPECT_EQ(PuntoDe(2).PosY, "4250");
    EXPECT_EQ(PuntoDe(116).PosX, "8280");
    EXPECT_EQ(PuntoDe(116).PosY, "--");
    EXPECT_FALSE(TienePosicion(PuntoDe(116)));

    const QString c = UnidadCelsius;
    // The range -268.9..5930 spans 6198.9, split into five steps of 1239.78: -268.9 + 1239.78 =
    // 970.88, and so on up to 5930.
    const std::array<QString, 6> etiquetas = {Sep("-268,9") + c,  Sep("970,88") + c,  Sep("2210,66") + c,
                                              Sep("3450,44") + c, Sep("4690,22") + c, "5930" + c};
    EXPECT_EQ(ejes.etiquetasY, etiquetas);
    // Label heights step up 780 = 3900 / 5 from the X axis at 4250 to the top at 350.
    EXPECT_EQ(ejes.alturasY, (std::array<int, 6>{4250, 3470, 2690, 1910, 1130, 350}));
    EXPECT_EQ(ejes.etiquetaMinimoX, "1");
    EXPECT_EQ(ejes.etiquetaMaximoX, "116");
    EXPECT_NEAR(ejes.alturaEtiquetasX, 4526.67, 0.01);
    EXPECT_EQ(ejes.ceroY, 4250 - 169) << "268.9 / 6198.9 of 3900 above the X axis";
    // No vertical zero line, since X starts at 1, above zero.
    EXPECT_FALSE(ejes.ceroX);
}

TEST_P(Graficas, AnoConEtiquetasEnteras) {
    const EjesGrafica ejes = PrepararGrafica(kNumero, kFecha, kAncho, kAlto);
    EXPECT_EQ(MinimoY, 1526.0f) << "zinc, 1526";
    EXPECT_EQ(MaximoY, 2001.0f);
    // Whole labels: (2001 - 1526) / 5 = 95 per step.
    EXPECT_EQ(ejes.etiquetasY, (std::array<QString, 6>{"1526", "1621", "1716", "1811", "1906", "2001"}));
    EXPECT_FALSE(ejes.ceroY);

    // With the year on X the labels are the plain extremes and the points spread over 1370..8280.
    const EjesGrafica porAno = PrepararGrafica(kFecha, kGrupo, kAncho, kAlto);
    EXPECT_EQ(porAno.etiquetaMinimoX, "1526");
    EXPECT_EQ(porAno.etiquetaMaximoX, "2001");
    EXPECT_EQ(PuntosGrafica[1].Numero, 30) << "ascending X: zinc first";
    EXPECT_EQ(PuntosGrafica[1].PosX, "1370");
    EXPECT_EQ(PuntoDe(116).PosX, "8280");
    // Group labels are whole: steps of 17 / 5 = 3.4 round 4.4 to 4 and 14.6 to 15.
    EXPECT_EQ(porAno.etiquetasY, (std::array<QString, 6>{"1", "4", "8", "11", "15", "18"}));
}

TEST_P(Graficas, EtiquetasYConDosDecimalesComoMucho) {
    MinimoY = 0;
    MaximoY = 1;
    UnidadY = "";
    // With MinimoY 0 and MaximoY 1, the step is 0.2 and labels keep their decimals.
    const auto ejes = CalcularEjes(false, kAncho, kAlto);
    EXPECT_EQ(ejes.etiquetasY,
              (std::array<QString, 6>{"0", Sep("0,2"), Sep("0,4"), Sep("0,6"), Sep("0,8"), "1"}));
    MinimoY = 0;
    MaximoY = 0.01f;
    EXPECT_EQ(CalcularEjes(false, kAncho, kAlto).etiquetasY[1], "0") << "0.002 keeps no decimals";
    MinimoY = 1500; // whole labels round each step: 100.2 per step
    MaximoY = 2001;
    // Unlike the calls above, this one asks for whole labels, so each value rounds: 1500 + 3 ×
    // 100.2 = 1800.6 becomes 1801.
    EXPECT_EQ(CalcularEjes(true, kAncho, kAlto).etiquetasY,
              (std::array<QString, 6>{"1500", "1600", "1700", "1801", "1901", "2001"}));
    MinimoY = -1;
    MaximoY = 1.5f;
    // Range -1..1.5 gives steps of 0.5, so the labels run -1, -0.5 and up.
    EXPECT_EQ(CalcularEjes(false, kAncho, kAlto).etiquetasY[0], "-1");
    EXPECT_EQ(CalcularEjes(false, kAncho, kAlto).etiquetasY[1], Sep("-0,5"));
}

TEST_P(Graficas, LineasDeCeroSoloBajoCero) {
    // Boiling point on X: in Celsius the range runs below zero, so a zero line is drawn; in Kelvin
    // the minimum is 4 K and there is none.
    const EjesGrafica celsius = PrepararGrafica(kEbullicion, kNumero, kAncho, kAlto);
    ASSERT_TRUE(celsius.ceroX);
    EXPECT_EQ(*celsius.ceroX, 1300 + 300) << "counted from the Y axis: 268.9 / 6198.9 of 6910 is 299.75";
    EXPECT_EQ(celsius.etiquetaMinimoX, Sep("-268,9") + UnidadCelsius);
    CambiarUnidad(UnidadKelvin);
    const EjesGrafica kelvin = PrepararGrafica(kEbullicion, kNumero, kAncho, kAlto);
    EXPECT_FALSE(kelvin.ceroX);
    EXPECT_EQ(kelvin.etiquetaMinimoX, "4 K");
}

TEST_P(Graficas, OrdenPorXYValoresQueFaltan) {
    PrepararGrafica(kEbullicion, kNumero, kAncho, kAlto);
    EXPECT_EQ(PuntosGrafica[1].Numero, 2) << "helium boils lowest";
    EXPECT_NE(PosicionDe(1), 1);
    // Points with a boiling point come first in ascending X; the last 21, without one, carry "--".
    for (int i = 2; i <= NumeroElementos - 21; ++i)
        EXPECT_LE(Pos(PuntosGrafica[i - 1].PosX), Pos(PuntosGrafica[i].PosX)) << i;
    for (int i = NumeroElementos - 20; i <= NumeroElementos; ++i)
        EXPECT_EQ(PuntosGrafica[i].PosX, "--") << i;

    PrepararGrafica(kDensidad, kNumero, kAncho, kAlto);
    for (int i = 1; i <= NumeroElementos; ++i)
        EXPECT_EQ(PuntosGrafica[i].PosX == "--", i > NumeroElementos - 23) << i;
    EXPECT_EQ(PuntosGrafica[NumeroElementos - 22].Numero, 85);
    EXPECT_EQ(PuntosGrafica[NumeroElementos - 21].Numero, 87);
    // With the atomic number on Y, each point's Y holds its own number as text.
    for (int i = 1; i <= NumeroElementos; ++i)
        EXPECT_EQ(PuntosGrafica[i].Y, QString::number(PuntosGrafica[i].Numero));
}

TEST_P(Graficas, MismaPropiedadEnLaDiagonal) {
    PrepararGrafica(kDensidad, kDensidad, kAncho, kAlto);
    for (int i = 1; i <= NumeroElementos; ++i) {
        const PuntoGrafica& p = PuntosGrafica[i];
        if (!TienePosicion(p)) continue;
        // The same property on both axes puts each point at the same fraction of width and height,
        // on the diagonal.
        EXPECT_NEAR((Pos(p.PosX) - 1370) / 6910, (4250 - Pos(p.PosY)) / 3900, 0.001) << p.Numero;
    }
}

TEST_P(Graficas, LecturasBajoElPuntero) {
    PrepararGrafica(kNumero, kEbullicion, kAncho, kAlto);
    const float xH = Pos(PuntoDe(1).PosX), yH = Pos(PuntoDe(1).PosY);
    const float xHe = Pos(PuntoDe(2).PosX), yHe = Pos(PuntoDe(2).PosY);
    ASSERT_LT(xHe - xH, 180) << "the two balls overlap";
    const float entre = (xH + xHe) / 2;
    struct Caso {
        const char* nombre;
        Lectura lectura;
        qint16 elemento;
    };
    // Ball hits cover a box reaching 90 inclusive from the centre in x and y, and 91 misses.
    // Histogram hits ignore y and reach 30 in x, so xH + 30 falls in helium's band and xH - 31 in
    // none. A bar hits from the axis at 4250 up to its point but not above it, and a point without
    // Y has no bar. Where two shapes overlap, the point with the larger X wins.
    const Caso casos[] = {
        {"bola de hidrogeno", InfoPuntos(xH - 80, yH), 1},
        {"solapadas: gana la X mayor", InfoPuntos(entre, (yH + yHe) / 2), 2},
        {"borde incluido", InfoPuntos(xH - 90, yH + 90), 1},
        {"fuera", InfoPuntos(xH - 91, yH), 0},
        {"vacio", InfoPuntos(5000, 500), 0},
        {"histograma sin mirar y", InfoHistograma(xH, 0), 1},
        {"histograma solapado", InfoHistograma(xH + 30), 2},
        {"histograma fuera", InfoHistograma(xH - 31), 0},
        {"barra", InfoBarras(xH, 4250), 1},
        {"sobre la barra", InfoBarras(xH, yH - 1), 0},
        {"sin y no hay barra", InfoBarras(Pos(PuntoDe(116).PosX), 4000), 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.lectura.elemento, c.elemento) << c.nombre;
    EXPECT_EQ(InfoPuntos(xH - 80, yH).texto,
              QString::fromUtf8("1 : Hidrógeno : ") + Sep("-252,7") + UnidadCelsius);
    // A reading over nothing still has its separators, with empty fields.
    EXPECT_EQ(InfoPuntos(5000, 500).texto, " : : ");

    CargarTextosIngles();
    PrepararGrafica(kEbullicion, kNumero, kAncho, kAlto);
    const PuntoGrafica& h = PuntoDe(1);
    const Lectura l = InfoPuntos(Pos(h.PosX), Pos(h.PosY));
    EXPECT_EQ(l.elemento, 1) << "the point's element, not its position " << PosicionDe(1);
    // In English the reading lists value, name, then number, the reverse of the Spanish order
    // above.
    EXPECT_EQ(l.texto, Sep("-252,7") + UnidadCelsius + " : Hydrogen : 1");
}

// Each test above is instantiated once per separator, named by prueba::NombreSeparador.
INSTANTIATE_TEST_SUITE_P(Separadores, Graficas, testing::ValuesIn(prueba::kSeparadores),
                         prueba::NombreSeparador);

TEST(Ejes, OnceEntradasConSusNumerosYUnidades) {
    prueba::ProgramaTemporal programa;
    const qint16 numeros[] = {4, 5, 12, 13, 10, 11, 8, 18, 19, 20, 21};
    // Eleven axis entries, in the order the graph offers them, each linked to the text number
    // listed.
    ASSERT_EQ(EntradasEjes.size(), std::size(numeros));
    for (size_t i = 0; i < std::size(numeros); ++i)
        EXPECT_EQ(EntradasEjes[i].numeroTexto, numeros[i]) << i;
    EXPECT_EQ(UnidadEje(7), "") << "electronegativity has no unit on the graph";
    EXPECT_EQ(UnidadEje(4), SufijoPeso);
    EXPECT_EQ(UnidadEje(10), SufijoRadio);
    for (int p = 0; p < 11; ++p)
        EXPECT_EQ(EjeConEnteros(p), p == 0 || p == 1 || p == 6) << p;
    EXPECT_EQ(ValorEje(26, 0), "26");
    // A value of -1 is shown as "--", as for points without a value.
    EXPECT_EQ(ValorEje(26, -1), "--");
}

TEST(Ejes, BolaPorElFondoDeLaCelda) {
    EXPECT_EQ(BolaDeFondo(ColorMetal), ColorBola::Verde);
    EXPECT_EQ(BolaDeFondo(ColorSemimetal), ColorBola::Amarilla);
    EXPECT_EQ(BolaDeFondo(ColorNoMetal), ColorBola::Roja);
    EXPECT_EQ(BolaDeFondo(ColorGasNoble), ColorBola::Azul);
    // A background that matches no table colour gives no ball colour at all.
    EXPECT_FALSE(BolaDeFondo(ColorRGB{1, 2, 3}));
}

} // namespace
} // namespace corvane
