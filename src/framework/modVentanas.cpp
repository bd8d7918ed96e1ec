/*
 * Keeps the run's only window registry in a function-local static and lists its non-null slots.
 * The state piece empties every slot and describes the registry by the object names of the windows
 * it holds.
 */
#include "framework/modVentanas.h"

#include "core/RestablecerEstado.h"

namespace corvane {

RegistroVentanas& Ventanas() {
    static RegistroVentanas registro;
    return registro;
}

namespace {

// The slots only: the windows belong to whoever built them.
const PiezaEstado kRegistro(
    "ventanas", [] { Ventanas() = {}; },
    [] {
        QStringList nombres;
        for (const QWidget* w : Ventanas().Todas())
            nombres << w->objectName();
        return nombres.join(QLatin1Char('|'));
    });

} // namespace

QList<QWidget*> RegistroVentanas::Todas() const {
    QList<QWidget*> ventanas;
    for (QWidget* w : {frmPrincipal, frmAvanzado, frmGraficas, frmCalculadora, frmFunciones, frmElementos,
                       frmTemperatura, frmLeyenda, frmAcercaDe, frmCargando, frmEcuaciones, frmAnioTabla})
        if (w) ventanas << w;
    return ventanas;
}

} // namespace corvane
