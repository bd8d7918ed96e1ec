/*
 * Implements the window-test fixture. SetUp starts a watchdog that closes every visible message
 * box, counting each one against those announced with EsperarMensajes. TearDown runs pending
 * events and checks once more, fails the test on any box that was not announced, and then drops
 * the temporary program. Also provides helpers that wait on a condition, flush queued events and
 * deliver a close as the user would.
 */
#include "support/VentanaPrueba.h"

#include "core/RestablecerEstado.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

namespace corvane::prueba {

namespace {

// Message boxes block in their own event loop; the watchdog runs inside it and closes them.
struct Vigilante {
    QTimer timer;
    int esperados = 0;
    QStringList mensajes;
    QStringList inesperados;

    Vigilante() {
        // Polls every 20 ms. A timer also fires inside a message box's modal loop, so boxes get
        // closed while exec() blocks.
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] { Revisar(); });
    }

    void Revisar() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* caja = qobject_cast<QMessageBox*>(w);
            if (!caja || !caja->isVisible()) continue;
            // Each expected box uses up one from the count; when the count is zero, boxes are
            // recorded as unexpected. Closing with done() ends the box's loop so the test can
            // continue.
            if (esperados > 0) {
                --esperados;
                mensajes << caja->text();
            } else {
                inesperados << caja->text();
            }
            caja->done(QMessageBox::Ok);
        }
    }
};

// Exists only between SetUp and TearDown. EsperarMensajes and Mensajes rely on it.
Vigilante* vigilante = nullptr;
QMap<QString, QString> estadoAlArrancar;

} // namespace

const QMap<QString, QString>& EstadoAlArrancar() {
    return estadoAlArrancar;
}

void GuardarEstadoAlArrancar() {
    estadoAlArrancar = DescribirEstado();
}

VentanaPrueba::VentanaPrueba() : programa_(std::make_unique<ProgramaTemporal>()) {}

void VentanaPrueba::SetUp() {
    vigilante = new Vigilante;
    vigilante->timer.start();
}

void VentanaPrueba::TearDown() {
    // Catches a box raised by the last queued events before the verdict is given.
    ProcesarEventos();
    vigilante->Revisar();
    EXPECT_TRUE(vigilante->inesperados.isEmpty())
        << "unexpected message box: " << vigilante->inesperados.join(" | ").toStdString();
    delete vigilante;
    vigilante = nullptr;
    // The program folder and environment go only after the check.
    programa_.reset();
}

// Calls add up: two calls with 1 expect two boxes.
void VentanaPrueba::EsperarMensajes(int cuantos) {
    vigilante->esperados += cuantos;
}

const QStringList& VentanaPrueba::Mensajes() const {
    return vigilante->mensajes;
}

// Checks the condition before waiting, so one that already holds returns at once. After that it
// polls every 5 ms while events run.
bool VentanaPrueba::Esperar(const std::function<bool()>& condicion, int milisegundos) {
    const QDeadlineTimer plazo(milisegundos);
    while (!condicion()) {
        if (plazo.hasExpired()) return false;
        QTest::qWait(5);
    }
    return true;
}

void ProcesarEventos() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// A handler that ignores the event leaves the window visible.
void CerrarComoUsuario(QWidget* ventana) {
    QCloseEvent cierre;
    QSpontaneKeyEvent::setSpontaneous(&cierre);
    // Through notify(), as the window system delivers it: sendEvent would clear the flag.
    if (qApp->notify(ventana, &cierre) && cierre.isAccepted()) ventana->hide();
    ProcesarEventos();
}

} // namespace corvane::prueba
