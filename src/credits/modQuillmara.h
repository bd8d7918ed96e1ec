#pragma once

#include <QImage>

class QLabel;
class QWidget;

namespace corvane {

// The maker's logo in the main window: a box that shows the logo washed out in grey and, while the pointer
// rests on it, brings its colour in by steps; a click on it opens the about window.

// Creates the logo box "picQuillmara" (1905 x 780 layout units) on `ventana` with its top-left corner at
// (izquierda, arriba) layout units of `ventana`, showing the grey version. Returns the box.
QLabel* MostrarLogo(QWidget* ventana, int izquierda, int arriba);

// Starts the fade unless one is running: every `pausa` seconds the colour level moves by `paso` (up while the
// pointer is on the box, down otherwise, at most 100); the fade ends when the level falls below 0.
void AnimarLogo(QWidget* ventana, int paso, double pausa);

// Gives a picture of the maker's logo its name for screen readers ("Quillmara logo").
void NombrarLogo(QWidget* logo);

// Removes the logo box from `ventana`.
void QuitarLogo(QWidget* ventana);

// The colour level of the box on `ventana` (0..100), or -1 while no fade runs.
int NivelColor(QWidget* ventana);

// The grey, washed-out version: g = (blue + green + red) / 3, whole; each channel (255 - g) / 255 * 76 + g,
// halves to even.
QImage LogoGris(const QImage& color);

// The picture at colour level `nivel` (0..100): nivel * (colour - grey) / 100 + grey per channel, in single
// precision, halves to even.
QImage LogoMezcla(const QImage& color, const QImage& gris, int nivel);

} // namespace corvane
