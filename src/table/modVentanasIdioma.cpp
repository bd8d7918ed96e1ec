#include "table/modVentanasIdioma.h"

#include "framework/modAplicarTextos.h"
#include "framework/modVentanas.h"
#include "languages/TablaTextos.h"
#include "languages/VentanasIdioma.h"
#include "languages/modIdiomas.h"
#include "table/frmCargando.h"
#include "table/frmPrincipal.h"

#include <QApplication>
#include <QListWidget>

#include <cmath>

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

// The splash and the main window's menus, as the language subsystem sees them.
class VentanasPrograma : public VentanasIdioma {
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
    void AplicarTextos() override { corvane::AplicarTextos(); }
    void AplicarCreditos() override { corvane::AplicarCreditos(); }
    void BorrarEnlacesInternet() override {
        if (frmPrincipal* p = Principal()) p->BorrarEnlacesInternet();
    }
    void AgregarEnlaceInternet(int indice, const QString& titulo, const QString& direccion) override {
        if (frmPrincipal* p = Principal()) p->AgregarEnlaceInternet(indice, titulo, direccion);
    }
    void PonerSugerencias(const QString& titulo, const QString&) override {
        if (frmPrincipal* p = Principal()) p->PonerSugerencias(titulo);
    }
};

} // namespace

void AplicarCreditos() {
    const RegistroVentanas& r = Ventanas();
    if (r.frmAvanzado) r.frmAvanzado->hide();
    if (r.frmGraficas) r.frmGraficas->hide();
    if (frmPrincipal* p = Principal()) {
        p->RefrescarNombreDatos();
        p->Traductor()->setText(CreditoTraductor());
    }
    if (auto* postal = ControlAcercaDe<QLabel>("lblPostcardware")) postal->setText(CabeceraIdioma[4]);
}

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
}

void InstalarVentanasIdioma() {
    static VentanasPrograma ventanas;
    EstablecerVentanasIdioma(&ventanas);
}

} // namespace corvane
