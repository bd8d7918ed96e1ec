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

bool InteriorDiferido::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == ventana_ && e->type() == QEvent::Polish) Construir();
    return false;
}

void ConstruirVentana(QWidget* ventana) {
    if (!ventana) return;
    if (auto* interior = ventana->findChild<InteriorDiferido*>(QString(), Qt::FindDirectChildrenOnly))
        interior->Construir();
}

} // namespace corvane
