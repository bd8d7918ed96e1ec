#pragma once

namespace corvane {

// How a change of temperature reaches the other windows, set at start-up before the windows are built:
// - every change of the temperature recolours the main window's cells and applies its filter again;
// - a unit switch gives the temperature window its new look and temperature, redraws the graph, and shows
//   the converted boiling and melting points in the data sheet and in the main window's data box.
// Windows not built yet are skipped.
void ConectarTemperatura();

} // namespace corvane
