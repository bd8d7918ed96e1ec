#include "framework/modVentanas.h"

namespace corvane {

RegistroVentanas& Ventanas() {
    static RegistroVentanas registro;
    return registro;
}

QList<QWidget*> RegistroVentanas::Todas() const {
    QList<QWidget*> ventanas;
    for (QWidget* w : {frmPrincipal, frmAvanzado, frmGraficas, frmCalculadora, frmFunciones, frmElementos,
                       frmTemperatura, frmLeyenda, frmAcercaDe, frmCargando, frmEcuaciones})
        if (w) ventanas << w;
    return ventanas;
}

} // namespace corvane
