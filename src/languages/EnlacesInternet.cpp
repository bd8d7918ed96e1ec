/*
 * Holds the Internet menu of the current language and decides which addresses may be handed to the
 * system. The list starts with a "..." entry 0. BorrarEnlacesInternet trims the list back to that
 * entry, and AgregarEnlaceInternet grows the list to reach any index. EsDireccionAbrible accepts
 * http/https with a host, and mailto with allowed query fields only. DireccionAbrible adds https
 * to a bare host name, and AccionDe chooses between doing nothing, opening and mailing.
 */
#include "languages/EnlacesInternet.h"

#include "core/RestablecerEstado.h"
#include "languages/DatosAutor.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace corvane {

QList<EnlaceInternet> EnlacesInternet{{QStringLiteral("..."), QString()}};
QString TituloSugerencias;
QString DireccionSugerencias = CorreoFabricante;

namespace {

const PiezaEstado kEnlaces(
    "enlaces",
    [] {
        EnlacesInternet = {{QStringLiteral("..."), QString()}};
        TituloSugerencias.clear();
        DireccionSugerencias = CorreoFabricante;
    },
    [] {
        QStringList textos{TituloSugerencias, DireccionSugerencias};
        for (const EnlaceInternet& e : EnlacesInternet)
            textos << e.titulo << e.direccion;
        return Huella(textos);
    });

} // namespace

void BorrarEnlacesInternet() {
    EnlacesInternet.resize(1);
}

void AgregarEnlaceInternet(int indice, const QString& titulo, const QString& direccion) {
    if (indice < 0) return;
    // For example, index 5 on a list of 2 grows it to 6. Entries 2..4 are left empty, and AccionDe
    // treats them as doing nothing.
    if (indice >= EnlacesInternet.size()) EnlacesInternet.resize(indice + 1);
    EnlacesInternet[indice] = {titulo, direccion};
}

void PonerSugerencias(const QString& titulo) {
    TituloSugerencias = titulo;
    // The address is reset to the maker's on every call, so no language can change where
    // suggestions go.
    DireccionSugerencias = CorreoFabricante;
}

namespace {

bool TieneControl(const QString& texto) {
    for (const QChar c : texto)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) return true;
    return false;
}

bool EmpiezaPor(const QString& texto, const char* prefijo) {
    return texto.startsWith(QLatin1String(prefijo), Qt::CaseInsensitive);
}

// A mail client may honour more query fields than the mail link needs (attachments among them).
bool ConsultaDeCorreoSegura(const QUrl& url) {
    static const QStringList permitidas = {QStringLiteral("subject"), QStringLiteral("cc"),
                                           QStringLiteral("bcc"), QStringLiteral("body")};
    const auto elementos = QUrlQuery(url).queryItems();
    // Keys are compared without regard to case. Any other key rejects the whole link.
    for (const auto& [clave, valor] : elementos)
        if (!permitidas.contains(clave.toLower())) return false;
    return true;
}

} // namespace

bool EsDireccionAbrible(const QString& texto) {
    if (texto.isEmpty() || TieneControl(texto)) return false;
    const QUrl url(texto, QUrl::TolerantMode);
    if (!url.isValid()) return false;
    if (EmpiezaPor(texto, "http://") || EmpiezaPor(texto, "https://")) return !url.host().isEmpty();
    if (EmpiezaPor(texto, "mailto:")) return !url.path().isEmpty() && ConsultaDeCorreoSegura(url);
    return false;
}

QString DireccionAbrible(const QString& texto) {
    if (EsDireccionAbrible(texto)) return texto;
    // Labels of letters, digits and inner hyphens, a top-level name of letters, then a port and a path.
    static const QRegularExpression host(QStringLiteral(
        R"(^(?:[\p{L}\p{N}](?:[\p{L}\p{N}-]{0,61}[\p{L}\p{N}])?\.)+\p{L}{2,63}(?::\d{1,5})?(?:[/?#]\S*)?$)"));
    if (!host.match(texto).hasMatch()) return {};
    const QString https = QStringLiteral("https://") + texto;
    return EsDireccionAbrible(https) ? https : QString();
}

AccionEnlace AccionDe(const EnlaceInternet& enlace) {
    if (enlace.titulo == QLatin1String("...") || enlace.direccion.isEmpty()) return AccionEnlace::Ninguna;
    // Only a bare address is mailed: anything that could add fields to the mail link is refused.
    static const QRegularExpression buzon(QStringLiteral(R"(^[^@\s?&#/:;<>"'\\]+@[^@\s?&#/:;<>"'\\]+$)"));
    if (enlace.direccion.contains(QLatin1Char('@')) && buzon.match(enlace.direccion).hasMatch() &&
        !TieneControl(enlace.direccion))
        return AccionEnlace::Correo;
    return DireccionAbrible(enlace.direccion).isEmpty() ? AccionEnlace::Ninguna : AccionEnlace::Abrir;
}

} // namespace corvane
