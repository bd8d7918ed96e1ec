#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace corvane {

// A collection file: one header line, then three lines per constant: one not read, the name, the value (a
// number with "." or "," as decimal separator).
struct EntradaColeccion {
    QString nombre;
    double valor = 0;
};

struct Coleccion {
    // The constants up to the first fault.
    QList<EntradaColeccion> entradas;
    // The first fault, with its 1-based line: a value that is no finite number, or a constant whose lines
    // the file ends before; 0 and "" for a whole file. Blank lines at the end are no fault.
    qsizetype lineaFallo = 0;
    QString fallo;
};

// Nothing when the file cannot be read as text (see LeerLineasArchivo).
std::optional<Coleccion> LeerColeccion(const QString& ruta);

} // namespace corvane
