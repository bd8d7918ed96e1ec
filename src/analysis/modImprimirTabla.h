#pragma once

#include "analysis/modImpresora.h"
#include "analysis/modPaginaTabla.h"

class QPaintDevice;
class QPainter;
class QWidget;

namespace corvane {

// The printed periodic table: the page of ComponerPaginaTabla for the main window's cells, drawn on the
// default printer, or into a PDF file the user names when the system has none.

// Prints the table for the main window's filter position `filtro` (-1 when nothing is selected) on a
// landscape page.
ResultadoImpresion ImprimirTabla(qint16 filtro, QWidget* dueno = nullptr);

// Makes ImprimirTabla the button's and the menu's command 3, whose argument is the filter position as text.
void InstalarImprimirTabla();

// The painter as the page expects it: millimetres, a black pen one printer pixel wide, solid fills, the
// cells' font (Times New Roman 14 pt bold italic) and texts on a transparent background. The job itself is
// opened landscape by the caller.
void PrepararImpresora(QPainter& impresora);

// On a printer or a PDF page, moves the prepared painter so that the table stands in the middle of the
// paper; other devices (a picture) keep the page at their corner.
void CentrarTabla(QPainter& impresora, const QPaintDevice& pagina);

// The whole page for `filtro` and the main window's cells (CeldasPrincipal), on a prepared painter of any
// device: a printer, a PDF file or a picture.
void DibujarTabla(QPainter& impresora, int filtro);

// One cell: filled and boxed with its symbol centred, or an empty white box when the main window hides it.
void DibujarCelda(QPainter& impresora, const CeldaPagina& celda);

} // namespace corvane
