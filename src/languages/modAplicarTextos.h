#pragma once

#include <QString>

class QWidget;

namespace corvane {

// Carrying the current language into the windows. Widgets name the text they show by number: the dynamic
// property "NumeroTexto" (int 1..175) on a control, a menu entry (QAction) or a window (its title). Entries
// of combo and list boxes carry their text number in Qt::UserRole, 0 for a separator line.

// Walks every window of the registry, with all its controls and menu entries:
// - a numeric "NumeroTexto" from 1 to 175 sets the caption (title of a window, group box or menu, text of any
//   other control); other numbers leave it alone;
// - an element cell (a control named with three characters, its atomic number in "Indice") gets the tool tip
//   "26.- Iron";
// - button pictures and captions get their picture again and the hand cursor;
// - every combo box, and every list box but lstOperaciones, lstLista, lstTraductores and lstElementos, is
//   rebuilt by TraducirLista.
// Then lets pending events run so the windows repaint.
void AplicarTextos();

// Rewrites each entry of a QComboBox or QListWidget from its text number ("- - - - - - -" for 0), keeping
// ticks and selection, then selects the previous position (0 when there was none). The list's selection
// signal (currentIndexChanged / currentRowChanged) is sent once afterwards even when the position is the
// same, so the list's own handler runs as after a user's choice. Entries without a number are left alone.
void TraducirLista(QWidget* lista);

// After the texts: hides the data sheet and the graph window, shows the data box's name and weight in the new
// language, and sets the translator's credit and the about window's postcard text.
void AplicarCreditos();

// Shows the splash at 10 % when hidden, puts the marker behind the flag whose tool tip is `nombre` (or hides
// it when none is), then sets the bar to 20 %.
void MarcarBandera(const QString& nombre);

// Start-up: flag buttons, language menu entries and translators-list lines from the language folder.
void MostrarIdiomas();

// Registers the window side of language switches (splash, texts, credits, Internet menu) with the language
// subsystem; from then on CambiarIdioma carries every switch into the windows.
void InstalarVentanasIdioma();

} // namespace corvane
