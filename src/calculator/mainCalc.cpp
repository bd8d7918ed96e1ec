// corvane-calc: the calculator in a terminal or a script.
#include "calculator/modCalculadoraTerminal.h"
#include "core/TablaElementos.h"
#include "core/modValores.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    using namespace corvane;
    // Arguments after the program's own name are parsed first: a usage error exits with 2 and help
    // exits with 0, both before the value tables and the elements are loaded.
    const terminal::Opciones opciones = terminal::LeerArgumentos(app.arguments().mid(1));
    QTextStream salida(stdout);
    QTextStream errores(stderr);
    if (!opciones.error.isEmpty()) {
        errores << terminal::ErrorDeUso(opciones.error);
        return 2;
    }
    if (opciones.ayuda) {
        salida << terminal::Ayuda();
        return 0;
    }
    IniciarValores();
    CargarElementos();
    QTextStream entrada(stdin);
    // The last argument tells Ejecutar whether standard input is a terminal rather than a pipe or
    // a file.
    return terminal::Ejecutar(opciones, entrada, salida, errores, isatty(STDIN_FILENO) != 0);
}
