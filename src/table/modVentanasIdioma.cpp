#include "table/modVentanasIdioma.h"

#include "core/RestablecerEstado.h"
#include "framework/modVentanas.h"
#include "languages/ProgresoIdioma.h"
#include "languages/modIdiomas.h"
#include "table/frmCargando.h"
#include "table/frmPrincipal.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>

#include <cmath>
#include <utility>

namespace corvane {

namespace {

frmPrincipal* Principal() {
    return qobject_cast<frmPrincipal*>(Ventanas().frmPrincipal.data());
}
frmCargando* Splash() {
    return qobject_cast<frmCargando*>(Ventanas().frmCargando.data());
}
// The about window's controls are found by name: it lives in another folder of windows.
template <typename T> T* ControlAcercaDe(const char* nombre) {
    QWidget* acerca = Ventanas().frmAcercaDe;
    return acerca ? acerca->findChild<T*>(QLatin1String(nombre)) : nullptr;
}

// Messages about files refused at start-up wait for the first window.
QStringList& AvisosPendientes() {
    static QStringList avisos;
    return avisos;
}

const PiezaEstado kAvisos(
    "avisos de idioma", [] { AvisosPendientes().clear(); },
    [] { return AvisosPendientes().join(QLatin1Char('|')); });

// The window a message belongs to: the one the user has in front, else the main window.
QWidget* DuenoDeAvisos() {
    if (QWidget* activa = QApplication::activeWindow()) return activa;
    const RegistroVentanas& r = Ventanas();
    if (r.frmCalculadora && r.frmCalculadora->isVisible()) return r.frmCalculadora;
    return r.frmPrincipal;
}

// The splash and the messages, as the language subsystem sees them.
class ProgresoPrograma : public ProgresoIdioma {
public:
    int UltimoPorcentaje() const override {
        const frmCargando* splash = Splash();
        return splash ? static_cast<int>(std::nearbyint(splash->sngFactor() * 100)) : -1;
    }
    void RefreshBar(int porcentaje) override {
        if (frmCargando* splash = Splash()) splash->RefreshBar(porcentaje);
    }
    void OcultarSplash() override {
        QApplication::processEvents();
        if (frmCargando* splash = Splash()) splash->hide();
    }
    // A click on a flag or an entry has shown the splash; the main window marks its language again.
    void IdiomaRechazado(const QString& ruta, bool alArrancar) override {
        const QString aviso = AvisoIdiomaRechazado(ruta, alArrancar);
        if (alArrancar) {
            AvisosPendientes() << aviso;
            return;
        }
        if (frmCargando* splash = Splash()) splash->hide();
        QMessageBox::warning(DuenoDeAvisos(), QStringLiteral("Corvane"), aviso);
    }
};

} // namespace

void MarcarBandera(const QString& nombre) {
    frmCargando* splash = Splash();
    if (splash && !splash->isVisible()) {
        splash->RefreshBar(10);
        splash->CalledBy(QStringLiteral("Tabla"));
    }
    if (frmPrincipal* p = Principal()) p->MarcarBanderaDe(nombre);
    if (splash) splash->RefreshBar(20);
}

void MostrarIdiomas() {
    frmPrincipal* p = Principal();
    auto* traductores = ControlAcercaDe<QListWidget>("lstTraductores");
    for (const ArchivoIdioma& archivo : ListarIdiomas()) {
        if (p) p->AgregarIdioma(archivo);
        if (traductores) traductores->addItem(archivo.LineaTraductores());
    }
    if (traductores) traductores->sortItems();
    if (p) p->MarcarIdiomaActual();
}

void MostrarAvisosIdioma() {
    const QStringList avisos = std::exchange(AvisosPendientes(), {});
    for (const QString& aviso : avisos)
        QMessageBox::warning(DuenoDeAvisos(), QStringLiteral("Corvane"), aviso);
}

void InstalarVentanasIdioma() {
    static ProgresoPrograma progreso;
    EstablecerProgresoIdioma(&progreso);
}

} // namespace corvane
