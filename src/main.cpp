#include "core/TablaElementos.h"
#include "core/modValores.h"

#include <QCoreApplication>
#include <QTextStream>

// Until the windows exist, the program loads its data and says what it has.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    corvane::IniciarValores();
    corvane::CargarElementos();
    QTextStream(stdout) << "Corvane: " << corvane::NumeroElementos
                        << " elements loaded; the main window is not built yet, nothing to show.\n";
    return 0;
}
