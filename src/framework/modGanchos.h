#pragma once

#include <functional>

class QPixmap;
class QWidget;

namespace corvane {

// Calls from one window to a window of another folder. Windows of different folders do not include each
// other: the caller goes through a hook declared here, and the window (or start-up) that answers sets it.
// An unset hook does nothing, so a window built alone, as tests build it, needs nothing else.

// Opens the data sheet of element `n`: a press on a cell, a point of the graph, the calculator's menu. The
// data sheet sets it when it is built.
void VerDatosAvanzados(int n);
void EstablecerVerDatosAvanzados(std::function<void(int n)> hacer);

// Shows the periodic table window, its first-paint work done: the calculator's "Tabla periódica". Start-up
// sets it.
void MostrarTablaPeriodica();
void EstablecerMostrarTablaPeriodica(std::function<void()> mostrar);

// The maker's logo box on `ventana` with its top-left corner at (izquierda, arriba) layout units; start-up
// sets the builder from the credits before the windows are built.
using ConstructorLogo = std::function<void(QWidget* ventana, int izquierda, int arriba)>;
void PonerLogo(QWidget* ventana, int izquierda, int arriba);
void EstablecerConstructorLogo(ConstructorLogo construir);

// Puts a picture on the clipboard, with a message over `dueno` when the clipboard refuses it: the main
// window's copy of the table. Start-up sets it from the copies of the data sheet and the graph; false while
// unset.
using CopiaImagen = std::function<bool(QWidget* dueno, const QPixmap& imagen)>;
bool PonerImagenEnPortapapeles(QWidget* dueno, const QPixmap& imagen);
void EstablecerCopiaImagen(CopiaImagen copiar);

} // namespace corvane
