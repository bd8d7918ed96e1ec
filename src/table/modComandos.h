#pragma once

#include <QString>

#include <functional>

namespace corvane {

// Runs command `indice` (0..14) of the label buttons and of some menu entries. Commands whose window is not
// built, and indices outside 0..14, do nothing. Built in: 0 collaboration text, 1 show the graph window, 2
// legend against the screen's right edge, 4 temperature window against the left edge, 7 hide the data sheet,
// 10 hide the legend, 11 hide the about window. Windows that need more (3, 5, 6, 8, 9, 12, 13, 14) register
// their command with RegistrarComando when they are built; a registered command replaces the built-in one.
// `argumento` matters only to command 3 (the filter position as text, "-1" for none).
void EjecutarBoton(int indice, const QString& argumento = QString());

using ComandoBoton = std::function<void(const QString& argumento)>;
void RegistrarComando(int indice, ComandoBoton comando);

// Forgets a registered command, so the built-in one (or nothing) runs again.
void QuitarComando(int indice);

// The collaboration text as the message box shows it: every "%" of the language's text a line break.
QString TextoColaborar();

} // namespace corvane
