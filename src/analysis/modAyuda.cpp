/*
 * Decides which help file the Help command opens. The guide language is settled by the loaded
 * language's name, or, for a language file, by the first word of that file's own name. The path
 * lookup prefers the compiled help file, then the guide in that language, then the guide in the
 * other language.
 */
#include "analysis/modAyuda.h"

#include "core/modValores.h"
#include "languages/TablaTextos.h"
#include "languages/modIdiomas.h"

#include <QFileInfo>

namespace corvane {

namespace {

const QString kEspanol = QStringLiteral("es");
const QString kIngles = QStringLiteral("en");

// Own names of the languages whose readers get the Spanish guide, as the first word of LANGUAGE "1".
bool NombraIdiomaDeEspana(const QString& nombre) {
    static const QStringList kNombres = {
        QStringLiteral("espa\u00F1ol"), QStringLiteral("espanol"), QStringLiteral("castellano"),
        QStringLiteral("catal\u00E0"),  QStringLiteral("catala"),  QStringLiteral("valenci\u00E0"),
        QStringLiteral("galego"),       QStringLiteral("euskara"), QStringLiteral("euskera")};
    // Only the first word counts, trimmed and lowercased, so "Català (Catalan)" matches "català".
    const QString primera = nombre.trimmed().toLower().section(QLatin1Char(' '), 0, 0);
    return kNombres.contains(primera);
}

} // namespace

QString IdiomaGuia(const QString& idiomaActual, const QString& nombrePropio) {
    // The two built-in languages decide directly; any other is judged by its own name.
    if (idiomaActual == QStringLiteral("Espa\u00F1ol")) return kEspanol;
    if (idiomaActual == QLatin1String("English")) return kIngles;
    return NombraIdiomaDeEspana(nombrePropio) ? kEspanol : kIngles;
}

QString IdiomaGuia() {
    return IdiomaGuia(IdiomaActual, CabeceraIdioma[1]);
}

QString RutaAyuda(const QString& carpetaPrograma, const QString& idioma) {
    const QString compilada = carpetaPrograma + ArchivoAyudaCompilada;
    if (QFileInfo(compilada).isFile()) return compilada;
    // Any code other than "es" is tried as English first.
    const QString primero = idioma == kEspanol ? kEspanol : kIngles;
    const QString segundo = primero == kEspanol ? kIngles : kEspanol;
    for (const QString& codigo : {primero, segundo}) {
        const QString guia = carpetaPrograma + CarpetaGuia + codigo + QStringLiteral(".html");
        if (QFileInfo(guia).isFile()) return guia;
    }
    // Empty when neither the compiled file nor either guide exists.
    return {};
}

QString RutaAyuda() {
    return RutaAyuda(CarpetaPrograma, IdiomaGuia());
}

QString RutaGuia() {
    // No existence check here, unlike RutaAyuda.
    return CarpetaPrograma + CarpetaGuia + IdiomaGuia() + QStringLiteral(".html");
}

} // namespace corvane
