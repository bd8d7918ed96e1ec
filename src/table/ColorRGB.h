#pragma once

#include <QtGlobal>

namespace corvane {

// A colour as the logic keeps it (no QtGui in the core library); the windows turn it into a QColor.
struct ColorRGB {
    int r = 0;
    int g = 0;
    int b = 0;

    friend constexpr bool operator==(const ColorRGB&, const ColorRGB&) = default;
    // 0xRRGGBB, for printing a colour in a test failure or keying a map.
    constexpr quint32 Valor() const { return quint32(r) << 16 | quint32(g) << 8 | quint32(b); }
};

} // namespace corvane
