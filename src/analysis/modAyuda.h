#pragma once

#include <QString>

namespace corvane {

// The compiled help file; "Ayuda" opens it whenever it stands in the program folder.
inline const QString ArchivoAyudaCompilada = QStringLiteral("Corvane.chm");
// The user guide: one HTML file per language, named by the language's code ("es.html", "en.html").
inline const QString CarpetaGuia = QStringLiteral("Help.Ayuda/");

// The code of the guide that suits a language: "es" for the built-in Spanish and for a language file whose
// own name (LANGUAGE "1") is Spanish or another language of Spain, whose readers the built-in choice also
// gives Spanish; "en" for every other language.
QString IdiomaGuia(const QString& idiomaActual, const QString& nombrePropio);
// The same for the language loaded now.
QString IdiomaGuia();

// What "Ayuda" opens from `carpetaPrograma` (ending in "/"): the compiled help file when it exists, otherwise
// the guide in `idioma`, otherwise the guide in the other language; empty when there is none of them. Every
// path is one of these fixed names in the program folder.
QString RutaAyuda(const QString& carpetaPrograma, const QString& idioma);
// The same for CarpetaPrograma and the language loaded now.
QString RutaAyuda();

// The guide for the language loaded now, where it belongs in the program folder, whether or not it is there.
QString RutaGuia();

} // namespace corvane
