/*
 * Sends the calculator's open and save file requests through a replaceable pair of functions,
 * which start out as the QFileDialog dialogs, and keeps, for each kind of file, the folder of the
 * last file chosen in the options file. Servicio holds the one shared instance.
 * EstablecerServicioDialogos replaces it and RestablecerServicioDialogos puts the system's dialogs
 * back. The flag sustituido records which is in use, and kDialogos hands the reset and a label of
 * that state to PiezaEstado.
 */
#include "calculator/modDialogosArchivo.h"

#include "core/RestablecerEstado.h"
#include "core/modIni.h"
#include "core/modValores.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace corvane {

namespace {

ServicioDialogos DialogosDelSistema() {
    return {
        [](QWidget* dueno, const PeticionArchivo& p) {
            return QFileDialog::getOpenFileName(dueno, p.titulo, p.carpeta, p.filtro);
        },
        [](QWidget* dueno, const PeticionArchivo& p) {
            return QFileDialog::getSaveFileName(dueno, p.titulo, p.carpeta, p.filtro);
        },
    };
}

QString ClaveCarpeta(ClaseArchivo clase) {
    return clase == ClaseArchivo::Registro ? QStringLiteral("CarpetaRegistros")
                                           : QStringLiteral("CarpetaColecciones");
}

ServicioDialogos& Servicio() {
    // The function-local static is built on first use.
    static ServicioDialogos servicio = DialogosDelSistema();
    return servicio;
}

bool sustituido = false;

const PiezaEstado kDialogos(
    "dialogos de archivo", [] { RestablecerServicioDialogos(); },
    [] { return sustituido ? QStringLiteral("sustituido") : QStringLiteral("sistema"); });

} // namespace

void EstablecerServicioDialogos(ServicioDialogos servicio) {
    Servicio() = std::move(servicio);
    sustituido = true;
}

void RestablecerServicioDialogos() {
    Servicio() = DialogosDelSistema();
    sustituido = false;
}

QString PedirArchivoAbrir(QWidget* dueno, const PeticionArchivo& peticion) {
    // An empty function answers "", the same as a cancelled dialog.
    return Servicio().abrir ? Servicio().abrir(dueno, peticion) : QString();
}

QString PedirArchivoGuardar(QWidget* dueno, const PeticionArchivo& peticion) {
    return Servicio().guardar ? Servicio().guardar(dueno, peticion) : QString();
}

QString CarpetaDialogo(ClaseArchivo clase) {
    const QString ultima =
        LeerIni(ArchivoOpciones, QStringLiteral("CALCULADORA"), ClaveCarpeta(clase), QString(), 4096);
    const QFileInfo info(ultima);
    // A collection folder only has to exist, while a log folder must also be writable.
    if (!ultima.isEmpty() && info.isDir() && (clase == ClaseArchivo::Coleccion || info.isWritable()))
        return ultima;
    if (clase == ClaseArchivo::Registro) return QDir::homePath();
    const QString incluidas = CarpetaPrograma + QStringLiteral("Collections.Colecciones");
    return QFileInfo(incluidas).isDir() ? incluidas : CarpetaPrograma;
}

void RecordarCarpetaDialogo(ClaseArchivo clase, const QString& archivoElegido) {
    const QString carpeta = QFileInfo(archivoElegido).absolutePath();
    // Nothing is written when the folder is the one the dialogs would open in anyway, for example
    // the home folder for logs with no setting yet.
    if (carpeta == CarpetaDialogo(clase)) return;
    EscribirIni(ArchivoOpciones, QStringLiteral("CALCULADORA"), ClaveCarpeta(clase), carpeta);
}

} // namespace corvane
