#include "app/MedicionArranque.h"

#include "framework/modSalida.h"
#include "framework/modVentanas.h"
#include "table/frmPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <chrono>

namespace corvane {

namespace {

qint64 RelojNs() {
    // Monotonic and shared by every process of the machine, so the reader may compare it with its own.
    const auto ahora = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(ahora).count();
}

} // namespace

MedicionArranque::MedicionArranque(const QString& modo) : modo_(modo) {
    if (!modo_.isEmpty()) QApplication::instance()->installEventFilter(this);
}

bool MedicionArranque::eventFilter(QObject* objeto, QEvent* e) {
    // The first window start-up shows: the main window, or the calculator in calculator mode.
    const bool primera = objeto == Ventanas().frmPrincipal || objeto == Ventanas().frmCalculadora;
    if (hecho_ || !primera) return QObject::eventFilter(objeto, e);
    if (modo_ == QLatin1String("cerrar-arranque")) {
        if (e->type() == QEvent::Show) {
            hecho_ = true;
            // Not from inside show(): at the next events start-up lets run.
            QTimer::singleShot(0, this, [this] { Cerrar(); });
        }
    } else if (e->type() == QEvent::Paint) {
        hecho_ = true;
        if (modo_ == QLatin1String("cerrar-pintado")) {
            QTimer::singleShot(0, this, [this] { Cerrar(); });
        } else if (modo_ == QLatin1String("cerrar-espera")) {
            QTimer::singleShot(100, this, [this] { Cerrar(); });
        } else {
            // The benchmark takes launch to this moment as the time until the first window is shown.
            QTextStream(stdout) << "pintado_ns=" << RelojNs() << Qt::endl;
            QTimer::singleShot(0, this, [this] { Terminar(); });
        }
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
    TerminarPrograma();
}

// Through the window system, as the close box does.
void MedicionArranque::Cerrar() {
    QWidget* principal = Ventanas().frmPrincipal;
    QTextStream(stdout) << "cerrado_ns=" << RelojNs() << Qt::endl;
    if (principal && principal->windowHandle()) principal->windowHandle()->close();
}

} // namespace corvane
