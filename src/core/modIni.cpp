#include "core/modIni.h"

#include "core/ArchivoPerfil.h"
#include "core/modArchivos.h"
#include "core/modValores.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

namespace corvane {

QString LeerIni(const QString& archivo, const QString& seccion, const QString& clave,
                const QString& porDefecto, qint16 tamano) {
    const auto valor = ArchivoPerfil::Leer(archivo, seccion, clave);
    if (!valor || valor->isEmpty() || tamano <= 1) return porDefecto;
    return valor->left(tamano - 1);
}

bool EscribirIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor,
                 qint16 borrar) {
    return borrar != 0 ? ArchivoPerfil::Borrar(archivo, seccion, clave)
                       : ArchivoPerfil::Escribir(archivo, seccion, clave, valor);
}

namespace {

std::optional<double> ConvertirRedondeado(const QString& texto, double minimo, double maximo) {
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valor = t.toDouble(&ok);
    if (!ok || !std::isfinite(valor)) return std::nullopt;
    const double redondeado = std::nearbyint(valor); // the default rounding mode sends halves to even
    if (redondeado < minimo || redondeado > maximo) return std::nullopt;
    return redondeado;
}

} // namespace

std::optional<quint8> ConvertirByte(const QString& texto) {
    const auto v = ConvertirRedondeado(texto, 0, 255);
    return v ? std::optional<quint8>(static_cast<quint8>(*v)) : std::nullopt;
}

std::optional<qint16> ConvertirEntero16(const QString& texto) {
    const auto v = ConvertirRedondeado(texto, -32768, 32767);
    return v ? std::optional<qint16>(static_cast<qint16>(*v)) : std::nullopt;
}

bool EsBanderaActiva(const QString& texto) {
    const auto v = ConvertirByte(texto);
    return v && *v == 1;
}

namespace {

QString ConBarra(const QString& carpeta) {
    return carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
}

bool EsEscribible(const QString& carpeta) {
    const QFileInfo info(carpeta);
    return info.isDir() && info.isWritable();
}

// Settings live beside the program. Where they cannot be written there (a read-only file, or a folder the
// user may not write), they live in the user's configuration folder, whose file starts as a copy of the one
// beside the program, so that what stands there still applies.
QString ElegirArchivoOpciones(const QString& junto) {
    const QFileInfo info(junto);
    // Rewrites replace the file, so the folder itself must be writable too.
    if (EsEscribible(info.absolutePath()) && (!info.exists() || (info.isFile() && info.isWritable())))
        return junto;
    const QString carpeta =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/corvane");
    const QString copia = carpeta + QStringLiteral("/Opciones.ini");
    if (QFileInfo::exists(copia)) return copia;
    if (!QDir().mkpath(carpeta)) return junto; // read it at least; its values then stay in memory only
    const auto bytes = info.isFile() ? LeerArchivoEntero(junto) : std::nullopt;
    if (bytes && !GuardarArchivoEntero(copia, *bytes)) return junto;
    return copia;
}

} // namespace

void IniciarCarpetas(const QString& carpetaEjecutable) {
    QString carpeta = qEnvironmentVariable("CORVANE_CARPETA");
    if (carpeta.isEmpty()) {
        carpeta = carpetaEjecutable.isEmpty() && QCoreApplication::instance()
                      ? QCoreApplication::applicationDirPath()
                      : carpetaEjecutable;
        if (carpeta.isEmpty()) carpeta = QDir::currentPath();
        // An installed program keeps its data under share/ beside bin/.
        const QString compartida = QDir(carpeta).filePath(QStringLiteral("../share/corvane"));
        if (!QFileInfo::exists(QDir(carpeta).filePath(QStringLiteral("Languages.Idiomas"))) &&
            QFileInfo(compartida).isDir())
            carpeta = QDir::cleanPath(compartida);
    }
    CarpetaPrograma = ConBarra(QDir::cleanPath(carpeta));
    CarpetaIdiomas = CarpetaPrograma + QStringLiteral("Languages.Idiomas/");

    ArchivoOpciones = qEnvironmentVariable("CORVANE_OPCIONES");
    if (ArchivoOpciones.isEmpty())
        ArchivoOpciones = ElegirArchivoOpciones(CarpetaPrograma + QStringLiteral("Opciones.ini"));
}

} // namespace corvane
