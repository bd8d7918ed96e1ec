#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

// The lines of a text file without their CR LF or LF endings, each UTF-8 when valid else Windows-1252.
// Nothing when there is no such file, it cannot be read, or it is larger than kTamanoMaximoArchivo.
std::optional<QStringList> LeerLineasArchivo(const QString& ruta);

// Writes each line followed by CR LF, in UTF-8, replacing the file only once all of it is written
// (GuardarArchivoEntero). False when it could not be written, with errno saying why; an existing file is
// then left as it was.
bool EscribirLineasArchivo(const QString& ruta, const QStringList& lineas);

// Why a file could not be written (`error` is the errno of the failure) or read, as a short clause in the
// current language for a message: "the disk is full", "it does not exist".
QString MotivoEscritura(const QString& ruta, int error);
QString MotivoLectura(const QString& ruta);

} // namespace corvane
