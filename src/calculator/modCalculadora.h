#pragma once

#include <functional>

class QWidget;

namespace corvane {

class frmCalculadora;
class frmElementos;
class frmFunciones;

// What ties the calculator's three windows together, and their settings in the section CALCULADORA of the
// settings file: "PrimerPlano", "Funciones", "Elementos", "Recalcular" and "Grados", applied at start-up and
// by command 14, and written at every change.

// The three windows from the registry; null when not built.
frmCalculadora* Calculadora();
frmFunciones* Funciones();
frmElementos* Elementos();

// The editor and the calculator on list `i` (0 the constants, 1 the functions, 2 the collection): ticks,
// options, the editor's list and boxes; the editor is shown while the calculator is; "Funciones" = i.
// The option clicks it causes do not run it again.
void SeleccionarLista(int i);

// The editor on list `lista` (0..2), shown; nothing for any other value or while the calculator is hidden.
void MostrarEditor(int lista);

// The user closes the editor, or unticks its list in "Ver": hidden, no list ticked or switched on,
// "Funciones" = -1.
void CerrarEditor();

// Ticks "Ver" > "Elementos" to `mostrar`, and shows or hides the picker while the calculator is visible.
void MostrarSelectorElementos(bool mostrar);

// "Ver" > "Elementos" clicked, or the picker closed by the user: the same, and "Elementos" is written.
void CambiarSelectorElementos(bool mostrar);

// Keeps `ventana` above all other windows (or not), without moving, sizing or activating it.
void PonerEnPrimerPlano(QWidget* ventana, bool arriba);

// A window the calculator opens (the table, the data sheet, the graphs, the about window) shown, brought
// forward and activated. While the calculator stays on top the window does too, so that it is not opened
// underneath; it goes back among the others when it is hidden or the user returns to the calculator.
void MostrarSobreCalculadora(QWidget* ventana);

// "Ver" > "En primer plano" clicked: the three windows follow the tick, and "PrimerPlano" is written.
void CambiarPrimerPlano(bool arriba);

// Start-up's last calculator step, in order: on top, the editor's list, the picker, recompute on load, the
// focus, the angle unit. A value that is not a setting's counts as that setting's default.
void AplicarOpcionesCalculadora();

// Command 14: the calculator shown (restored when minimised) and brought forward, with the editor and the
// picker as the settings say.
void MostrarCalculadora();

// The calculator, the editor and the picker hidden; the log emptied when `vaciarRegistro`.
void OcultarCalculadora(bool vaciarRegistro);

} // namespace corvane
