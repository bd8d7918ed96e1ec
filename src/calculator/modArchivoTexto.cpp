/*
 * Reads and writes whole text files as lists of lines, and turns a failed read or write into a
 * short reason in Spanish or English. Reading strips leading UTF-8 marks, splits the text on line
 * feeds, drops a trailing carriage return from each line, and decodes every line. Writing encodes
 * each line as UTF-8 and ends it with CR LF.
 */
#include "calculator/modArchivoTexto.h"

#include "core/modArchivos.h"
#include "core/modCodificacion.h"
#include "languages/TextoPropio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace corvane {

std::optional<QStringList> LeerLineasArchivo(const QString& ruta) {
    const auto bytes = LeerArchivoEntero(ruta);
    if (!bytes) return std::nullopt;
    QStringList lineas;
    QByteArrayView resto(*bytes);
    // Repeated marks are stripped as well, so none of them reaches the first line.
    while (resto.startsWith(kMarcaUtf8))
        resto = resto.sliced(kMarcaUtf8.size());
    while (!resto.isEmpty()) {
        const qsizetype salto = resto.indexOf('\n');
        QByteArrayView linea = salto < 0 ? resto : resto.first(salto);
        // A final line feed leaves an empty rest, so a trailing newline adds no empty line.
        // Example: "a\n\nb" gives "a", "", "b".
        resto = salto < 0 ? QByteArrayView() : resto.sliced(salto + 1);
        if (linea.endsWith('\r')) linea.chop(1);
        lineas << DecodificarLinea(linea);
    }
    return lineas;
}

bool EscribirLineasArchivo(const QString& ruta, const QStringList& lineas) {
    QByteArray bytes;
    for (const QString& linea : lineas)
        bytes += linea.toUtf8() + "\r\n";
    return GuardarArchivoEntero(ruta, bytes);
}

namespace {

QString MotivoDelSistema(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return TextoPropio("no tiene permiso", "permission denied");
    case EROFS:
        return TextoPropio("el disco es de solo lectura", "the disk is read-only");
    case ENOSPC:
    case EDQUOT:
        return TextoPropio("el disco está lleno", "the disk is full");
    case ENOENT:
        return TextoPropio("no existe", "it does not exist");
    case EISDIR:
        return TextoPropio("es una carpeta", "it is a folder");
    // Any other code keeps the system's own message, decoded from the local 8-bit encoding.
    default:
        return TextoPropio("error del sistema: %1", "system error: %1")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace

QString MotivoEscritura(const QString& ruta, int error) {
    // The writer leaves no telling errno for these two.
    const QFileInfo info(ruta);
    if (info.isDir()) return MotivoDelSistema(EISDIR);
    if (!info.dir().exists()) return TextoPropio("la carpeta no existe", "the folder does not exist");
    return MotivoDelSistema(error);
}

// The path is probed again in order of likely cause. A size above kTamanoMaximoArchivo is shown in
// MiB, because shifting right by 20 divides by 1,048,576.
QString MotivoLectura(const QString& ruta) {
    const QFileInfo info(ruta);
    if (!info.exists()) return MotivoDelSistema(ENOENT);
    if (info.isDir()) return MotivoDelSistema(EISDIR);
    if (!info.isFile()) return TextoPropio("no es un archivo", "it is not a file");
    if (info.size() > kTamanoMaximoArchivo)
        return TextoPropio("pasa de %1 MiB", "it is larger than %1 MiB").arg(kTamanoMaximoArchivo >> 20);
    // When every check passes, a read-only open shows whether access is refused. A file that does
    // open is closed at once and reported as an input/output error.
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return MotivoDelSistema(errno);
    ::close(fd);
    return MotivoDelSistema(EIO);
}

} // namespace corvane
