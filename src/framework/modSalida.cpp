#include "framework/modSalida.h"

#include <QApplication>

namespace corvane {

namespace {
bool terminado = false;
}

void TerminarPrograma() {
    terminado = true;
    QApplication::quit();
}

bool ProgramaTerminado() {
    return terminado;
}

} // namespace corvane
