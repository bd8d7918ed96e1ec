#pragma once

#include "analysis/modImpresora.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

#include <functional>

class QWidget;

namespace corvane {

// The pictures the data sheet and the graph copy and print, and where they go. Pictures carry the device
// pixel ratio of what they were made from, so they stay sharp on high-density screens; their sizes below are
// in logical pixels.

// The data sheet as one picture `ancho` wide: the given panels (the visible ones, in order), each rendered
// with its controls, stacked from the top without gaps; the rest is white.
QPixmap ComponerPaneles(const QList<QWidget*>& paneles, int ancho);

// The graph as one picture: a box 300 layout units wider and 100 taller than the drawing, the drawing at
// (300, 100), the X axis name centred at (width / 2, height − 100) and the Y axis name turned to read upwards
// from (150, height − height / 3).
QPixmap ComponerGrafica(const QPixmap& grafica, const QString& nombreX, const QString& nombreY);

// Puts the picture on the system clipboard as an image. A clipboard that does not take it gets a message box
// over `dueno`; false then.
bool CopiarImagen(QWidget* dueno, const QPixmap& imagen);

// Prints the picture on one portrait page, centred across it and `arriba` layout units from the top of the
// printable area, at its size on the screen (15 layout units to a logical pixel). See ImprimirPagina for
// where the page goes and how failures are told.
ResultadoImpresion ImprimirImagen(QWidget* dueno, const QPixmap& imagen, int arriba);

// How the program reaches the clipboard; tests replace it. Says whether the clipboard holds the image now.
using ServicioPortapapeles = std::function<bool(const QImage& imagen)>;
void EstablecerServicioPortapapeles(ServicioPortapapeles servicio); // empty: the system's clipboard

} // namespace corvane
