// The calculator's files: saving and loading the log, loading a collection.
#include "calculator/frmCalculadora.h"

#include "calculator/modArchivoTexto.h"
#include "calculator/modCalculadora.h"
#include "calculator/modColecciones.h"
#include "calculator/modDialogosArchivo.h"
#include "core/modArchivos.h"
#include "languages/TablaTextos.h"
#include "languages/TextoPropio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>

#include <cerrno>
#include <memory>

namespace corvane {

namespace {

// Two filters for the log dialogs: the log's own extension first, then any file.
const QString kFiltroRegistros = QStringLiteral("*.kxo (*.kxo);;(*.*) (*)");

// A file whose first 64 KiB hold a NUL byte is no text the calculator wrote or can read (a picture, a
// program, a UTF-16 text).
bool EsBinario(const QString& ruta) {
    // If the file cannot be opened, the result is false, so an unreadable file is not called
    // binary and the caller's other checks give the reason.
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) && archivo.read(64 * 1024).contains('\0');
}

// A file the loaders may read; MotivoLectura says why not.
bool Legible(const QString& ruta) {
    const QFileInfo info(ruta);
    // A folder, an unreadable file or one over kTamanoMaximoArchivo bytes fails, and the size test
    // keeps an oversized file from being read at all.
    return info.isFile() && info.isReadable() && info.size() <= kTamanoMaximoArchivo;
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

    // Called by the loader with lines done and lines in all; true means go on and false means the
    // user pressed Stop. No dialog exists in the first 500 ms, so a short load shows nothing and
    // is never stopped.
    bool operator()(qsizetype hechas, qsizetype total) {
        if (!dialogo_ && reloj_.elapsed() >= 500) {
            dialogo_ = std::make_unique<QProgressDialog>(
                Texto(164), TextoPropio("Detener", "Stop"), 0,
                static_cast<int>(std::min<qsizetype>(total, INT_MAX)), dueno_);
            dialogo_->setObjectName(QStringLiteral("frmProgresoCarga"));
            dialogo_->setWindowTitle(QStringLiteral("Corvane"));
            dialogo_->setWindowModality(Qt::ApplicationModal);
            // The half second has already passed, so the dialog shows at once instead of waiting
            // out its own delay.
            dialogo_->setMinimumDuration(0);
        }
        if (!dialogo_) return true;
        dialogo_->setValue(static_cast<int>(std::min<qsizetype>(hechas, INT_MAX)));
        // Lets the dialog paint and take the click on Stop while the load keeps the thread busy.
        QApplication::processEvents();
        return !dialogo_->wasCanceled();
    }

private:
    QWidget* dueno_;
    QElapsedTimer reloj_;
    // Owned here, so the dialog closes when the ProgresoCarga goes out of scope at the end of the
    // load.
    std::unique_ptr<QProgressDialog> dialogo_;
};

} // namespace

QString frmCalculadora::PedirRegistro(bool guardar) {
    // Title text 153 is used to save and 152 to open, and both dialogs start in the folder last
    // remembered for logs.
    const PeticionArchivo peticion{Texto(guardar ? 153 : 152), CarpetaDialogo(ClaseArchivo::Registro),
                                   kFiltroRegistros};
    const QString ruta = guardar ? PedirArchivoGuardar(this, peticion) : PedirArchivoAbrir(this, peticion);
    // Only a chosen file moves the remembered folder; a cancelled dialog leaves it as it was.
    if (!ruta.isEmpty()) RecordarCarpetaDialogo(ClaseArchivo::Registro, ruta);
    return ruta;
}

void frmCalculadora::GuardarOperaciones() {
    const QString ruta = PedirRegistro(true);
    if (ruta.isEmpty()) return;
    const QString archivo = ruta.endsWith(QLatin1String(".kxo")) ? ruta : ruta + QStringLiteral(".kxo");
    if (!calc_.GuardarOperaciones(ruta).isEmpty()) return;
    // errno is read straight after the failed save, before Nombre, TextoPropio or the message box
    // can change it.
    const int error = errno;
    Avisar(this, TextoPropio("No se pudo guardar «%1»: %2. Si ya existía, el archivo sigue como estaba.",
                             "“%1” could not be saved: %2. If it existed, the file is left as it was.")
                     .arg(Nombre(archivo), MotivoEscritura(archivo, error)));
}

