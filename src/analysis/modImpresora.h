#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>

class QPaintDevice;
class QPainter;
class QWidget;

namespace corvane {

// Where a printout goes: the system's default printer when there is one; when the system has none (common on
// a Linux desktop), the user is offered to save the same page as a PDF file instead. A job the system
// refuses, or a file that cannot be written, gets a message box saying why; nothing fails silently.
enum class ResultadoImpresion { Impreso, GuardadoPdf, Cancelado, Fallo };

// Draws one page on whatever device it is given (a printer or a PDF file); the painter is active and
// unscaled, in device pixels.
using DibujoPagina = std::function<void(QPainter& pintor, QPaintDevice& pagina)>;

ResultadoImpresion ImprimirPagina(QWidget* dueno, QPageLayout::Orientation orientacion,
                                  const DibujoPagina& dibujar);

// The page as the bytes of a PDF file, laid out as the system's PDF printer lays it out; nothing when it
// could not be drawn.
std::optional<QByteArray> PdfDeLaPagina(QPageLayout::Orientation orientacion, const DibujoPagina& dibujar);

// The folder the PDF file's dialog opens in: the folder of the last PDF saved in this run while it can still
// be written, else the user's home folder.
QString CarpetaPdf();

// How the program asks the system and the user; tests replace both.
struct ServicioImpresion {
    std::function<bool()> hayImpresora;                     // the system has a default printer
    std::function<QString(QWidget* dueno)> pedirArchivoPdf; // empty when the user cancels
};
void EstablecerServicioImpresion(ServicioImpresion servicio);
// The system's printer and dialog again, and no folder remembered.
void RestablecerServicioImpresion();

// Scales a painter so that one unit is a millimetre, or a layout unit (1/1440 inch), of its device.
void EscalarAMilimetros(QPainter& pintor, const QPaintDevice& dispositivo);
void EscalarAUnidades(QPainter& pintor, const QPaintDevice& dispositivo);

} // namespace corvane
