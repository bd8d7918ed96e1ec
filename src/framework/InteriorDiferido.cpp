#include "framework/InteriorDiferido.h"

#include "core/EstadoPrograma.h"
#include "framework/modAplicarTextos.h"

#include <QEvent>
#include <QWidget>

namespace corvane {

InteriorDiferido::InteriorDiferido(QWidget* ventana, std::function<void()> construir)
    : QObject(ventana), ventana_(ventana), construir_(std::move(construir)) {
    ventana->installEventFilter(this);
    connect(&Estado(), &EstadoPrograma::IdiomaCambiado, this, [this] {
        if (!construido_) idiomaPendiente_ = true;
    });
}

void InteriorDiferido::Construir() {
    if (construido_) return;
    construido_ = true; // the controls' own making may ask for them
    ventana_->removeEventFilter(this);
    construir_();
    if (idiomaPendiente_) {
        idiomaPendiente_ = false;
        AplicarTextos(ventana_);
    }
}

// Every widget posts itself a polish request when it is made, which the first events start-up lets run would
// answer by building the controls: the request is dropped, and the polish that showing, copying or printing
// does builds them.
bool InteriorDiferido::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto != ventana_) return false;
    if (e->type() == QEvent::PolishRequest) return true;
    if (e->type() == QEvent::Polish) Construir();
    return false;
}

void ConstruirVentana(QWidget* ventana) {
    if (!ventana) return;
    if (auto* interior = ventana->findChild<InteriorDiferido*>(QString(), Qt::FindDirectChildrenOnly))
        interior->Construir();
}

} // namespace corvane
