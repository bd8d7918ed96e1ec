#pragma once

#include "core/modTablas.h"

class QAction;
class QMenu;

namespace corvane {

// The choice between the two element tables, as the tools menus of the main window and of the calculator
// offer it: the checkable entry "Tabla actual (IUPAC 2024)" / "Current table (IUPAC 2024)", added to `menu`
// after a separator, before `antes` (at the end when null). Every such entry is ticked while the current
// table is in use, however it was chosen; choosing one makes the program use the table its tick says.
QAction* AgregarEntradaTablaActual(QMenu* menu, QAction* antes = nullptr);

// The user's choice: written to the settings file, then applied in every window (Estado().FijarTabla). A
// settings file that cannot be written does not stop the switch; the choice then lasts for this run.
void ElegirTabla(Tabla tabla);

} // namespace corvane
