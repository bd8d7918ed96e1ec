#pragma once

#include <QLabel>
#include <QString>

#include <functional>

#include "framework/modComandos.h"
#include "framework/modRecursos.h"

namespace corvane {

// Every window draws its push buttons as a picture imgBoton(k) with a transparent caption lblBoton(k) over
// it. The picture lights up while the pointer, having come in over the caption, stays on the picture; a click
// on the caption sends command k to EjecutarBoton. The caption is also a stop of its window's Tab chain (a
// click does not give it the keyboard): while it has the keyboard a dotted frame marks it, and Space or Enter
// send the command as a click does. To a screen reader the caption is a button called by its text, which it
// can press, and the picture bears the same name. Indices are unique in the program except 0 ("Colaborar"),
// which the main and the about window both carry.

enum class TipoBoton { Normal, Especial };

// Design sizes in layout units.
inline constexpr int AnchoBoton = 1740;
inline constexpr int AltoBoton = 420;
inline constexpr int AltoEtiquetaBoton = 300;
inline constexpr int BajadaEtiquetaBoton = 45;

// What a button's click passes as the command's argument (the main window passes its filter position).
using ArgumentoBoton = std::function<QString()>;

// Places label button `indice` on `ventana` with its picture's top-left corner at (izquierda, arriba) in
// layout units. The caption carries text number `numeroTexto` (PonerNumeroTexto) and shows its current
// text. Returns the caption label.
QLabel* CrearBoton(QWidget* ventana, Comando indice, int numeroTexto, TipoBoton tipo, int izquierda,
                   int arriba, int anchoEtiqueta = AnchoBoton, ArgumentoBoton argumento = {});

// The two controls of button `indice` on `ventana`, or null when it has none.
QLabel* imgBoton(QWidget* ventana, int indice);
QLabel* lblBoton(QWidget* ventana, int indice);

// The picture's tag: kind and hover state, "NormalOff", "NormalOnn", "EspecialOff" or "EspecialOnn".
QString TagBoton(QWidget* ventana, int indice);

// Brings the button's tag and picture in line with the pointer: lit while the pointer is on the picture,
// after having entered over the caption; away otherwise. The caption's enter and leave events call it.
void ResaltarBoton(QWidget* ventana, int indice);

// Reloads every button picture of `ventana` from its tag and gives captions and pictures the hand cursor.
void CargarImagenesBotones(QWidget* ventana);

// The picture resource "BOT" + tag, matched without regard to case.
QPixmap ImagenBoton(const QString& tag);

} // namespace corvane
