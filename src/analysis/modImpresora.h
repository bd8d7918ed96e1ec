#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>

class QPaintDevice;
class QPainter;
class QWidget;

namespace corvane {

// Where a printout goes: the system's default printer when there is one; when the system has none (common on
// a Linux desktop), the user is offered to save the same page as a PDF file instead. A job the system
// refuses, or a file that cannot be written, gets a message box; nothing fails silently.
enum class ResultadoImpresion { Impreso, GuardadoPdf, Cancelado, Fallo };

// Draws one page on whatever device it is given (a printer or a PDF file); the painter is active and
// unscaled, in device pixels.
using DibujoPagina = std::function<void(QPainter& pintor, QPaintDevice& pagina)>;

ResultadoImpresion ImprimirPagina(QWidget* dueno, QPageLayout::Orientation orientacion,
                                  const DibujoPagina& dibujar);

// Writes the page into a PDF file, replacing it only once the whole page is written; false when the file
// cannot be written.
bool GuardarPaginaPdf(const QString& archivo, QPageLayout::Orientation orientacion,
                      const DibujoPagina& dibujar);

// How the program asks the system and the user; tests replace both.
struct ServicioImpresion {
    std::function<bool()> hayImpresora;                     // the system has a default printer
    std::function<QString(QWidget* dueno)> pedirArchivoPdf; // empty when the user cancels
};
void EstablecerServicioImpresion(ServicioImpresion servicio);
void RestablecerServicioImpresion();

// Scales a painter so that one unit is a millimetre, or a layout unit (1/1440 inch), of its device.
void EscalarAMilimetros(QPainter& pintor, const QPaintDevice& dispositivo);
void EscalarAUnidades(QPainter& pintor, const QPaintDevice& dispositivo);

} // namespace corvane
