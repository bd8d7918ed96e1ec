#include "app/MedicionArranque.h"

#include "framework/modVentanas.h"
#include "table/frmPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTextStream>
#include <QTimer>

#include <chrono>

namespace corvane {

MedicionArranque::MedicionArranque(const QString& modo) : modo_(modo) {
    if (!modo_.isEmpty()) QApplication::instance()->installEventFilter(this);
}

bool MedicionArranque::eventFilter(QObject* objeto, QEvent* e) {
    // The first window start-up shows: the main window, or the calculator in calculator mode.
    const bool primera = objeto == Ventanas().frmPrincipal || objeto == Ventanas().frmCalculadora;
    if (e->type() == QEvent::Paint && !hecho_ && primera) {
        hecho_ = true;
        // The benchmark takes launch to this moment as the time until the first window is shown.
        const auto ahora = std::chrono::system_clock::now().time_since_epoch();
        QTextStream(stdout) << "pintado_ns="
                            << std::chrono::duration_cast<std::chrono::nanoseconds>(ahora).count()
                            << Qt::endl;
        QTimer::singleShot(0, this, [this] { Terminar(); });
    }
    return QObject::eventFilter(objeto, e);
}

void MedicionArranque::Terminar() {
    auto* principal = qobject_cast<frmPrincipal*>(Ventanas().frmPrincipal.data());
    if (modo_ == QLatin1String("idioma") && principal) {
        QAction* entrada = nullptr;
        for (QAction* a : principal->MenuIdiomas()->actions())
            if (a->objectName() == QLatin1String("mnuIdiomasLista") && !entrada) entrada = a;
        QElapsedTimer reloj;
        reloj.start();
        if (entrada) entrada->trigger();
        QTextStream(stdout) << "idioma_ms=" << reloj.nsecsElapsed() / 1e6 << '\n';
    }
    QApplication::quit();
}

} // namespace corvane
