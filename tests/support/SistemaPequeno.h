#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace corvane::prueba {

// A file system of its own, a tmpfs of `bytes` mounted on a temporary folder, for tests that need a full disk
// or a folder that nobody may write, root included. Only root can mount: Montado() is false otherwise, or
// where the system forbids it, and the test then skips with a message.
class SistemaPequeno {
public:
    explicit SistemaPequeno(qint64 bytes) {
        if (::geteuid() != 0 || !dir_.isValid()) return;
        const QByteArray opciones = "size=" + QByteArray::number(bytes);
        montado_ =
            ::mount("tmpfs", Nativo().constData(), "tmpfs", MS_NOSUID | MS_NODEV, opciones.constData()) == 0;
    }
    ~SistemaPequeno() {
        if (montado_) ::umount2(Nativo().constData(), MNT_DETACH);
    }
    SistemaPequeno(const SistemaPequeno&) = delete;
    SistemaPequeno& operator=(const SistemaPequeno&) = delete;

    bool Montado() const { return montado_; }
    QString Carpeta() const { return dir_.path(); }

    // From now on nothing in it can be written.
    bool SoloLectura() {
        return montado_ && ::mount(nullptr, Nativo().constData(), nullptr,
                                   MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

    // Fills what is left with one file, down to the last byte.
    void Llenar() {
        const int fd = ::open(QFile::encodeName(dir_.filePath("relleno")).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0) return;
        const QByteArray trozo(64 * 1024, 'x');
        for (qsizetype largo : {qsizetype(64 * 1024), qsizetype(512), qsizetype(1)})
            while (::write(fd, trozo.constData(), static_cast<size_t>(largo)) == largo) {
            }
        ::close(fd);
    }

private:
    QByteArray Nativo() const { return QFile::encodeName(dir_.path()); }
    QTemporaryDir dir_;
    bool montado_ = false;
};

} // namespace corvane::prueba
