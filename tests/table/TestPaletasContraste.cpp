/*
 * Tests the two palettes and the contrast helpers used to colour cells: each palette's end colours
 * and rising lightness, ColorEnPaleta picking a step from a 0 to 1 position, the palette keys
 * stored in settings, and RazonContraste and LetraLegible choosing black or white text. The last
 * test ties them together: every step of every palette and both no-value backgrounds must get text
 * at 4.5:1 or better.
 */
#include "support/Soporte.h"
#include "table/modColorPorPropiedad.h"
#include "table/modContraste.h"
#include "table/modPaletas.h"

namespace corvane {
namespace {

constexpr Paleta kPaletas[] = {Paleta::Viridis, Paleta::Cividis};

TEST(Paletas, ExtremosPublicadosYLuzCreciente) {
    struct Caso {
        Paleta paleta;
        ColorRGB primero;
        ColorRGB ultimo;
    };
    const Caso casos[] = {
        {Paleta::Viridis, {68, 1, 84}, {253, 231, 37}},
        {Paleta::Cividis, {0, 34, 78}, {254, 232, 56}},
    };
    for (const Caso& c : casos) {
        const auto& colores = ColoresPaleta(c.paleta);
        EXPECT_EQ(colores.front(), c.primero) << NombrePaleta(c.paleta).toStdString();
        EXPECT_EQ(colores.back(), c.ultimo);
        // Rounded to whole channels a step can dip by a hair; two steps on it is always lighter.
        for (int i = 0; i + 2 < PasosPaleta; ++i)
            EXPECT_LT(LuminanciaRelativa(colores[i]), LuminanciaRelativa(colores[i + 2])) << i;
        // Positions 0 and 1 give the end colours, and positions outside that range clamp to them.
        EXPECT_EQ(ColorEnPaleta(c.paleta, 0), c.primero);
        EXPECT_EQ(ColorEnPaleta(c.paleta, 1), c.ultimo);
        EXPECT_EQ(ColorEnPaleta(c.paleta, -3), c.primero);
        EXPECT_EQ(ColorEnPaleta(c.paleta, 7), c.ultimo);
        EXPECT_EQ(ColorEnPaleta(c.paleta, 0.25), colores[64]); // 63.75 → 64
        // 100/255 scaled by 255 gives exactly step 100.
        EXPECT_EQ(ColorEnPaleta(c.paleta, 100.0 / 255), colores[100]);
    }
    // The two palettes differ in the middle, not only at their ends.
    EXPECT_NE(ColoresPaleta(Paleta::Viridis)[128], ColoresPaleta(Paleta::Cividis)[128]);
}

TEST(Paletas, ClavesDeAjustes) {
    for (Paleta p : kPaletas)
        EXPECT_EQ(PaletaDeClave(ClavePaleta(p)), p);
    // Keys are trimmed and case-insensitive, and unknown or empty keys fall back to Viridis.
    EXPECT_EQ(PaletaDeClave(QStringLiteral(" CIVIDIS ")), Paleta::Cividis);
    for (const char* clave : {"", "magma", "viridis2"})
        EXPECT_EQ(PaletaDeClave(QString::fromLatin1(clave)), Paleta::Viridis) << clave;
}

TEST(Contraste, RazonesConocidas) {
    struct Caso {
        ColorRGB a;
        ColorRGB b;
        double razon;
    };
    // The ratio is symmetric, and greys 119 and 118 fall either side of 4.5:1, the threshold used
    // for cell text.
    const Caso casos[] = {
        {LetraNegra, LetraBlanca, 21},        {LetraBlanca, LetraNegra, 21},
        {{119, 119, 119}, LetraBlanca, 4.48}, {{118, 118, 118}, LetraBlanca, 4.54},
        {{0, 0, 255}, LetraBlanca, 8.59},     {{200, 30, 60}, {200, 30, 60}, 1},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(RazonContraste(c.a, c.b), c.razon, 0.005) << c.a.Valor() << " " << c.b.Valor();
    EXPECT_EQ(LetraLegible(LetraNegra), LetraBlanca);
    EXPECT_EQ(LetraLegible(LetraBlanca), LetraNegra);
}

// Whatever a cell's background, its text keeps at least 4.5:1, and the other choice would not do better.
TEST(Contraste, CadaPasoDeCadaPaletaYElGrisSeLeen) {
    // Both no-value backgrounds are checked along with every palette step.
    std::vector<ColorRGB> fondos{FondoSinValor, TramaSinValor};
    for (Paleta p : kPaletas)
        fondos.insert(fondos.end(), ColoresPaleta(p).begin(), ColoresPaleta(p).end());
    for (const ColorRGB& fondo : fondos) {
        const ColorRGB letra = LetraLegible(fondo);
        const ColorRGB otra = letra == LetraNegra ? LetraBlanca : LetraNegra;
        EXPECT_GE(RazonContraste(letra, fondo), 4.5) << std::hex << fondo.Valor();
        // LetraLegible returns whichever of black and white has the higher contrast.
        EXPECT_GE(RazonContraste(letra, fondo), RazonContraste(otra, fondo)) << std::hex << fondo.Valor();
    }
    EXPECT_EQ(LetraLegible(FondoSinValor), LetraNegra);
    EXPECT_EQ(LetraLegible(TramaSinValor), LetraNegra); // the text stays one colour over the hatch
}

} // namespace
} // namespace corvane
