#pragma once

#include <thread>

namespace corvane {

// Loads the system's font configuration on a thread of its own, started before the application connects to
// the display; otherwise the first text measured at start-up loads it on the window thread, a few
// milliseconds before anything is shown. The window thread waits for it before any text is measured.
class CargaFuentes {
public:
    CargaFuentes();
    ~CargaFuentes();
    CargaFuentes(const CargaFuentes&) = delete;
    CargaFuentes& operator=(const CargaFuentes&) = delete;

    void Esperar();

private:
    std::thread hilo_;
};

} // namespace corvane