void frmCalculadora::CargarOperaciones() {
    const QString ruta = PedirRegistro(false);
    if (ruta.isEmpty()) return;
    const auto noSeLeyo = [&](const QString& motivo) {
        Avisar(this, TextoPropio("No se pudo leer «%1»: %2. El registro sigue como estaba.",
                                 "“%1” could not be read: %2. The log is left as it was.")
                         .arg(Nombre(ruta), motivo));
    };
    // Size and readability are checked before the content test, so an oversized or locked file is
    // reported with the reason from MotivoLectura.
    if (!Legible(ruta)) return noSeLeyo(MotivoLectura(ruta));
    if (EsBinario(ruta))
        return noSeLeyo(TextoPropio("no es un registro de operaciones", "it is not a log of operations"));
    ProgresoCarga progreso(this);
    QList<qsizetype> largas;
    // std::ref hands the loader this same object, so one clock and one dialog serve the whole
    // load; a copy would carry its own.
    const bool leido = calc_.CargarOperaciones(ruta, std::ref(progreso), &largas);
    Refrescar(0);
    if (!leido) return noSeLeyo(MotivoLectura(ruta));
    if (largas.isEmpty()) return;
    QStringList numeros;
    // At most five line numbers are listed; with seven long lines, for example, it shows "12, 40,
    // 41, 90, 133, …".
    for (qsizetype i = 0; i < std::min<qsizetype>(largas.size(), 5); ++i)
        numeros << QLocale().toString(largas[i]);
    if (largas.size() > 5) numeros << QStringLiteral("…");
    Avisar(this, TextoPropio("Estas líneas de «%1» pasan de %2 caracteres y no se cargaron: %3.",
                             "These lines of “%1” are longer than %2 characters and were not loaded: %3.")
                     .arg(Nombre(ruta), QLocale().toString(clsCalculadora::kLargoMaximoLineaRegistro),
                          numeros.join(QStringLiteral(", "))));
}

void frmCalculadora::CargarColeccion() {
    const QString ruta = PedirArchivoAbrir(this, {Texto(163), CarpetaDialogo(ClaseArchivo::Coleccion),
                                                  QStringLiteral("*.kxc (*.kxc);;(*.*) (*)")});
    if (ruta.isEmpty()) return;
    // The folder is remembered before the file is checked, so a rejected collection's folder is
    // still where the next dialog opens.
    RecordarCarpetaDialogo(ClaseArchivo::Coleccion, ruta);
    const auto noSeCargo = [&](const QString& motivo) {
        Avisar(this,
               TextoPropio("No se pudo cargar la colección «%1»: %2. La colección sigue como estaba.",
                           "The collection “%1” could not be loaded: %2. The collection is left as it was.")
                   .arg(Nombre(ruta), motivo));
    };
    if (!QFileInfo(ruta).isFile()) return noSeCargo(MotivoLectura(ruta));
    // A binary file is treated like one that did not parse, without reading it as text.
    const auto coleccion = EsBinario(ruta) ? std::nullopt : LeerColeccion(ruta);
    // When nothing parsed, readability decides the message: a readable file is "not a collection",
    // an unreadable one gets the reason from MotivoLectura.
    if (!coleccion)
        return noSeCargo(QFileInfo(ruta).isReadable()
                             ? TextoPropio("no es una colección", "it is not a collection")
                             : MotivoLectura(ruta));
    // A positive lineaFallo gives the line number and the reason from the parser.
    if (coleccion->lineaFallo > 0)
        return noSeCargo(TextoPropio("en la línea %1, %2", "at line %1, %2")
                             .arg(QLocale().toString(coleccion->lineaFallo), coleccion->fallo));
    if (coleccion->entradas.isEmpty())
        return noSeCargo(TextoPropio("no tiene constantes", "it holds no constants"));
    // The file has only been checked up to here; the calculator loads the collection from the path
    // itself, and list 2 is then shown.
    calc_.CargarColeccion(ruta);
    SeleccionarLista(2);
}

} // namespace corvane
