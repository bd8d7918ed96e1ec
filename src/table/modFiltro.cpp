/*
 * Holds the filter menu's entries and applies a menu position to CeldasTabla by setting each
 * cell's visibility. Positions follow the order of EntradasFiltro. Character filters compare
 * backgrounds and state filters compare text colours, so the colours must be prepared first.
 * RefrescarEstados recomputes the states and then reapplies the filter.
 */
#include "table/modFiltro.h"

#include <optional>

namespace corvane {

const std::array<EntradaFiltro, 12> EntradasFiltro = {{
    {"Todos", 116},
    {"Vacía", 117},
    {"- - - -", 0},
    {"Metales", 118},
    {"Semimetales", 119},
    {"No metales", 120},
    {"Gases nobles", 121},
    {"- - - -", 0},
    {"Gaseosos", 122},
    {"Líquidos", 123},
    {"Sólidos", 124},
    {"Sin datos", 125},
}};

namespace {

void MostrarTodas(CeldasTabla& celdas, bool visible) {
    for (int n = 1; n <= NumeroElementos; ++n)
        celdas.celda[n].visible = visible;
}

void MostrarPorFondo(CeldasTabla& celdas, ColorRGB color) {
    for (int n = 1; n <= NumeroElementos; ++n)
        celdas.celda[n].visible = celdas.celda[n].fondo == color;
}

void MostrarPorLetra(CeldasTabla& celdas, ColorRGB color) {
    for (int n = 1; n <= NumeroElementos; ++n)
        celdas.celda[n].visible = celdas.celda[n].letra == color;
}

} // namespace

void FiltrarCeldas(CeldasTabla& celdas, int posicion) {
    static constexpr ColorRGB kFondos[] = {ColorMetal, ColorSemimetal, ColorNoMetal, ColorGasNoble};
    static constexpr ColorRGB kLetras[] = {ColorGas, ColorLiquido, ColorSolido, ColorSinDatos};
    switch (posicion) {
    case 0:
    case 2:
    case 7:
        MostrarTodas(celdas, true);
        break;
    case 1:
        MostrarTodas(celdas, false);
        break;
    case 3:
    case 4:
    case 5:
    case 6:
        // For example, position 4 (Semimetales) reads kFondos[1], ColorSemimetal, so both arrays
        // must follow the menu's order.
        MostrarPorFondo(celdas, kFondos[posicion - 3]);
        break;
    case 8:
    case 9:
    case 10:
    case 11:
        MostrarPorLetra(celdas, kLetras[posicion - 8]);
        break;
    default:
        break;
    }
    const auto& c = celdas.celda;
    // A dotted line shows only when both of its neighbouring cells are visible: 56 and 57 for the
    // lanthanides, 88 and 89 for the actinides.
    celdas.lineaLantanidos = c[56].visible && c[57].visible;
    celdas.lineaActinidos = c[88].visible && c[89].visible;
}

bool RefrescarEstados(CeldasTabla& celdas, int posicion) {
    // Stops at the first element whose state fails: earlier cells already hold new text colours,
    // and the filter is not reapplied.
    for (int n = 1; n <= NumeroElementos; ++n)
        if (!ColorEstado(celdas, n)) return false;
    FiltrarCeldas(celdas, posicion);
    return true;
}

} // namespace corvane
