#pragma once

namespace corvane {

// Gives the menu entries of the main window and of the calculator window their text numbers
// (PonerNumeroTexto on each entry's QAction), so that every language switch retitles them.
// Entries not listed keep their captions: the language and Internet lists are filled by the languages.
void EtiquetarMenus();

} // namespace corvane
