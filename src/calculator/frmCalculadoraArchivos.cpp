// The calculator's files: saving and loading the log, loading a collection.
#include "calculator/frmCalculadora.h"

#include "calculator/modArchivoTexto.h"
#include "calculator/modCalculadora.h"
#include "calculator/modDialogosArchivo.h"
#include "core/modValores.h"
#include "languages/TablaTextos.h"
#include "languages/TextoPropio.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>

#include <memory>

namespace corvane {

namespace {

// The dialog would offer a folder it cannot enter as the file's name: without "Logs.Operaciones" it starts
// in the current folder with no name.
PeticionArchivo PeticionRegistro(int titulo) {
    const QString registros = QDir::current().filePath(QStringLiteral("Logs.Operaciones"));
    return {Texto(titulo), QFileInfo(registros).isDir() ? registros : QDir::currentPath(),
            QStringLiteral("*.kxo (*.kxo);;(*.*) (*)")};
}

// A file whose first 64 KiB hold a NUL byte is no text the calculator wrote or can read (a picture, a
// program, a UTF-16 text).
bool EsBinario(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) && archivo.read(64 * 1024).contains('\0');
}

QString Nombre(const QString& ruta) {
    return QFileInfo(ruta).fileName();
}

void Avisar(QWidget* dueno, const QString& texto) {
    QMessageBox::warning(dueno, QStringLiteral("Corvane"), texto);
}

// Past half a second a loading log shows how far it is, and can be stopped there.
class ProgresoCarga {
public:
    explicit ProgresoCarga(QWidget* dueno) : dueno_(dueno) { reloj_.start(); }

    bool operator()(qsizetype hechas, qsizetype total) {
        if (!dialogo_ && reloj_.elapsed() >= 500) {
            dialogo_ = std::make_unique<QProgressDialog>(
                Texto(164), TextoPropio("Detener", "Stop"), 0,
                static_cast<int>(std::min<qsizetype>(total, INT_MAX)), dueno_);
            dialogo_->setObjectName(QStringLiteral("frmProgresoCarga"));
            dialogo_->setWindowTitle(QStringLiteral("Corvane"));
            dialogo_->setWindowModality(Qt::ApplicationModal);
            dialogo_->setMinimumDuration(0);
        }
        if (!dialogo_) return true;
        dialogo_->setValue(static_cast<int>(std::min<qsizetype>(hechas, INT_MAX)));
        QApplication::processEvents();
        return !dialogo_->wasCanceled();
    }

private:
    QWidget* dueno_;
    QElapsedTimer reloj_;
    std::unique_ptr<QProgressDialog> dialogo_;
};

} // namespace

void frmCalculadora::GuardarOperaciones() {
    const QString ruta = PedirArchivoGuardar(this, PeticionRegistro(153));
    if (ruta.isEmpty()) return;
    if (calc_.GuardarOperaciones(ruta).isEmpty())
        Avisar(this, TextoPropio("No se pudo guardar «%1». Si ya existía, el archivo sigue como estaba.",
                                 "“%1” could not be saved. If it existed, the file is left as it was.")
                         .arg(Nombre(ruta)));
}

void frmCalculadora::CargarOperaciones() {
    const QString ruta = PedirArchivoAbrir(this, PeticionRegistro(152));
    if (ruta.isEmpty()) return;
    if (EsBinario(ruta)) {
        Avisar(this, TextoPropio("«%1» no es un registro de operaciones: el registro sigue como estaba.",
                                 "“%1” is not a log of operations: the log is left as it was.")
                         .arg(Nombre(ruta)));
        return;
    }
    ProgresoCarga progreso(this);
    const bool leido = calc_.CargarOperaciones(ruta, std::ref(progreso));
    Refrescar(0);
    if (!leido && QFileInfo::exists(ruta))
        Avisar(this, TextoPropio("No se pudo leer «%1»: el registro sigue como estaba.",
                                 "“%1” could not be read: the log is left as it was.")
                         .arg(Nombre(ruta)));
}

void frmCalculadora::CargarColeccion() {
    const QString ruta =
        PedirArchivoAbrir(this, {Texto(163), CarpetaPrograma, QStringLiteral("*.kxc (*.kxc);;(*.*) (*)")});
    if (ruta.isEmpty()) return;
    if (EsBinario(ruta) || !LeerLineasArchivo(ruta)) {
        Avisar(this, TextoPropio("No se pudo leer «%1» como colección: la colección sigue como estaba.",
                                 "“%1” could not be read as a collection: the collection is left as it was.")
                         .arg(Nombre(ruta)));
        return;
    }
    calc_.CargarColeccion(ruta);
    SeleccionarLista(2);
}

} // namespace corvane
