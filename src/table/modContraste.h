#pragma once

#include "table/ColorRGB.h"

namespace corvane {

inline constexpr ColorRGB LetraNegra{0, 0, 0};
inline constexpr ColorRGB LetraBlanca{255, 255, 255};

// The relative luminance of WCAG 2: 0 for black, 1 for white.
double LuminanciaRelativa(ColorRGB color);

// The WCAG 2 contrast ratio of two colours, from 1 (equal) to 21 (black on white), in either order.
double RazonContraste(ColorRGB a, ColorRGB b);

// Black or white, whichever contrasts more with `fondo` (black on a tie). On any background one of the two
// reaches at least 4.58:1.
ColorRGB LetraLegible(ColorRGB fondo);

} // namespace corvane
