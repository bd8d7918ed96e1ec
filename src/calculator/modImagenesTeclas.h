#pragma once

#include <QIcon>
#include <QSize>

namespace corvane {

// The pictures of the calculator's picture keys and of the editor's buttons, drawn here rather than
// loaded, so that they stay sharp in any size the layout gives them.
enum class ImagenTecla { RaizCuadrada, Cuadrado, Potencia, Inverso, Nueva, Guardar, Eliminar };

// `tamano` in layout pixels; each size in device pixels the screen asks for is drawn when first asked for.
QIcon DibujarImagenTecla(ImagenTecla imagen, QSize tamano);

} // namespace corvane
