#pragma once

#include <functional>

class QObject;
class QWidget;

namespace corvane {

// Carrying the current language into the windows. Widgets name the text they show by number
// (languages/NumeroTexto.h); entries of combo and list boxes carry theirs in Qt::UserRole, 0 for a separator.

// Walks one window, with all its controls and menu entries:
// - a text number from 1 to 175 sets the caption (title of a window, group box or menu, text of any other
//   control); other numbers leave it alone; a caption of the program's own (PonerTextoPropio) is set again;
// - menu entries with a text number or a caption of their own get keyboard mnemonics (PonerMnemonicos), and a
//   menu of the menu bar whose caption is empty keeps the built-in English one of its number;
// - an element cell (a control named with three characters, its atomic number in "Indice") gets the tool tip
//   "26.- Iron" and the name a screen reader reads, "Fe, Iron";
// - button pictures and captions get their picture again and the hand cursor;
// - every combo box, and every list box but lstOperaciones, lstLista, lstTraductores and lstElementos, is
//   rebuilt by TraducirLista;
// - controls without a caption are named again for screen readers (RenovarNombres).
void AplicarTextos(QWidget* ventana);

// From now on, every language announced (Estado().IdiomaCambiado) is carried into `ventana`: its texts
// (AplicarTextos), then `despues`, what else of the window follows the language. Windows call it from their
// constructors.
void SeguirIdioma(QWidget* ventana, std::function<void()> despues = {});

// A caption of the program's own (TextoPropio: Spanish, or English for any other language) for a control, a
// menu entry or a window's title, which no language file translates: set now, and again at every switch.
void PonerTextoPropio(QObject* objeto, const char* espanol, const char* ingles);

// Rewrites each entry of a QComboBox or QListWidget from its text number ("- - - - - - -" for 0), keeping
// ticks and selection, then selects the previous position (0 when there was none). The list's selection
// signal (currentIndexChanged / currentRowChanged) is sent once afterwards even when the position is the
// same, so the list's own handler runs as after a user's choice. Entries without a number are left alone.
void TraducirLista(QWidget* lista);

} // namespace corvane
