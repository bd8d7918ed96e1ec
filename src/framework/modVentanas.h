#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace corvane {

// The program's windows, created once at start-up and only hidden and shown afterwards. Each window puts
// itself here when it is built; a window not built yet (or destroyed, as tests do) reads as null, so every
// user must check before use. Fields hold QWidget so that no window has to include another's header; a caller
// that needs the concrete window uses qobject_cast<frmX*>(Ventanas().frmX).
struct RegistroVentanas {
    QPointer<QWidget> frmPrincipal;
    QPointer<QWidget> frmAvanzado;
    QPointer<QWidget> frmGraficas;
    QPointer<QWidget> frmCalculadora;
    QPointer<QWidget> frmFunciones;
    QPointer<QWidget> frmElementos;
    QPointer<QWidget> frmTemperatura;
    QPointer<QWidget> frmLeyenda;
    QPointer<QWidget> frmAcercaDe;
    QPointer<QWidget> frmCargando;
    QPointer<QWidget> frmEcuaciones;
    QPointer<QWidget> frmAnioTabla;

    // The windows built so far, in the order above.
    QList<QWidget*> Todas() const;
};

// The one registry of the run.
RegistroVentanas& Ventanas();

} // namespace corvane
