/*
 * VistaPrograma answers the temperature module's calls by forwarding them to whichever registered
 * windows exist, looking each one up afresh on every call. ConectarTemperatura installs one static
 * instance and a hook that refreshes the main window's cell states.
 */
#include "app/modVistaTemperatura.h"

#include "analysis/frmAvanzado.h"
#include "analysis/frmGraficas.h"
#include "calculator/frmElementos.h"
#include "framework/modGanchos.h"
#include "framework/modVentanas.h"
#include "table/frmPrincipal.h"
#include "temperature/frmTemperatura.h"
#include "temperature/modTemperatura.h"

namespace corvane {

namespace {

// Reads a registry field through a member pointer and casts it; null when the window is absent or
// of another type.
template <typename T> T* Ventana(QPointer<QWidget> RegistroVentanas::*lugar) {
    return qobject_cast<T*>((Ventanas().*lugar).data());
}

class VistaPrograma : public VistaTemperatura {
public:
    void MostrarUnidad(const AspectoTermometro& aspecto, const QString& temperatura) override {
        if (auto* t = Ventana<frmTemperatura>(&RegistroVentanas::frmTemperatura))
            t->MostrarUnidad(aspecto, temperatura);
    }
    // The graph, and every other place that shows a boiling or melting point.
    void RedibujarGrafica() override {
        if (auto* g = Ventana<frmGraficas>(&RegistroVentanas::frmGraficas)) g->MandarPropiedadesDeLaGrafica();
        if (auto* a = Ventana<frmAvanzado>(&RegistroVentanas::frmAvanzado)) a->RefrescarTemperaturas();
        if (auto* e = Ventana<frmElementos>(&RegistroVentanas::frmElementos)) e->RefrescarTemperaturas();
        auto* p = Ventana<frmPrincipal>(&RegistroVentanas::frmPrincipal);
        // The data box is refilled only while its number field shows text, that is, while an
        // element is on display.
        if (p && !p->DatosNumero()->text().isEmpty()) p->LlenarDatos(p->ElementoMostrado());
    }
};

} // namespace

void ConectarTemperatura() {
    static VistaPrograma vista;
    FijarVistaTemperatura(&vista);
    EstablecerRefrescarEstadosTabla([] {
        if (auto* p = Ventana<frmPrincipal>(&RegistroVentanas::frmPrincipal)) p->RefrescarEstados();
    });
}

} // namespace corvane
