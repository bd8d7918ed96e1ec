// The legend's scale bar: while a property colours the table it stands where the two colour keys stand, which
// then say nothing about the cells.
#include "table/frmLeyenda.h"

#include "core/EstadoPrograma.h"
#include "framework/modUnidades.h"
#include "table/BarraEscala.h"
#include "table/modVistaTabla.h"

namespace corvane {

void frmLeyenda::CrearEscala() {
    auto* barra = new BarraEscala(this, Qt::Vertical);
    barra->setGeometry(PxRect(360, 360, 3375, 4335));
    const auto refrescar = [this, barra] {
        const std::optional<TablaColoreada> tabla = ColoreadoEnVista();
        barra->Mostrar(tabla);
        barra->setVisible(tabla.has_value());
        for (const char* grupo : {"fraEstado", "fraCaracter"})
            if (QWidget* g = findChild<QWidget*>(QLatin1String(grupo))) g->setVisible(!tabla);
    };
    refrescar();
    // Every change that moves the values or which elements count: the names and units follow the language.
    const EstadoPrograma* estado = &Estado();
    connect(estado, &EstadoPrograma::ColoreadoCambiado, this, refrescar);
    connect(estado, &EstadoPrograma::AnioTablaCambiado, this, refrescar);
    connect(estado, &EstadoPrograma::UnidadCambiada, this, refrescar);
    connect(estado, &EstadoPrograma::IdiomaCambiado, this, refrescar);
    connect(estado, &EstadoPrograma::TablaCambiada, this, refrescar);
}

} // namespace corvane
