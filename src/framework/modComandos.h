#pragma once

#include <QString>

#include <functional>

namespace corvane {

// The commands of the label buttons and of some menu entries. A label button's index is its command, so
// indices are unique in the program except 0, which the main and the about window both carry.
enum Comando : int {
    ComandoColaborar = 0,              // message box with the collaboration text
    ComandoGraficas = 1,               // shows the graph window
    ComandoLeyenda = 2,                // the legend against the screen's right edge
    ComandoImprimirTabla = 3,          // prints the table; the argument is the filter position
    ComandoTemperatura = 4,            // the temperature window against the screen's left edge
    ComandoCopiarDatos = 5,            // the data sheet's picture to the clipboard
    ComandoImprimirDatos = 6,          // the data sheet's picture to the printer
    ComandoVolverDatos = 7,            // hides the data sheet
    ComandoCopiarGrafica = 8,          // the graph's picture to the clipboard
    ComandoImprimirGrafica = 9,        // the graph's picture to the printer
    ComandoVolverLeyenda = 10,         // hides the legend
    ComandoVolverAcercaDe = 11,        // hides the about window
    ComandoTemperaturaPorDefecto = 12, // back to 29 in Celsius
    ComandoVolverTemperatura = 13,     // closes the temperature window
    ComandoCalculadora = 14,           // shows the calculator with its editor and picker as set
};
inline constexpr int PrimerComando = ComandoColaborar;
inline constexpr int UltimoComando = ComandoCalculadora;

// Runs command `indice`. Commands whose window is not built, and indices outside
// PrimerComando..UltimoComando, do nothing. Built in: 0, 1, 2, 4, 7, 10 and 11. Windows that need more (3, 5,
// 6, 8, 9, 12, 13, 14) register their command with RegistrarComando when they are built; a registered command
// replaces the built-in one. `argumento` matters only to ComandoImprimirTabla (the filter position as text,
// "-1" for none).
void EjecutarBoton(int indice, const QString& argumento = QString());

using ComandoBoton = std::function<void(const QString& argumento)>;
void RegistrarComando(int indice, ComandoBoton comando);

// Forgets a registered command, so the built-in one (or nothing) runs again.
void QuitarComando(int indice);

// The collaboration text as the message box shows it: every "%" of the language's text a line break.
QString TextoColaborar();

} // namespace corvane
