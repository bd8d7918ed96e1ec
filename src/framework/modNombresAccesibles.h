#pragma once

#include <QString>

class QWidget;

namespace corvane {

// What a screen reader calls a control. A control with a caption is called by its caption. One without (a
// picture, a shape or anything else drawn here) is given a short name through these, in the current
// language; the control keeps where its name comes from, and every language switch names it again
// (RenovarNombres, run by the language walk).

// Text `numeroTexto` of the table; the built-in English one while the table lacks it (before the first
// language, or in a file that leaves it out).
void NombrarConTexto(QWidget* control, int numeroTexto);

// A text of the program's own, Spanish or English (TextoPropio); "%1" in it stands for `dato`, a name that no
// language changes (a language file's, the maker's).
void NombrarPropio(QWidget* control, const char* espanol, const char* ingles, const QString& dato = {});

// A line that only divides or frames: screen readers take it for a separator, which has nothing to name.
void MarcarComoLinea(QWidget* linea);

// Every control of `ventana` named through these, the window itself included, named in the current language.
void RenovarNombres(QWidget* ventana);

// An element cell as a screen reader reads it: the symbol the cell shows and the element's name ("Fe, Iron");
// the symbol alone while the names are still empty.
QString NombreCelda(int n);

} // namespace corvane
