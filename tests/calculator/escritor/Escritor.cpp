// Writes the settings file and an operation log over and over, for the tests that kill it in the middle of a
// write or run two of it at once.
//   corvane_escritor_prueba versiones <folder>   rewrites <folder>/Opciones.ini and <folder>/registro.kxo
//                                                 with the next version until killed; prints "listo" once
//                                                 the first pair is written
//   corvane_escritor_prueba clave <file> <key> <n>   writes CALCULADORA <key> = 1, 2, ... n, then ends
#include "Versiones.h"
#include "calculator/modArchivoTexto.h"
#include "core/modIni.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace corvane;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("versiones")) {
        const QString opciones = args[2] + QStringLiteral("/Opciones.ini");
        const QString registro = args[2] + QStringLiteral("/registro.kxo");
        const QString actual =
            LeerIni(opciones, QStringLiteral("CALCULADORA"), QStringLiteral("Version"), "0");
        bool dicho = false;
        for (qint64 n = actual.left(actual.indexOf(QLatin1Char(':'))).toLongLong() + 1;; ++n) {
            if (!EscribirIni(opciones, QStringLiteral("CALCULADORA"), QStringLiteral("Version"),
                             prueba::versiones::Valor(n)) ||
                !EscribirLineasArchivo(registro, prueba::versiones::Registro(n)))
                return 1;
            if (!dicho) {
                std::puts("listo");
                std::fflush(stdout);
                dicho = true;
            }
        }
    }
    if (args.size() == 5 && args[1] == QLatin1String("clave")) {
        const int veces = args[4].toInt();
        for (int i = 1; i <= veces; ++i)
            if (!EscribirIni(args[2], QStringLiteral("CALCULADORA"), args[3], QString::number(i))) return 1;
        return 0;
    }
    return 2;
}
