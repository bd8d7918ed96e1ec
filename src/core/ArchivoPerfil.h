#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace corvane {

// Profile files ("[SECTION]" lines, then "key=value" lines), read and written with the semantics users'
// Opciones.ini and language files rely on:
//   - sections and keys match without regard to case; the first occurrence wins;
//   - values are trimmed of blanks, and a value wrapped in matching double or single quotes loses them;
//   - a write replaces the value in place, adds a missing key at the end of its section and a missing
//     section at the end of the file; a delete removes the key; every other line is kept as it was;
//   - files are UTF-8 when valid, else Windows-1252, and a rewrite keeps the encoding and line endings;
//   - writes go to a temporary file that replaces the old one, so a failed write leaves it intact.
namespace ArchivoPerfil {

struct Entrada {
    QString clave;
    QString valor;
};

// The value of a key; nothing when the file, section or key is missing or the line has no "=".
std::optional<QString> Leer(const QString& ruta, const QString& seccion, const QString& clave);

// The key=value entries of a section in file order; lines without "=" are skipped.
QList<Entrada> LeerSeccion(const QString& ruta, const QString& seccion);

// False when the file could not be written; the old file is then untouched.
bool Escribir(const QString& ruta, const QString& seccion, const QString& clave, const QString& valor);
bool Borrar(const QString& ruta, const QString& seccion, const QString& clave);

} // namespace ArchivoPerfil

} // namespace corvane
