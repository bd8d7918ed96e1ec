#pragma once

#include <QString>

namespace corvane {

// The window side of language switches: the splash, the main window's flags and menus, and the credits that
// follow a language. The language subsystem reaches it through the VentanasIdioma interface it declares.

// After the texts: hides the data sheet and the graph window, shows the data box's name and weight in the new
// language, sets the translator's credit and the about window's postcard text, and ticks the language's
// menu entry.
void AplicarCreditos();

// Shows the splash at 10 % when hidden, puts the marker behind the flag whose tool tip is `nombre` (or hides
// it when none is), then sets the bar to 20 %.
void MarcarBandera(const QString& nombre);

// Start-up: flag buttons, language menu entries and translators-list lines from the language folder.
void MostrarIdiomas();

// Start-up, once the first window is up: the message about a language file refused by the first switch.
void MostrarAvisosIdioma();

// Registers this window side with the language subsystem; from then on CambiarIdioma carries every switch
// into the windows.
void InstalarVentanasIdioma();

} // namespace corvane
