/*
 * Reads whole files under a size limit and replaces files atomically through a uniquely named
 * temporary file in the same folder, which is written, synced, renamed over the target, and
 * followed by a sync of the folder. Before each write it removes temporaries whose writer is gone,
 * recognised by the pid in their name. BloqueoCarpeta takes an exclusive flock on the target's
 * folder for its lifetime, so writers that use it on one folder take turns.
 */
#include "core/modArchivos.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace corvane {

namespace {

// Temporary files are named after the file they replace, with the writer's process id, so that a later
// writer can tell a leftover of a killed process from the file another live process is writing:
// "Opciones.ini.corvane-1234-k3Xq9Z".
QString PrefijoTemporal(const QString& nombre) {
    return nombre + QStringLiteral(".corvane-");
}

QString DestinoReal(const QString& ruta) {
    const QFileInfo info(ruta);
    // For a link the rename must land on what it points to; renaming over the link itself would
    // turn it into a plain file.
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

bool ProcesoVivo(qint64 pid) {
    if (pid <= 0 || pid == ::getpid()) return false; // our own pid: a dead process's, we have none open
    // Signal 0 only checks existence; EPERM means the process exists under another user, so only
    // ESRCH counts as dead.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

void BorrarTemporalesHuerfanos(const QString& carpeta, const QString& nombre) {
    const QString prefijo = PrefijoTemporal(nombre);
    const QDir dir(carpeta);
    const QStringList nombres = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString& n : nombres) {
        if (!n.startsWith(prefijo)) continue;
        const QString resto = n.mid(prefijo.size());
        const qsizetype guion = resto.indexOf(QLatin1Char('-'));
        bool ok = false;
        const qint64 pid = resto.left(guion).toLongLong(&ok);
        // Only the exact form prefix, pid, "-", six characters qualifies, as Aleatorio(6) makes
        // it: "Opciones.ini.corvane-1234-k3Xq9Z" is removed once process 1234 is gone.
        if (guion > 0 && ok && resto.size() - guion - 1 == 6 && !ProcesoVivo(pid))
            QFile::remove(dir.filePath(n));
    }
}

QString Aleatorio(int largo) {
    static const char kCaracteres[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString texto;
    for (int i = 0; i < largo; ++i)
        texto += QLatin1Char(kCaracteres[QRandomGenerator::global()->bounded(int(sizeof kCaracteres) - 1)]);
    return texto;
}

bool EscribirTodo(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qint64 quedan = bytes.size();
    while (quedan > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(quedan));
        // A write interrupted before writing anything is retried; a short write just advances, and
        // a zero-byte write fails rather than loop forever.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        quedan -= n;
    }
    return true;
}

// The rename is only durable once the folder itself is on disk.
void SincronizarCarpeta(const QString& carpeta) {
    const int fd = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::optional<QByteArray> LeerArchivoEntero(const QString& ruta, qint64 maximo) {
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) return std::nullopt;
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
    // Checked before reserving, so an oversized file is never allocated.
    if (archivo.size() > maximo) return std::nullopt;
    QByteArray bytes;
    bytes.reserve(archivo.size());
    char trozo[64 * 1024];
    for (;;) {
        const qint64 n = archivo.read(trozo, sizeof trozo);
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        if (bytes.size() + n > maximo) return std::nullopt; // it grew while being read
        bytes.append(trozo, n);
    }
    return bytes;
}

bool GuardarArchivoEntero(const QString& ruta, const QByteArray& bytes) {
    if (ruta.isEmpty()) return false;
    const QString destino = DestinoReal(ruta);
    const QByteArray nativo = QFile::encodeName(destino);
    struct stat anterior {};
    const bool existe = ::stat(nativo.constData(), &anterior) == 0;
    // Any stat failure other than "no such file" refuses the write.
    if (!existe && errno != ENOENT) return false;
    // Renaming would replace a read-only file just as well; it must stay as it is.
    if (existe && (!S_ISREG(anterior.st_mode) || ::access(nativo.constData(), W_OK) != 0)) return false;

    const QFileInfo info(destino);
    const QString carpeta = info.absolutePath();
    BorrarTemporalesHuerfanos(carpeta, info.fileName());

    const QString base = carpeta + QLatin1Char('/') + PrefijoTemporal(info.fileName()) +
                         QString::number(::getpid()) + QLatin1Char('-');
    QByteArray temporal;
    int fd = -1;
    for (int intento = 0; intento < 100 && fd < 0; ++intento) {
        temporal = QFile::encodeName(base + Aleatorio(6));
        // O_EXCL fails on an existing name, so EEXIST retries with a new suffix up to 100 times;
        // any other error gives up. New files get 0666 less the umask.
        fd = ::open(temporal.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;

    bool ok = true;
    if (existe) {
        // Giving the file back to its owner works for root only; for others the owner is already right.
        if (anterior.st_uid != ::geteuid() || anterior.st_gid != ::getegid())
            (void)::fchown(fd, anterior.st_uid, anterior.st_gid);
        // The mask keeps permission, setuid, setgid and sticky bits and drops the file type; a
        // failed chmod fails the save.
        ok = ::fchmod(fd, anterior.st_mode & 07777) == 0;
    }
    ok = ok && EscribirTodo(fd, bytes) && ::fsync(fd) == 0;
    // close always runs, even after an earlier failure, and its own failure also fails the save.
    ok = ::close(fd) == 0 && ok;
    // The rename comes only after fsync, so the target never names partly written data.
    ok = ok && ::rename(temporal.constData(), nativo.constData()) == 0;
    if (!ok) {
        ::unlink(temporal.constData());
        return false;
    }
    SincronizarCarpeta(carpeta);
    return true;
}

BloqueoCarpeta::BloqueoCarpeta(const QString& rutaArchivo) {
    const QString carpeta = QFileInfo(DestinoReal(rutaArchivo)).absolutePath();
    fd_ = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    const QDeadlineTimer plazo(2000);
    // Polls without blocking every millisecond; on another error or after 2000 ms the descriptor
    // is closed and fd_ set to -1, so the object holds no lock and the caller goes ahead anyway.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || plazo.hasExpired()) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

BloqueoCarpeta::~BloqueoCarpeta() {
    if (fd_ >= 0) ::close(fd_); // closing releases the lock
}

} // namespace corvane
