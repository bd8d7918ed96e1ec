/*
 * Adds the checkable table entry to a tools menu and carries out the user's choice. Triggering
 * writes the choice to the settings file and then asks the program state to switch; every entry
 * follows the state's TablaCambiada signal, so entries in different menus keep the same tick.
 */
#include "framework/EntradaTablaActual.h"

#include "core/EstadoPrograma.h"
#include "core/modValores.h"
#include "framework/modAplicarTextos.h"

#include <QAction>
#include <QMenu>

namespace corvane {

QAction* AgregarEntradaTablaActual(QMenu* menu, QAction* antes) {
    auto* entrada = new QAction(menu);
    entrada->setObjectName(QStringLiteral("mnuHerramientasTablaActual"));
    entrada->setCheckable(true);
    // The tick starts from the table in use when the entry is made; the signal below keeps it in
    // step afterwards.
    entrada->setChecked(TablaEnUso() == Tabla::Actual);
    PonerTextoPropio(entrada, "Tabla actual (IUPAC 2024)", "Current table (IUPAC 2024)");
    menu->insertSeparator(antes);
    menu->insertAction(antes, entrada);
    // The entry flips its tick before this runs: the tick says the table wanted.
    QObject::connect(entrada, &QAction::triggered, entrada,
                     [](bool marcada) { ElegirTabla(marcada ? Tabla::Actual : Tabla::Clasica); });
    // The entry is the receiver, so this connection goes away with the entry.
    QObject::connect(&Estado(), &EstadoPrograma::TablaCambiada, entrada,
                     [entrada](Tabla tabla) { entrada->setChecked(tabla == Tabla::Actual); });
    return entrada;
}

void ElegirTabla(Tabla tabla) {
    // The write's result is not checked, so the switch below runs whether or not the file was
    // written.
    GuardarTablaOpciones(tabla, ArchivoOpciones);
    Estado().FijarTabla(tabla);
}

} // namespace corvane
