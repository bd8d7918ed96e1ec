/*
 * Tests the default colouring and the filter menu of the element table: background by chemical
 * character, text colour by state at the current temperature, and FiltrarCeldas and
 * RefrescarEstados, which set each cell's visibility and the lanthanide and actinide lines. Before
 * each test the fixture colours a new CeldasTabla with PrepararColores, once per decimal
 * separator. Changing the temperature goes through the global TemperaturaActual and only takes
 * effect when RefrescarEstados is called. Filter positions are menu indices into EntradasFiltro.
 */
#include "core/TablaElementos.h"
#include "core/modValores.h"
#include "support/Soporte.h"
#include "table/modColores.h"
#include "table/modFiltro.h"

#include <set>

namespace corvane {
namespace {

// Inclusive at both ends.
std::set<int> Rango(int desde, int hasta) {
    std::set<int> s;
    for (int n = desde; n <= hasta; ++n)
        s.insert(n);
    return s;
}

// Collects the atomic numbers of visible cells, from 1 up.
std::set<int> Visibles(const CeldasTabla& celdas) {
    std::set<int> s;
    for (int n = 1; n <= NumeroElementos; ++n)
        if (celdas.celda[n].visible) s.insert(n);
    return s;
}

class ColoresFiltros : public testing::TestWithParam<const char*> {
protected:
    prueba::ProgramaTemporal programa{QString::fromLatin1(GetParam())};
    CeldasTabla celdas;
    // Every test starts from freshly coloured cells and then filters or refreshes them.
    void SetUp() override { PrepararColores(celdas); }
    // Cases write ',' as the decimal mark; it is swapped for the user's separator, so "-7,2"
    // becomes "-7.2" under a point.
    void Temperatura(const char* texto) {
        TemperaturaActual = QString::fromLatin1(texto).replace(QLatin1Char(','), SeparadorDecimal);
    }
};

TEST_P(ColoresFiltros, ColoresA29Grados) {
    struct Caso {
        int numero;
        ColorRGB fondo;
        ColorRGB letra;
    };
    // Background comes from character and text colour from state: caesium (55) is already liquid
    // while gallium (31) is still solid, and elements from 96 on have no state data.
    const Caso casos[] = {
        {1, ColorNoMetal, ColorGas},      {2, ColorGasNoble, ColorGas},     {5, ColorSemimetal, ColorSolido},
        {26, ColorMetal, ColorSolido},    {80, ColorMetal, ColorLiquido},   {55, ColorMetal, ColorLiquido},
        {31, ColorMetal, ColorSolido},    {35, ColorNoMetal, ColorLiquido}, {96, ColorMetal, ColorSinDatos},
        {116, ColorMetal, ColorSinDatos},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(celdas.celda[c.numero].fondo.Valor(), c.fondo.Valor()) << c.numero;
        EXPECT_EQ(celdas.celda[c.numero].letra.Valor(), c.letra.Valor()) << c.numero;
    }
    EXPECT_EQ(ColorGas, (ColorRGB{255, 255, 255}));
    EXPECT_EQ(ColorSinDatos, (ColorRGB{170, 170, 170}));
}

TEST_P(ColoresFiltros, CadaPosicionMuestraSuConjunto) {
    // Solids are everything minus gases, liquids and elements without data, which leaves 80.
    const std::set<int> todas = Rango(1, 116);
    const std::set<int> gases{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
    const std::set<int> liquidos{35, 55, 80, 87};
    const std::set<int> sinDatos = Rango(96, 116);
    std::set<int> solidos = todas;
    for (const auto* s : {&gases, &liquidos, &sinDatos})
        for (int n : *s)
            solidos.erase(n);
    std::set<int> metales;
    // Metals are taken from the table's own Caracter field rather than listed by hand.
    for (int n = 1; n <= NumeroElementos; ++n)
        if (TablaElementos[n].Caracter == "M") metales.insert(n);

    struct Caso {
        const char* nombre;
        int posicion;
        std::set<int> visibles;
        bool lantanidos;
        bool actinidos;
    };
    const Caso casos[] = {
        {"Todos", 0, todas, true, true},
        {"Vacia", 1, {}, false, false},
        {"separador", 2, todas, true, true},
        {"Metales", 3, metales, true, true},
        {"Semimetales", 4, {5, 14, 32, 33, 51, 52, 84, 85}, false, false},
        {"No metales", 5, {1, 6, 7, 8, 9, 15, 16, 17, 34, 35, 53}, false, false},
        {"Gases nobles", 6, {2, 10, 18, 36, 54, 86}, false, false},
        {"separador", 7, todas, true, true},
        {"Gaseosos", 8, gases, false, false},
        {"Liquidos", 9, liquidos, false, false},
        {"Solidos", 10, solidos, true, true},
        {"Sin datos", 11, sinDatos, false, false},
    };
    for (const Caso& c : casos) {
        // Resets visibility first, because a position outside the menu leaves cells as they were
        // and one case must not inherit another's cells.
        FiltrarCeldas(celdas, FiltroVacia);
        FiltrarCeldas(celdas, c.posicion);
        EXPECT_EQ(Visibles(celdas), c.visibles) << c.nombre;
        EXPECT_EQ(celdas.lineaLantanidos, c.lantanidos) << c.nombre;
        EXPECT_EQ(celdas.lineaActinidos, c.actinidos) << c.nombre;
    }
    EXPECT_EQ(solidos.size(), 80u);
}

// Positions outside 0 to 11 keep the cells as they are, including cells shown by hand, but the
// lines are recomputed from the cells.
TEST_P(ColoresFiltros, SinSeleccionLasCeldasQuedanYLasLineasSiguen) {
    FiltrarCeldas(celdas, 9);
    celdas.celda[56].visible = celdas.celda[57].visible = true; // shown by hand
    // Turned off by hand; showing lanthanum (57) must switch it back on.
    celdas.lineaLantanidos = false;
    for (int posicion : {-1, 12, 99}) {
        FiltrarCeldas(celdas, posicion);
        EXPECT_EQ(Visibles(celdas), (std::set<int>{35, 55, 56, 57, 80, 87})) << posicion;
        EXPECT_TRUE(celdas.lineaLantanidos) << "the lines follow the cells even then";
        EXPECT_FALSE(celdas.lineaActinidos);
    }
}

// Dragging the thermometer with "Líquidos" chosen re-filters live; the bounds are inclusive upwards.
TEST_P(ColoresFiltros, RefrescarSigueALaTemperatura) {
    // Position of "Líquidos" in the menu.
    constexpr int kLiquidos = 9;
    struct Caso {
        const char* temperatura;
        std::set<int> liquidos;
    };
    // An element counts as liquid from its melting point up to just below its boiling point: at
    // -7.2 bromine is in, and at 58 it is out.
    const Caso casos[] = {
        {"-7,3", {80}},       // bromine still solid, mercury liquid
        {"-7,2", {35, 80}},   // bromine exactly at its melting point
        {"27", {35, 80, 87}}, // francium melts at 27
        {"57,9", {15, 31, 35, 37, 55, 80, 87}},
        {"58", {15, 31, 37, 55, 80, 87}}, // bromine boils at exactly 58
    };
    for (const Caso& c : casos) {
        Temperatura(c.temperatura);
        // Returns true when the temperature text is a number.
        EXPECT_TRUE(RefrescarEstados(celdas, kLiquidos));
        EXPECT_EQ(Visibles(celdas), c.liquidos) << c.temperatura;
    }
    Temperatura("58");
    // With gases (position 8) at 58 degrees, bromine's text turns to the gas colour.
    RefrescarEstados(celdas, 8);
    EXPECT_EQ(celdas.celda[35].letra, ColorGas);
}

TEST_P(ColoresFiltros, UnaTemperaturaQueNoEsNumeroLoDejaTodoComoEstaba) {
    FiltrarCeldas(celdas, 9);
    // A full copy, so every cell can be compared after each failed refresh.
    const CeldasTabla antes = celdas;
    // Empty text, a bare minus and "1-2" are not numbers.
    for (const char* texto : {"", "-", "1-2"}) {
        Temperatura(texto);
        EXPECT_FALSE(RefrescarEstados(celdas, 0)) << texto;
        for (int n = 1; n <= NumeroElementos; ++n) {
            EXPECT_EQ(celdas.celda[n].letra, antes.celda[n].letra) << texto << " " << n;
            EXPECT_EQ(celdas.celda[n].visible, antes.celda[n].visible) << texto << " " << n;
        }
    }
}

TEST_P(ColoresFiltros, UnCaracterDesconocidoDejaElFondo) {
    // An unknown character leaves the previous background; a known one such as "G" replaces it.
    TablaElementos[26].Caracter = "X";
    ColorCaracter(celdas, 26);
    EXPECT_EQ(celdas.celda[26].fondo, ColorMetal);
    TablaElementos[26].Caracter = "G";
    ColorCaracter(celdas, 26);
    EXPECT_EQ(celdas.celda[26].fondo, ColorGasNoble);
}

INSTANTIATE_TEST_SUITE_P(Separadores, ColoresFiltros, testing::ValuesIn(prueba::kSeparadores),
                         prueba::NombreSeparador);

TEST(EntradasFiltro, DoceEntradasConSusNumerosDeTexto) {
    // Twelve entries, with 0 for the two separator entries that have no text number.
    const qint16 esperados[] = {116, 117, 0, 118, 119, 120, 121, 0, 122, 123, 124, 125};
    ASSERT_EQ(EntradasFiltro.size(), std::size(esperados));
    for (size_t i = 0; i < EntradasFiltro.size(); ++i)
        EXPECT_EQ(EntradasFiltro[i].numeroTexto, esperados[i]) << i;
    EXPECT_STREQ(EntradasFiltro[0].textoInicial, "Todos");
    EXPECT_STREQ(EntradasFiltro[2].textoInicial, "- - - -");
    EXPECT_STREQ(EntradasFiltro[9].textoInicial, "Líquidos");
}

} // namespace
} // namespace corvane
