/*
 * Two constant tables pair the object name of a menu entry's QAction with a text number, one table
 * for the main window and one for the calculator window. EtiquetarMenus runs each table over the
 * actions found under its window and hands every match to PonerNumeroTexto. A window not yet in
 * the registry is skipped.
 */
#include "app/modMenus.h"

#include "framework/modVentanas.h"
#include "languages/NumeroTexto.h"

#include <QAction>
#include <QWidget>

namespace corvane {

namespace {

struct EtiquetaMenu {
    const char* entrada; // object name of the entry's QAction
    int numeroTexto;
};

// One number may serve several entries, as 89 does here for both the tools and the print entry of
// the table.
constexpr EtiquetaMenu kPrincipal[] = {
    {"mnuHerramientas", 90},
    {"mnuHerramientasTabla", 89},
    {"mnuTablaTemperatura", 98},
    {"mnuTablaLeyenda", 100},
    {"mnuHerramientasAvanzados", 91},
    {"mnuHerramientasGraficas", 101},
    {"mnuHerramientasCalculadora", 150},
    {"mnuHerramientasSalir", 92},
    {"mnuImprimir", 25},
    {"mnuImprimirTabla", 89},
    {"mnuImprimirAvanzados", 91},
    {"mnuImprimirGraficas", 101},
    {"mnuIdiomas", 93},
    {"mnuIdiomasCargarAlInicio", 94},
    {"mnuIdiomasNoCargarAlInicio", 104},
    {"mnuInternet", 88},
    {"mnuAyuda", 105},
    {"mnuAyudaAyuda", 105},
    {"mnuAyudaAcercaDe", 95},
};

constexpr EtiquetaMenu kCalculadora[] = {
    {"mnuArchivo", 151},
    {"mnuArchivoCargar", 152},
    {"mnuArchivoGuardar", 153},
    {"mnuArchivoRecalcular", 162},
    {"mnuArchivoColeccion", 163},
    {"mnuArchivoSalir", 92},
    {"mnuVer", 154},
    {"mnuVerPrimerPlano", 155},
    {"mnuVerFunciones0", 156},
    {"mnuVerFunciones1", 157},
    {"mnuVerFunciones2", 158},
    {"mnuVerElementos", 27},
    {"mnuHerramientas", 90},
    {"mnuHerramientasTabla", 89},
    {"mnuHerramientasAvanzados", 91},
    {"mnuHerramientasGraficas", 101},
    {"mnuAyuda", 105},
    {"mnuAyudaAyuda", 105},
    {"mnuAyudaAcercaDe", 95},
};

// The match is exact and case-sensitive on the object name. A listed name absent from the window
// labels nothing, and every action bearing a listed name gets the number, so duplicates are all
// labelled. The cost is table entries times actions.
template <std::size_t N> void Etiquetar(QWidget* ventana, const EtiquetaMenu (&tabla)[N]) {
    if (!ventana) return;
    const QList<QAction*> acciones = ventana->findChildren<QAction*>();
    for (const EtiquetaMenu& e : tabla)
        for (QAction* a : acciones)
            if (a->objectName() == QLatin1String(e.entrada)) PonerNumeroTexto(a, e.numeroTexto);
}

} // namespace

void EtiquetarMenus() {
    Etiquetar(Ventanas().frmPrincipal, kPrincipal);
    Etiquetar(Ventanas().frmCalculadora, kCalculadora);
}

} // namespace corvane
