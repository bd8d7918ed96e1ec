#include "calculator/modConstantesIniciales.h"

#include "calculator/modArchivoTexto.h"
#include "core/TextoNumero.h"

#include <numbers>

namespace corvane {

namespace {

const QString kSeccion = QStringLiteral("CONSTANTS");

// Read the way the profile reader reads headers: a trimmed line that starts with "[" names the section up to
// its last "]", and names match without regard to case.
bool TieneSeccion(const QString& archivo, const QString& seccion) {
    const auto lineas = LeerLineasArchivo(archivo);
    if (!lineas) return false;
    for (const QString& linea : *lineas) {
        const QString t = linea.trimmed();
        if (!t.startsWith(QLatin1Char('['))) continue;
        const qsizetype cierre = t.lastIndexOf(QLatin1Char(']'));
        const QString nombre = (cierre > 0 ? t.mid(1, cierre - 1) : t.mid(1)).trimmed();
        if (nombre.compare(seccion, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

} // namespace

bool SembrarConstantesIniciales(clsUniversal& almacen, bool guardar) {
    if (TieneSeccion(almacen.ArchivoAlmacen(), kSeccion)) return false;
    const QString nombre = QStringLiteral("pi");
    // The text first, so this run computes with the same pi that every later start reads back.
    const QString texto = TextoNumero(std::numbers::pi);
    const qint32 numero = almacen.errNumber;
    const QString descripcion = almacen.errDescription;
    almacen.errNumber = 0;
    almacen.AgregarConstanteTexto(nombre, texto, -1);
    const bool agregada = almacen.errNumber == 0;
    almacen.errNumber = numero;
    almacen.errDescription = descripcion;
    if (agregada && guardar) almacen.WriteToFile(kSeccion, nombre, texto);
    return agregada;
}

} // namespace corvane
