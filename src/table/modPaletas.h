#pragma once

#include "table/ColorRGB.h"

#include <QString>

#include <array>

namespace corvane {

// Sequential palettes for colouring the table by a property: perceptually uniform, lightness rising with the
// value, and readable with the common colour-vision deficiencies. Viridis is the default.
enum class Paleta { Viridis, Cividis };

inline constexpr int PasosPaleta = 256;

// The steps from the lowest value (index 0, darkest) to the highest (index 255, lightest).
const std::array<ColorRGB, PasosPaleta>& ColoresPaleta(Paleta paleta);

// The step nearest to `posicion` on 0..1; positions outside it take the end steps.
ColorRGB ColorEnPaleta(Paleta paleta, double posicion);

// The settings key ("viridis", "cividis") and its reverse, in any letter case; an unknown key is viridis.
QString ClavePaleta(Paleta paleta);
Paleta PaletaDeClave(const QString& clave);

// The palette's name as menus show it: a proper name, the same in every language.
QString NombrePaleta(Paleta paleta);

} // namespace corvane
