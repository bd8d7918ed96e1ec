#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace corvane {

// Web and mail links go to the system through one handler. Only http and https addresses with a host and
// mailto links ever reach it (and the program's own help file, through AbrirArchivo); tests replace the
// handler with a recorder.
using ManejadorEnlaces = std::function<void(const QUrl&)>;

// Installs `manejador` (an empty one restores the system's) and returns the one it replaces.
ManejadorEnlaces EstablecerManejadorEnlaces(ManejadorEnlaces manejador);

// Opens a web address (or a "mailto:" text that is safe to open); a plain host name opens as https. Returns
// whether it was handed over.
bool AbrirWeb(const QString& direccion);

// Writes a mail to `direccion` with `asunto` and `cuerpo`, which arrive exactly as given: the link is
// "mailto:<direccion>?Subject=<asunto>&cc=&bcc=&Body=<cuerpo>" with every part percent-encoded. An address
// that is empty, holds a control character or a second "@" hands nothing over.
bool EnviarCorreo(const QString& direccion, const QString& asunto, const QString& cuerpo);

// The mail link EnviarCorreo hands over (an empty URL for an address it refuses).
QUrl UrlCorreo(const QString& direccion, const QString& asunto, const QString& cuerpo);

// Opens a file of the program's folder (the help file) with the system's viewer, when it exists. False when
// it does not, or the system has no viewer for it.
bool AbrirArchivo(const QString& ruta);

// "Ayuda": the compiled help file of the program folder, or else the user guide of the current language, in
// the desktop's viewer for it (the browser, for the guide). When there is neither, or the system cannot open
// it (no browser set up), a message over `dueno` (the active window when none is given) names the file; false
// then.
bool AbrirAyuda(QWidget* dueno = nullptr);

} // namespace corvane
