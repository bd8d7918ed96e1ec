#include "calculator/modArchivoTexto.h"

#include "core/modCodificacion.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace corvane {

namespace {
constexpr qint64 kTamanoMaximo = 64LL * 1024 * 1024;
}

std::optional<QStringList> LeerLineasArchivo(const QString& ruta) {
    const QFileInfo info(ruta);
    if (ruta.isEmpty() || !info.isFile() || info.size() > kTamanoMaximo) return std::nullopt;
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) return std::nullopt;
    const QString texto = DecodificarTexto(archivo.read(kTamanoMaximo + 1));
    if (texto.isEmpty()) return QStringList();
    QStringList lineas = texto.split(QLatin1Char('\n'));
    if (lineas.back().isEmpty()) lineas.removeLast(); // the ending of the last line starts no new one
    for (QString& linea : lineas)
        if (linea.endsWith(QLatin1Char('\r'))) linea.chop(1);
    return lineas;
}

bool EscribirLineasArchivo(const QString& ruta, const QStringList& lineas) {
    QString texto;
    for (const QString& linea : lineas)
        texto += linea + QStringLiteral("\r\n");
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = CodificarTexto(texto, FormaArchivo{});
    if (archivo.write(bytes) != bytes.size()) {
        archivo.cancelWriting();
        return false;
    }
    return archivo.commit();
}

} // namespace corvane
