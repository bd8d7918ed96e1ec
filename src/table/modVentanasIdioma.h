#pragma once

#include <QString>

namespace corvane {

// The window side of language switches: the splash's progress and the messages of refused files, which the
// language subsystem reaches through the ProgresoIdioma interface it declares, and the main window's flags
// and language menu as start-up fills them. The windows take a language's texts themselves
// (Estado().IdiomaCambiado).

// Shows the splash at 10 % when hidden, puts the marker behind the flag whose tool tip is `nombre` (or hides
// it when none is), then sets the bar to 20 %.
void MarcarBandera(const QString& nombre);

// Start-up: flag buttons, language menu entries and translators-list lines from the language folder.
void MostrarIdiomas();

// Start-up, once the first window is up: the message about a language file refused by the first switch.
void MostrarAvisosIdioma();

// Registers this window side with the language subsystem; from then on CambiarIdioma shows its progress.
void InstalarVentanasIdioma();

} // namespace corvane
