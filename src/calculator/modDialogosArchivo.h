#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace corvane {

// The system's file dialogs, as the calculator's "Archivo" menu asks for its files. Tests replace them.

// What a dialog is asked: its title, the folder it opens in, and its filter ("*.kxo (*.kxo);;(*.*) (*)").
struct PeticionArchivo {
    QString titulo;
    QString carpeta;
    QString filtro;
};

// The chosen file's full path, or "" when the user cancels.
using DialogoArchivo = std::function<QString(QWidget* dueno, const PeticionArchivo& peticion)>;

struct ServicioDialogos {
    DialogoArchivo abrir;
    DialogoArchivo guardar; // the system's dialog asks before replacing a file
};

// Installs `servicio`, or the system's dialogs again with RestablecerServicioDialogos.
void EstablecerServicioDialogos(ServicioDialogos servicio);
void RestablecerServicioDialogos();

QString PedirArchivoAbrir(QWidget* dueno, const PeticionArchivo& peticion);
QString PedirArchivoGuardar(QWidget* dueno, const PeticionArchivo& peticion);

// Where the dialogs of each kind of file open: the folder of the file last chosen, kept in the settings
// (CALCULADORA "CarpetaRegistros", "CarpetaColecciones"), while it is still there; else the home folder for
// logs, where the user may write, and the shipped collections for collections. A log folder the user may no
// longer write counts as gone.
enum class ClaseArchivo { Registro, Coleccion };
QString CarpetaDialogo(ClaseArchivo clase);
void RecordarCarpetaDialogo(ClaseArchivo clase, const QString& archivoElegido);

} // namespace corvane
