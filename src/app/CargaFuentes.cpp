#include "app/CargaFuentes.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace corvane {

CargaFuentes::CargaFuentes() {
    try {
        hilo_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: the toolkit loads the configuration itself when it first needs it.
    }
}

CargaFuentes::~CargaFuentes() {
    Esperar();
}

void CargaFuentes::Esperar() {
    if (hilo_.joinable()) hilo_.join();
}

} // namespace corvane
