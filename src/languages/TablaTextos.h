#pragma once

#include <QString>

#include <array>

namespace corvane {

inline constexpr int NumeroTextos = 175;

// The interface texts of the current language, 1..175 (slot 0 unused); empty until a language sets them.
extern std::array<QString, NumeroTextos + 1> TablaTextos;

// The language's own name, translator credit, date, postcard request and call for translators, 1..5.
extern std::array<QString, 6> CabeceraIdioma;

// Text number n of the current language; empty outside 1..175.
QString Texto(int n);

} // namespace corvane
