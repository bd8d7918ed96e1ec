/*
 * Sends web, mail and file links either to one replaceable handler or, when none is installed, to
 * QDesktopServices. AbrirWeb first turns the text into an address with DireccionAbrible,
 * EnviarCorreo builds a percent-encoded mailto link with UrlCorreo, and AbrirAyuda opens the help
 * path through AbrirArchivo. Each of them passes its URL to Entregar, which reads the handler kept
 * in a function-local static. When the help cannot be opened, AbrirAyuda shows a warning that
 * names the file.
 */
#include "framework/modEnlaces.h"

#include "analysis/modAyuda.h"
#include "core/RestablecerEstado.h"
#include "languages/EnlacesInternet.h"
#include "languages/TextoPropio.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace corvane {

namespace {

// The handler lives in a function-local static, so it exists on first use whatever order static
// objects start in. An empty function means the system opens the links.
ManejadorEnlaces& Manejador() {
    static ManejadorEnlaces manejador;
    return manejador;
}

// The first lambda empties the handler, which gives links back to the system. The second describes
// the handler through Puesto.
const PiezaEstado kEnlaces(
    "manejador de enlaces", [] { Manejador() = {}; }, [] { return Puesto(Manejador()); });

// Whether the link was taken: by the handler, or by the system (which has no launcher, for instance, on a
// desktop without a browser set up).
bool Entregar(const QUrl& url) {
    // With no handler installed, the result is the system's own answer. An installed handler is
    // counted as taking every URL.
    if (!Manejador()) return QDesktopServices::openUrl(url);
    Manejador()(url);
    return true;
}

bool TieneControl(const QString& texto) {
    // Only Other_Control characters, such as tab or newline, refuse the address here. Format
    // characters pass.
    for (const QChar c : texto)
        if (c.category() == QChar::Other_Control) return true;
    return false;
}

} // namespace

ManejadorEnlaces EstablecerManejadorEnlaces(ManejadorEnlaces manejador) {
    // Moving out of the slot returns the old handler without copying it, and the slot is then
    // overwritten.
    ManejadorEnlaces anterior = std::move(Manejador());
    Manejador() = std::move(manejador);
    return anterior;
}

bool AbrirWeb(const QString& direccion) {
    const QString abrible = DireccionAbrible(direccion);
    if (abrible.isEmpty()) return false;
    // The scheme is checked again here, so only http, https and mailto ever reach Entregar,
    // whatever DireccionAbrible returned.
    const QUrl url(abrible, QUrl::TolerantMode);
    const QString esquema = url.scheme().toLower();
    if (esquema != QLatin1String("http") && esquema != QLatin1String("https") &&
        esquema != QLatin1String("mailto"))
        return false;
    Entregar(url);
    return true;
}

QUrl UrlCorreo(const QString& direccion, const QString& asunto, const QString& cuerpo) {
    // For example, "a@b@c" holds two '@' and yields an empty URL, which EnviarCorreo treats as a
    // refusal.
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
    // A relative path becomes an absolute file URL. A missing path or a folder gives false without
    // reaching the handler.
    return archivo.isFile() && Entregar(QUrl::fromLocalFile(archivo.absoluteFilePath()));
}

bool AbrirAyuda(QWidget* dueno) {
    const QString ruta = RutaAyuda();
    // An empty path means there is no help file at all, while a failed open means nothing could
    // show it. The two cases get different messages.
    if (!ruta.isEmpty() && AbrirArchivo(ruta)) return true;
    const QString texto =
        ruta.isEmpty()
            ? TextoPropio("No se encuentra la gu\u00EDa del usuario: falta el archivo\n%1",
                          "The user guide is not there: the file\n%1\nis missing.")
                  .arg(QDir::toNativeSeparators(RutaGuia()))
            : TextoPropio(
                  "No se pudo abrir la ayuda: no hay ning\u00FAn navegador configurado para abrir\n%1\n"
                  "Puede abrir ese archivo a mano con cualquier navegador.",
                  "The help could not be opened: no web browser is set up to open\n%1\n"
                  "You can open that file yourself in any web browser.")
                  .arg(QDir::toNativeSeparators(ruta));
    QMessageBox::warning(dueno ? dueno : QApplication::activeWindow(), QStringLiteral("Corvane"), texto);
    return false;
}

} // namespace corvane
