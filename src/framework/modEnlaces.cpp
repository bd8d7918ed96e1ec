#include "framework/modEnlaces.h"

#include "analysis/modAyuda.h"
#include "languages/EnlacesInternet.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace corvane {

namespace {

ManejadorEnlaces& Manejador() {
    static ManejadorEnlaces manejador;
    return manejador;
}

void Entregar(const QUrl& url) {
    if (Manejador())
        Manejador()(url);
    else
        QDesktopServices::openUrl(url);
}

bool TieneControl(const QString& texto) {
    for (const QChar c : texto)
        if (c.category() == QChar::Other_Control) return true;
    return false;
}

} // namespace

ManejadorEnlaces EstablecerManejadorEnlaces(ManejadorEnlaces manejador) {
    ManejadorEnlaces anterior = std::move(Manejador());
    Manejador() = std::move(manejador);
    return anterior;
}

bool AbrirWeb(const QString& direccion) {
    const QString abrible = DireccionAbrible(direccion);
    if (abrible.isEmpty()) return false;
    const QUrl url(abrible, QUrl::TolerantMode);
    const QString esquema = url.scheme().toLower();
    if (esquema != QLatin1String("http") && esquema != QLatin1String("https") &&
        esquema != QLatin1String("mailto"))
        return false;
    Entregar(url);
    return true;
}

QUrl UrlCorreo(const QString& direccion, const QString& asunto, const QString& cuerpo) {
    if (direccion.isEmpty() || TieneControl(direccion) || direccion.count(QLatin1Char('@')) != 1) return {};
    // Everything but the unreserved characters is encoded, so "&", "=", "+", "#" and "%" in the subject or
    // the body stay text and cannot add fields to the message.
    const QByteArray texto = "mailto:" + QUrl::toPercentEncoding(direccion, "@") +
                             "?Subject=" + QUrl::toPercentEncoding(asunto) +
                             "&cc=&bcc=&Body=" + QUrl::toPercentEncoding(cuerpo);
    return QUrl::fromEncoded(texto, QUrl::StrictMode);
}

bool EnviarCorreo(const QString& direccion, const QString& asunto, const QString& cuerpo) {
    const QUrl url = UrlCorreo(direccion, asunto, cuerpo);
    if (!url.isValid() || url.isEmpty()) return false;
    Entregar(url);
    return true;
}

bool AbrirArchivo(const QString& ruta) {
    const QFileInfo archivo(ruta);
    if (!archivo.isFile()) return false;
    Entregar(QUrl::fromLocalFile(archivo.absoluteFilePath()));
    return true;
}

bool AbrirAyuda() {
    const QString ruta = RutaAyuda();
    return !ruta.isEmpty() && AbrirArchivo(ruta);
}

} // namespace corvane
