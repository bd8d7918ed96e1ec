#include "calculator/modDialogosArchivo.h"

#include <QFileDialog>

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

ServicioDialogos& Servicio() {
    static ServicioDialogos servicio = DialogosDelSistema();
    return servicio;
}

} // namespace

void EstablecerServicioDialogos(ServicioDialogos servicio) {
    Servicio() = std::move(servicio);
}

void RestablecerServicioDialogos() {
    Servicio() = DialogosDelSistema();
}

QString PedirArchivoAbrir(QWidget* dueno, const PeticionArchivo& peticion) {
    return Servicio().abrir ? Servicio().abrir(dueno, peticion) : QString();
}

QString PedirArchivoGuardar(QWidget* dueno, const PeticionArchivo& peticion) {
    return Servicio().guardar ? Servicio().guardar(dueno, peticion) : QString();
}

} // namespace corvane
