#pragma once

#include "core/Elemento.h"
#include "core/TablaElementos.h"
#include "table/ColorRGB.h"
#include "temperature/modTemperatura.h"

#include <QString>

#include <array>
#include <optional>

namespace corvane {

// Background of a cell: the element's character.
inline constexpr ColorRGB ColorMetal{65, 254, 65};
inline constexpr ColorRGB ColorSemimetal{254, 225, 68};
inline constexpr ColorRGB ColorNoMetal{255, 102, 102};
inline constexpr ColorRGB ColorGasNoble{117, 175, 255};

// Text colour of a cell: the element's state at the current temperature.
inline constexpr ColorRGB ColorGas{255, 255, 255};
inline constexpr ColorRGB ColorLiquido{0, 0, 255};
inline constexpr ColorRGB ColorSolido{0, 0, 0};
inline constexpr ColorRGB ColorSinDatos{170, 170, 170};

// The colour of a character code "M", "S", "N" or "G"; nothing for any other code.
std::optional<ColorRGB> ColorDeCaracter(const QString& caracter);
ColorRGB ColorDeEstado(EstadoMateria estado);

// What the cells of the main window show. The colours are the single source of what the table displays:
// the filter, the graph's balls and bars and the printed table read them here. Index = atomic number.
struct Celda {
    ColorRGB fondo;
    ColorRGB letra;
    bool visible = true;
};
struct CeldasTabla {
    std::array<Celda, MaximoElementos + 1> celda; // slot 0 unused
    bool lineaLantanidos = true;                  // dotted line from period 6 to the lanthanide row
    bool lineaActinidos = true;                   // dotted line from period 7 to the actinide row
};

// The main window's cells; the window mirrors them after each change.
extern CeldasTabla CeldasPrincipal;

// Background of cell n from its element's character; an unknown code leaves the background as it was.
void ColorCaracter(CeldasTabla& celdas, int n);

// Text colour of cell n from its element's state; false (and nothing changed) when the state cannot be
// computed because the current temperature or a value does not read as a number.
bool ColorEstado(CeldasTabla& celdas, int n);

// Both colours of every cell of the table in use, as the cells are prepared at start-up.
void PrepararColores(CeldasTabla& celdas);

} // namespace corvane
