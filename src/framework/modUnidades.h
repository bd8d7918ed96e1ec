#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace corvane {

// Window layouts are written in layout units, 15 to a logical pixel.
inline constexpr int UnidadesPorPixel = 15;

// Layout units to pixels, halves to the even pixel: Px(22.5) = 2, Px(37.5) = 2.
inline int Px(double unidades) {
    return static_cast<int>(std::nearbyint(unidades / UnidadesPorPixel));
}

// Pixels back to layout units.
inline int Unidades(int pixeles) {
    return pixeles * UnidadesPorPixel;
}

inline QPoint PxPunto(double x, double y) {
    return {Px(x), Px(y)};
}
inline QSize PxTamano(double ancho, double alto) {
    return {Px(ancho), Px(alto)};
}
inline QRect PxRect(double x, double y, double ancho, double alto) {
    return {Px(x), Px(y), Px(ancho), Px(alto)};
}

} // namespace corvane
