/*
 * Tests colouring the table by a numeric property: the property list with its keys, names and
 * units, reading a value from an element's text fields, and ColorearPorPropiedad building a scale
 * and a background per cell from the shown elements only. Each test runs once per decimal
 * separator in prueba::kSeparadores, so expected texts are written with '.' and converted before
 * comparing. Several tests change global state in place, such as the loaded language, the
 * temperature unit and TablaElementos entries, and later checks in the same test see those
 * changes.
 */
#include "core/TablaElementos.h"
#include "core/modValores.h"
#include "languages/modTraduccionesInternas.h"
#include "support/Soporte.h"
#include "table/modColorPorPropiedad.h"
#include "temperature/modTemperatura.h"

#include <algorithm>
#include <set>
#include <vector>

namespace corvane {
namespace {

// Parameterised by separator text; googletest builds a new fixture, and so a new ProgramaTemporal,
// for each test and parameter.
class ColorPorPropiedad : public testing::TestWithParam<const char*> {
protected:
    prueba::ProgramaTemporal programa{QString::fromLatin1(GetParam())};
    // Replaces each '.' with SeparadorDecimal, so "0.071" reads "0,071" when the user's separator
    // is a comma.
    static QString ConSeparador(const char* texto) {
        return QString::fromUtf8(texto).replace(QLatin1Char('.'), SeparadorDecimal);
    }
};

TEST_P(ColorPorPropiedad, ListaClavesNombresYUnidades) {
    // The count is pinned, so adding a property means updating this number and the menu-order
    // check below.
    ASSERT_EQ(PropiedadesColor.size(), 13u);
    std::set<QString> claves;
    for (size_t i = 0; i < PropiedadesColor.size(); ++i) {
        const DatosPropiedadColor& datos = PropiedadesColor[i];
        // Entry i must hold the property whose enum value is i, so PropiedadesColor can be indexed
        // directly by the enum.
        EXPECT_EQ(static_cast<size_t>(datos.propiedad), i) << "menu order is the enum's";
        EXPECT_EQ(PropiedadColorDeClave(ClavePropiedadColor(datos.propiedad)), datos.propiedad);
        // Keys go in lowercased; an equal set size proves no two keys differ only in letter case,
        // which matters because lookup ignores case.
        claves.insert(ClavePropiedadColor(datos.propiedad).toLower());
    }
    EXPECT_EQ(claves.size(), PropiedadesColor.size());
    // Unknown, empty or near-miss keys fall back to Caracter rather than failing.
    for (const char* clave : {"", "densidad2", "Nombre", "Valencia"})
        EXPECT_EQ(PropiedadColorDeClave(QString::fromLatin1(clave)), PropiedadColor::Caracter) << clave;
    // Lookup trims spaces and ignores case.
    EXPECT_EQ(PropiedadColorDeClave(QStringLiteral(" DENSIDAD ")), PropiedadColor::Densidad);

    struct Caso {
        PropiedadColor propiedad;
        const char* espanol;
        const char* ingles;
        const char* unidadEspanol;
        const char* unidadIngles;
    };
    // Names and units both change with the language, and a property without a unit gives an empty
    // string.
    const Caso casos[] = {
        {PropiedadColor::Caracter, "Carácter", "Character", "", ""},
        {PropiedadColor::Peso, "Peso atómico", "Atomic weight", "uma", "u"},
        {PropiedadColor::Densidad, "Densidad", "Density", "g/cm^3", "g/cm^3"},
        {PropiedadColor::Fusion, "Punto de fusión", "Melting point", "ºC", "ºC"},
        {PropiedadColor::Electronegatividad, "Electronegatividad", "Electronegativity", "Escala de Pauling",
         "Pauling scale"},
        {PropiedadColor::Ionico, "Radio iónico", "Ionic radius", "Å", "Å"},
        {PropiedadColor::PIonizacion, "Primer potencial de ionización", "First ionisation potential", "V",
         "V"},
        {PropiedadColor::Fecha, "Año de descubrimiento", "Year of discovery", "", ""},
        {PropiedadColor::Periodo, "Periodo", "Period", "", ""},
    };
    // Names and units are read at call time from whichever texts are loaded; English stays loaded
    // after the loop.
    for (const bool espanol : {true, false}) {
        espanol ? CargarTextosEspanol() : CargarTextosIngles();
        for (const Caso& c : casos) {
            EXPECT_EQ(NombrePropiedadColor(c.propiedad), QString::fromUtf8(espanol ? c.espanol : c.ingles));
            EXPECT_EQ(UnidadPropiedadColor(c.propiedad),
                      QString::fromUtf8(espanol ? c.unidadEspanol : c.unidadIngles))
                << c.espanol;
        }
    }
    // The boiling-point unit follows the temperature setting: after switching to Kelvin it reads
    // "K", not "ºC".
    CambiarUnidad(UnidadKelvin);
    EXPECT_EQ(UnidadPropiedadColor(PropiedadColor::Ebullicion), QStringLiteral("K"));
}

TEST_P(ColorPorPropiedad, ValoresComoLosLeeElPrograma) {
    struct Caso {
        PropiedadColor propiedad;
        int numero;
        std::optional<double> valor;
    };
    // Missing data and Caracter, which has no numeric value, both give nullopt; Peso 99 and Fecha
    // 1937 show whole numbers come back as doubles.
    const Caso casos[] = {
        {PropiedadColor::Densidad, 26, 7.86},
        {PropiedadColor::Densidad, 85, std::nullopt},
        {PropiedadColor::Fusion, 1, -259.9},
        {PropiedadColor::Electronegatividad, 2, std::nullopt},
        {PropiedadColor::Peso, 43, 99},
        {PropiedadColor::Fecha, 43, 1937},
        {PropiedadColor::Fecha, 26, std::nullopt},
        {PropiedadColor::Grupo, 57, 3},
        {PropiedadColor::Periodo, 116, 7},
        {PropiedadColor::Caracter, 26, std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValorPropiedadColor(c.propiedad, TablaElementos[c.numero]), c.valor)
            << ClavePropiedadColor(c.propiedad).toStdString() << " " << c.numero;
    // Letters, two points, thousands grouping, "inf" and empty text all give nullopt rather than a
    // partial number, so no non-finite value reaches a scale.
    for (const char* roto : {"abc", "7.86.1", "1,234.5", "inf", ""}) {
        // Writes into the global table, so iron's density stays broken for the rest of this test.
        TablaElementos[26].Densidad = QString::fromLatin1(roto);
        EXPECT_EQ(ValorPropiedadColor(PropiedadColor::Densidad, TablaElementos[26]), std::nullopt) << roto;
    }

    CargarTextosIngles();
    // The number and unit are joined by a space, with the user's separator in the number.
    EXPECT_EQ(TextoValorColor(PropiedadColor::Covalente, TablaElementos[1]), ConSeparador("0.37 Å"));
    // A missing value gives the localised phrase, which changes with the loaded language.
    EXPECT_EQ(TextoValorColor(PropiedadColor::Ionico, TablaElementos[2]), QStringLiteral("no value"));
    // A property without a unit gives just the number, with no trailing space.
    EXPECT_EQ(TextoValorColor(PropiedadColor::Fecha, TablaElementos[43]), QStringLiteral("1937"));
    CargarTextosEspanol();
    EXPECT_EQ(TextoValorColor(PropiedadColor::Ionico, TablaElementos[2]), QStringLiteral("sin valor"));
}

// Densities span more than two decades: on the logarithmic scale osmium and iridium share the lightest step,
// lithium stays among the darkest, and the elements without a density are grey.
TEST_P(ColorPorPropiedad, DensidadEnLaTabla) {
    // The result converts to bool and is used through ->, so a failed colouring has to be checked
    // before use.
    const auto tabla = ColorearPorPropiedad(PropiedadColor::Densidad, TodosLosElementos());
    ASSERT_TRUE(tabla);
    EXPECT_EQ(tabla->escala.tipo, TipoEscala::Logaritmica);
    // The minimum is hydrogen's 0.071, which is why hydrogen takes the first palette colour below
    // and osmium the last.
    EXPECT_EQ(tabla->escala.textoMinimo, ConSeparador("0.071"));
    const auto& viridis = ColoresPaleta(Paleta::Viridis);
    EXPECT_EQ(tabla->celda[76].fondo, viridis.back());
    EXPECT_EQ(tabla->celda[1].fondo, viridis.front());

    std::vector<double> luces;
    std::set<int> grises;
    // Contrast is checked for every cell, grey ones included.
    for (int n = 1; n <= NumeroElementos; ++n) {
        const CeldaColoreada& celda = tabla->celda[n];
        EXPECT_GE(RazonContraste(celda.letra, celda.fondo), 4.5) << n;
        if (celda.sinValor) {
            EXPECT_EQ(celda.fondo, FondoSinValor) << n;
            grises.insert(n);
        } else {
            luces.push_back(LuminanciaRelativa(celda.fondo));
        }
    }
    // Astatine, francium and every element from 96 on have no density.
    std::set<int> sinDensidad{85, 87};
    for (int n = 96; n <= NumeroElementos; ++n)
        sinDensidad.insert(n);
    EXPECT_EQ(grises, sinDensidad);
    // After the sort, luces[4] is the fifth-darkest coloured cell.
    std::sort(luces.begin(), luces.end());
    EXPECT_LE(LuminanciaRelativa(tabla->celda[3].fondo), luces[4]) << "lithium among the five darkest";
    EXPECT_EQ(std::count(luces.begin(), luces.end(), luces.back()), 2)
        << "only osmium and iridium are lightest";
}

TEST_P(ColorPorPropiedad, LaEscalaSaleDeLasCeldasMostradas) {
    ConjuntoElementos mostrados;
    for (int n : {3, 11, 19, 37, 55}) // alkali metals: group 1 only
        mostrados.set(n);
    const auto grupo = ColorearPorPropiedad(PropiedadColor::Grupo, mostrados);
    ASSERT_TRUE(grupo);
    // All five alkali metals are in group 1, so the scale is constant and each cell takes the
    // palette's middle colour at position 0.5.
    EXPECT_TRUE(grupo->escala.Constante());
    EXPECT_EQ(grupo->celda[3].fondo, ColorEnPaleta(Paleta::Viridis, 0.5));
    EXPECT_EQ(grupo->celda[55].fondo, grupo->celda[3].fondo);
    // A constant scale still counts as a value, so these cells are not marked sinValor.
    EXPECT_FALSE(grupo->celda[55].sinValor);

    // Shown: the elements without a density only; hidden iron has one but the whole table is grey.
    ConjuntoElementos sinDatos;
    for (int n = 96; n <= NumeroElementos; ++n)
        sinDatos.set(n);
    // No shown element has a density, so the scale has no values and every cell, hidden ones too,
    // gets FondoSinValor.
    const auto densidad = ColorearPorPropiedad(PropiedadColor::Densidad, sinDatos, Paleta::Cividis);
    ASSERT_TRUE(densidad);
    EXPECT_TRUE(densidad->escala.sinValores);
    for (int n = 1; n <= NumeroElementos; ++n)
        EXPECT_EQ(densidad->celda[n].fondo, FondoSinValor) << n;
    EXPECT_TRUE(densidad->celda[26].sinValor);
    // The value is kept even when the cell is not coloured, so sinValor means uncoloured rather
    // than unknown.
    EXPECT_TRUE(densidad->celda[26].valor.has_value());

    // Melting points in degrees Celsius go below zero: linear, helium darkest, carbon lightest.
    const auto fusion = ColorearPorPropiedad(PropiedadColor::Fusion, TodosLosElementos(), Paleta::Cividis);
    ASSERT_TRUE(fusion);
    EXPECT_EQ(fusion->escala.tipo, TipoEscala::Lineal);
    // A minimum below zero rules out the logarithmic scale.
    EXPECT_LT(fusion->escala.minimo, 0);
    EXPECT_EQ(fusion->celda[2].fondo, ColoresPaleta(Paleta::Cividis).front());
    EXPECT_EQ(fusion->celda[6].fondo, ColoresPaleta(Paleta::Cividis).back());

    // Caracter is not numeric, so there is no coloured table to return.
    EXPECT_FALSE(ColorearPorPropiedad(PropiedadColor::Caracter, TodosLosElementos()));
}

// CeldasVisibles mirrors each cell's visible flag; bit 0 is unused since elements start at 1.
TEST_P(ColorPorPropiedad, CeldasVisiblesSiguenAlFiltro) {
    CeldasTabla celdas;
    for (int n = 1; n <= NumeroElementos; ++n)
        celdas.celda[n].visible = n % 3 == 0;
    const ConjuntoElementos visibles = CeldasVisibles(celdas);
    EXPECT_FALSE(visibles.test(0));
    for (int n = 1; n <= NumeroElementos; ++n)
        EXPECT_EQ(visibles.test(n), n % 3 == 0) << n;
    EXPECT_EQ(TodosLosElementos().count(), static_cast<size_t>(NumeroElementos));
    EXPECT_FALSE(TodosLosElementos().test(0));
}

// Runs each test once per separator, naming each run with NombreSeparador.
INSTANTIATE_TEST_SUITE_P(Separadores, ColorPorPropiedad, testing::ValuesIn(prueba::kSeparadores),
                         prueba::NombreSeparador);

} // namespace
} // namespace corvane
