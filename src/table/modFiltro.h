#pragma once

#include "table/modColores.h"

#include <QString>

#include <array>

namespace corvane {

// One entry of the main window's filter list: its text before the first language is applied and the text
// number it carries as item data (0 for the two separator lines).
struct EntradaFiltro {
    const char* textoInicial; // UTF-8
    qint16 numeroTexto;
};

// The twelve entries in list order; position = index. LlenarFiltro adds them in this order.
extern const std::array<EntradaFiltro, 12> EntradasFiltro;

inline constexpr int FiltroTodos = 0;
inline constexpr int FiltroVacia = 1;

// Applies the entry at `posicion` to the cells: 0, 2 and 7 show all, 1 hides all, 3 to 6 show the cells whose
// background is that character's colour, 8 to 11 those whose text colour is that state's colour (exact
// equality). No selection (-1) or any other position leaves the cells as they are. Either way each dotted
// line then shows exactly when both cells it joins are shown (56 and 57; 88 and 89).
void FiltrarCeldas(CeldasTabla& celdas, int posicion);

// After a change of the current temperature: the text colours of cells 1 to NumeroElementos in order, then
// the filter at `posicion`. A temperature that does not read as a number stops it at the first cell with
// data, so colours and filter stay as they were; false then.
bool RefrescarEstados(CeldasTabla& celdas, int posicion);

} // namespace corvane
