// Corvane, the desktop program: start-up lives in app/modArranque, where the tests can run it too.
#include "app/AyudaPrograma.h"
#include "app/CargaFuentes.h"
#include "app/MedicionArranque.h"
#include "app/modArranque.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Before the application: the usage needs no display.
    if (corvane::PideAyuda(argc, argv)) {
        std::fputs(corvane::TextoAyuda().toLocal8Bit().constData(), stdout);
        return 0;
    }
    corvane::CargaFuentes fuentes; // while the application connects to the display
    QApplication app(argc, argv);
    fuentes.Esperar();
    // Watches nothing unless the start-up benchmark asks for it.
    const corvane::MedicionArranque medicion(qEnvironmentVariable("CORVANE_MEDIR"));
    // A close while start-up still ran has ended the program already.
    if (!corvane::Arrancar(corvane::LineaDeOrdenes(QApplication::arguments()))) return 0;
    return app.exec();
}
