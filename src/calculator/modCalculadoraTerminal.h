#pragma once

#include "calculator/clsUniversal.h"
#include "calculator/modEcuacionesTerminal.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace corvane::terminal {

// What the command line asks of corvane-calc.
struct Opciones {
    QString ajustes;    // the settings file to read; "" for the program's Opciones.ini
    QString idioma;     // "es", "en", or "" for the system's language
    QString unidad;     // "deg", "rad", "gra", or "" for the calculator's setting
    QString datos;      // "current", "classic", or "" for the settings' element table
    QStringList lineas; // the lines given as arguments; none means standard input
    bool ayuda = false;
    OpcionesEcuaciones ecuaciones; // --balance and the other chemical options
    QString error;                 // a usage error
};

// The arguments after the program's name. Anything that is not an option is a line, so "-5+3" is a line;
// only "--" words are options, and "--" alone makes every argument after it a line.
Opciones LeerArgumentos(const QStringList& argumentos);

QString Ayuda();

// The one line that reports a usage error on standard error, pointing to --help.
QString ErrorDeUso(const QString& error);

// Evaluates the lines of `opciones`, or else every line of `entrada`, writing two lines for each: the line
// as the calculator shows it (as typed when it failed), then "= " and the result, or the failure's message.
// Blank lines are skipped. "Ans" carries from line to line. Returns the exit status: 0, 1 when some line
// failed, 2 for a settings file that cannot be read. `alPaso` flushes the output after each line.
// The settings file is only read; the store is loaded from it, with "pi" when it has no CONSTANTS section,
// and the element table in use is its choice unless `opciones` names one.
int Ejecutar(const Opciones& opciones, QTextStream& entrada, QTextStream& salida, QTextStream& errores,
             bool alPaso, clsUniversal& almacen = Universal());

} // namespace corvane::terminal
