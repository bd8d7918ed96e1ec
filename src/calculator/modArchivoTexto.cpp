#include "calculator/modArchivoTexto.h"

#include "core/modArchivos.h"
#include "core/modCodificacion.h"

namespace corvane {

std::optional<QStringList> LeerLineasArchivo(const QString& ruta) {
    const auto bytes = LeerArchivoEntero(ruta);
    if (!bytes) return std::nullopt;
    QStringList lineas;
    QByteArrayView resto(*bytes);
    while (resto.startsWith(kMarcaUtf8))
        resto = resto.sliced(kMarcaUtf8.size());
    while (!resto.isEmpty()) {
        const qsizetype salto = resto.indexOf('\n');
        QByteArrayView linea = salto < 0 ? resto : resto.first(salto);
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

} // namespace corvane
