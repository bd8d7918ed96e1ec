#pragma once

#include "support/Soporte.h"

#include <QStringList>

#include <memory>

namespace corvane::prueba {

// Shared fixture of every window test: a temporary program folder and settings, the offscreen platform, and
// a watchdog that closes any message box; one the test did not announce with EsperarMensajes fails the test.
class VentanaPrueba : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The next `cuantos` message boxes are expected; their texts collect in Mensajes().
    void EsperarMensajes(int cuantos = 1);
    const QStringList& Mensajes() const;

    ProgramaTemporal& Programa() { return *programa_; }

private:
    std::unique_ptr<ProgramaTemporal> programa_;
};

// Lets queued events run, as a user pausing would.
void ProcesarEventos();

} // namespace corvane::prueba
