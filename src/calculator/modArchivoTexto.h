#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

// The lines of a text file without their CR LF or LF endings, each UTF-8 when valid else Windows-1252.
// Nothing when there is no such file, it cannot be read, or it is larger than kTamanoMaximoArchivo.
std::optional<QStringList> LeerLineasArchivo(const QString& ruta);

// Writes each line followed by CR LF, in UTF-8, replacing the file only once all of it is written
// (GuardarArchivoEntero). False when it could not be written; an existing file is then left as it was.
bool EscribirLineasArchivo(const QString& ruta, const QStringList& lineas);

} // namespace corvane
