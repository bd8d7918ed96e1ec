#pragma once

#include "support/Soporte.h"

#include <QMap>
#include <QStringList>

class QWidget;

#include <functional>
#include <memory>

namespace corvane::prueba {

// Shared fixture of every window test: the process as it started (RestablecerEstado), a temporary program
// folder and settings, the offscreen platform, and a watchdog that closes any message box; one the test did
// not announce with EsperarMensajes fails the test. The folder comes before the fixtures' own members are
// made, so that what they set up stays.
class VentanaPrueba : public testing::Test {
protected:
    VentanaPrueba();
    void SetUp() override;
    void TearDown() override;

    // The next `cuantos` message boxes are expected; their texts collect in Mensajes().
    void EsperarMensajes(int cuantos = 1);
    const QStringList& Mensajes() const;

    ProgramaTemporal& Programa() { return *programa_; }

    // Lets events (timers included) run until `condicion` holds or `milisegundos` have passed, and says
    // whether it held: ASSERT_TRUE(Esperar([&] { return ventana.isVisible(); })). Qt's QTRY macros cannot
    // take its place in a test body, where they return without recording their failure.
    static bool Esperar(const std::function<bool()>& condicion, int milisegundos = 5000);

private:
    std::unique_ptr<ProgramaTemporal> programa_;
};

// The process-wide state as the test program found it before anything ran (DescribirEstado).
const QMap<QString, QString>& EstadoAlArrancar();
void GuardarEstadoAlArrancar();

// Lets queued events run, as a user pausing would.
void ProcesarEventos();

// The window's close box, as the window system reports it (a spontaneous close event); a close by the
// program, or at the program's end, is not spontaneous.
void CerrarComoUsuario(QWidget* ventana);

} // namespace corvane::prueba
