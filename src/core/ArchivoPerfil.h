#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace corvane {

// Profile files ("[SECTION]" lines, then "key=value" lines), read and written with the semantics users'
// Opciones.ini and language files rely on:
//   - sections and keys match without regard to case (both lower-cased, ClaveNormalizada); the first
//     occurrence wins;
//   - values are trimmed of blanks, and a value wrapped in matching double or single quotes loses them;
//   - each line reads as UTF-8 when it is valid UTF-8, else as Windows-1252; a byte-order mark at the start
//     of the file is skipped; a file that starts with a UTF-16 byte-order mark reads as UTF-16 and is written
//     back as UTF-16;
//   - a write replaces the value in place, adds a missing key at the end of its section and a missing
//     section at the end of the file; a delete removes the key; every other line keeps its bytes and its line
//     ending, so a write never changes what another key reads;
//   - writes replace the whole file at once (see GuardarArchivoEntero), so a failed or interrupted write
//     leaves it intact, and they are serialised between processes of this program.
// Files larger than kTamanoMaximoArchivo read as missing and are never rewritten.
namespace ArchivoPerfil {

struct Entrada {
    QString clave;
    QString valor;
};

// The value of a key; nothing when the file, section or key is missing or the line has no "=".
std::optional<QString> Leer(const QString& ruta, const QString& seccion, const QString& clave);

// The key=value entries of a section in file order; lines without "=" are skipped.
QList<Entrada> LeerSeccion(const QString& ruta, const QString& seccion);

// False when the file could not be written; the old file is then untouched. Also false, writing nothing,
// for what the format cannot hold: an empty section or key, a line break in any of the three texts (names are
// trimmed first), "]" in the section, "=" in the key or a key beginning with "[".
bool Escribir(const QString& ruta, const QString& seccion, const QString& clave, const QString& valor);
bool Borrar(const QString& ruta, const QString& seccion, const QString& clave);

// The form in which section and key names are compared, by readers and writers alike.
QString ClaveNormalizada(const QString& nombre);

} // namespace ArchivoPerfil

} // namespace corvane
