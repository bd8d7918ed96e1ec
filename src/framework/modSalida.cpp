#include "framework/modSalida.h"
#include "core/RestablecerEstado.h"

#include <QApplication>
#include <QWidget>

namespace corvane {

namespace {
bool terminado = false;
std::function<void()> sustituto;

const PiezaEstado kSalida(
    "salida",
    [] {
        terminado = false;
        sustituto = {};
    },
    [] { return QString::number(terminado) + QLatin1Char('|') + Puesto(sustituto); });
} // namespace

void TerminarPrograma() {
    if (sustituto) {
        sustituto();
        return;
    }
    terminado = true;
    // Quitting first asks every visible window to close, and a window that hides instead (the table in
    // calculator mode, the about window) would cancel it: the program ends at once, so its windows go first.
    for (QWidget* ventana : QApplication::topLevelWidgets())
        ventana->hide();
    QApplication::quit();
}

void EstablecerTerminarPrograma(std::function<void()> terminar) {
    sustituto = std::move(terminar);
}

bool ProgramaTerminado() {
    return terminado;
}

} // namespace corvane
