// The main window's side of the two element tables: the tools menu's choice, and what a switch changes here.
#include "table/frmPrincipal.h"

#include "core/EstadoPrograma.h"
#include "framework/EntradaTablaActual.h"
#include "table/TecladoTabla.h"

#include <QAction>
#include <QMenu>

namespace corvane {

void frmPrincipal::SeguirTabla() {
    if (auto* herramientas = findChild<QMenu*>(QStringLiteral("mnuHerramientas"))) {
        // Beside the other tools, above the separator that sets "Salir" apart.
        const QList<QAction*> entradas = herramientas->actions();
        QAction* antes = nullptr;
        for (qsizetype i = 0; i < entradas.size(); ++i)
            if (entradas[i]->objectName() == QLatin1String("mnuHerramientasSalir"))
                antes = i > 0 && entradas[i - 1]->isSeparator() ? entradas[i - 1] : entradas[i];
        AgregarEntradaTablaActual(herramientas, antes);
    }
    connect(&Estado(), &EstadoPrograma::TablaCambiada, this, [this] { TomarTabla(); });
}

// The cells past the table in use hide; the others take their symbols, names and colours, and the filter
// chosen covers them. The frame and the data box leave an element that has gone for the first one.
void frmPrincipal::TomarTabla() {
    for (int n = NumeroElementos + 1; n <= MaximoElementos; ++n)
        lbl_[n]->hide();
    if (teclado_->Actual() > NumeroElementos) teclado_->Colocar(1);
    PrepararCeldas();
    AplicarFiltro();
    if (!lblDatosNumero_->text().isEmpty()) LlenarDatos(ElementoMostrado());
}

} // namespace corvane
