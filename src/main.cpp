// Corvane, the desktop program: start-up lives in app/modArranque, where the tests can run it too.
#include "app/MedicionArranque.h"
#include "app/modArranque.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Watches nothing unless the start-up benchmark asks for it.
    const corvane::MedicionArranque medicion(qEnvironmentVariable("CORVANE_MEDIR"));
    // A close while start-up still ran has ended the program already.
    if (!corvane::Arrancar(corvane::LineaDeOrdenes(QApplication::arguments()))) return 0;
    return app.exec();
}
