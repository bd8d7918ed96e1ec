/*
 * Computes WCAG 2 luminance and contrast from sRGB channels, and picks black or white text for a
 * background.
 */
#include "table/modContraste.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

double Lineal(int canal) {
    const double c = canal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double LuminanciaRelativa(ColorRGB color) {
    return 0.2126 * Lineal(color.r) + 0.7152 * Lineal(color.g) + 0.0722 * Lineal(color.b);
}

double RazonContraste(ColorRGB a, ColorRGB b) {
    const double la = LuminanciaRelativa(a);
    const double lb = LuminanciaRelativa(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColorRGB LetraLegible(ColorRGB fondo) {
    // Against black the ratio is (L + 0.05) / 0.05, against white 1.05 / (L + 0.05).
    const double l = LuminanciaRelativa(fondo);
    // Compares the two ratios without dividing: black wins when (L+0.05)² ≥ 0.0525, roughly L ≥
    // 0.179. For example, white (L=1) gives 1.1025, so it takes black.
    return (l + 0.05) * (l + 0.05) >= 1.05 * 0.05 ? LetraNegra : LetraBlanca;
}

} // namespace corvane
