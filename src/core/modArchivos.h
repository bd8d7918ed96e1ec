#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace corvane {

// The largest file the program reads: settings, language files, logs and collections are a few kilobytes;
// anything larger than this is not one of ours and reads as if it were not there.
inline constexpr qint64 kTamanoMaximoArchivo = 64LL * 1024 * 1024;

// The bytes of a regular file, read in pieces so that memory follows what the file holds. Nothing when there
// is no such file, it cannot be read, or it holds more than `maximo` bytes.
std::optional<QByteArray> LeerArchivoEntero(const QString& ruta, qint64 maximo = kTamanoMaximoArchivo);

// Replaces the file with `bytes` so that, whatever happens meanwhile (a kill, a full disk, a power cut),
// it holds either all of the old or all of the new content: the bytes go to a temporary file beside it,
// which is flushed to disk and then renamed over it. A file that exists keeps its permissions and owner;
// a symbolic link keeps pointing where it did. Temporary files left by writers that were killed are removed.
// False when the file could not be written (a read-only file or folder, a full disk, no such folder); the
// old file is then untouched.
bool GuardarArchivoEntero(const QString& ruta, const QByteArray& bytes);

// Keeps other processes of this program from changing files of one folder while this one reads, changes
// and writes one back, so that two updates of different keys both survive. It waits at most two seconds for
// the other process and then goes ahead without the lock (a stuck program must not block this one).
class BloqueoCarpeta {
public:
    explicit BloqueoCarpeta(const QString& rutaArchivo);
    ~BloqueoCarpeta();
    BloqueoCarpeta(const BloqueoCarpeta&) = delete;
    BloqueoCarpeta& operator=(const BloqueoCarpeta&) = delete;

private:
    int fd_ = -1;
};

} // namespace corvane
