/*
 * Tests the link helpers through the VentanaPrueba fixture with a GrabadorEnlaces that records
 * each URL handed over instead of opening it. The helpers are AbrirWeb for addresses, EnviarCorreo
 * for mail with a subject and body, and AbrirArchivo for local files. Most checks pair the
 * returned bool with the number of recorded URLs, so a refused address must both return false and
 * leave the record empty.
 */
#include "support/VentanaPrueba.h"

#include "framework/modEnlaces.h"
#include "support/GrabadorEnlaces.h"

#include <QUrlQuery>

namespace corvane {
namespace {

class Enlaces : public prueba::VentanaPrueba {
protected:
    prueba::GrabadorEnlaces grabador;
    // A reference into the recorder's own list, so clearing it before a case clears what the
    // recorder holds.
    QList<QUrl>& abiertas = grabador.abiertas;
};

// Addresses come from language files: only web and mail links reach the system, and a plain host name
// as https.
TEST_F(Enlaces, SoloWebYCorreoSeAbren) {
    struct Caso {
        const char* direccion;
        const char* abre; // empty: nothing handed over
    };
    const Caso casos[] = {
        {"https://example.org/a?b=c", "https://example.org/a?b=c"},
        {"http://example.org", "http://example.org"},
        {"mailto:someone@example.org?subject=Hi", "mailto:someone@example.org?subject=Hi"},
        {"www.example.org", "https://www.example.org"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"ftp://example.org", ""},
        {"/usr/bin/xterm", ""},
        {"https://", ""},
        {"https://example.org/\nrm", ""},
        {"", ""},
    };
    for (const Caso& c : casos) {
        abiertas.clear();
        const bool abre = *c.abre != 0;
        EXPECT_EQ(AbrirWeb(c.direccion), abre) << c.direccion;
        // ASSERT rather than EXPECT, so front() below is never read from an empty list.
        ASSERT_EQ(abiertas.size(), abre ? 1 : 0) << c.direccion;
        if (abre) {
            EXPECT_EQ(abiertas.front().toString(), c.abre);
        }
    }
}

// Subject and body arrive as written, whatever characters they hold; they cannot add fields of their own.
TEST_F(Enlaces, ElCorreoLlegaComoSeEscribio) {
    struct Caso {
        const char* nombre;
        const char* asunto;
        const char* cuerpo;
    };
    const Caso casos[] = {
        {"plain", "Corvane", "..."},
        {"empty", "", ""},
        {"reserved characters", "a&b=c+d#e%f?g", "x&cc=spy@example.org&Body=z"},
        {"spaces and accents", "¿Qué tal? ñandú", "Línea 1\r\nLínea 2"},
    };
    for (const Caso& c : casos) {
        abiertas.clear();
        // ASSERT stops a failing case before front() is read from an empty list.
        ASSERT_TRUE(
            EnviarCorreo("buzon@example.org", QString::fromUtf8(c.asunto), QString::fromUtf8(c.cuerpo)))
            << c.nombre;
        ASSERT_EQ(abiertas.size(), 1);
        const QUrl& url = abiertas.front();
        EXPECT_EQ(url.scheme(), "mailto") << c.nombre;
        EXPECT_EQ(url.path(), "buzon@example.org") << c.nombre;
        const QUrlQuery consulta(url);
        // Decoded fully, "a&b=c+d#e%f?g" must come back as written, so EnviarCorreo has to encode
        // these characters rather than let them split the query.
        EXPECT_EQ(consulta.queryItemValue("Subject", QUrl::FullyDecoded), QString::fromUtf8(c.asunto))
            << c.nombre;
        EXPECT_EQ(consulta.queryItemValue("Body", QUrl::FullyDecoded), QString::fromUtf8(c.cuerpo))
            << c.nombre;
        EXPECT_EQ(consulta.queryItemValue("cc"), "") << c.nombre;
        // Pins the item count, so any field smuggled in by the subject or body would raise it.
        EXPECT_EQ(consulta.queryItems().size(), 4) << c.nombre;
    }
}

TEST_F(Enlaces, UnaDireccionDeCorreoMalaNoSeEntrega) {
    for (const char* direccion : {"", "a@b@c", "nadie", "a\n@b.org"})
        EXPECT_FALSE(EnviarCorreo(direccion, "x", "y")) << direccion;
    // Characters that would start a query or fragment stay part of the address.
    ASSERT_TRUE(EnviarCorreo("a?bcc=x@b.org", "s", "b"));
    // The list was never cleared, but the four refused addresses recorded nothing, so front() is
    // this accepted address.
    EXPECT_EQ(abiertas.front().path(), "a?bcc=x@b.org");
    EXPECT_EQ(QUrlQuery(abiertas.front()).queryItemValue("bcc"), "");
}

TEST_F(Enlaces, ElArchivoDeAyudaSoloSiExiste) {
    // The same path fails while no file is there and succeeds once one byte has been written to
    // it.
    EXPECT_FALSE(AbrirArchivo(Programa().Carpeta() + "Corvane.chm"));
    prueba::EscribirArchivo(Programa().Carpeta() + "Corvane.chm", "x");
    EXPECT_TRUE(AbrirArchivo(Programa().Carpeta() + "Corvane.chm"));
    ASSERT_EQ(abiertas.size(), 1);
    EXPECT_TRUE(abiertas.front().isLocalFile());
}

} // namespace
} // namespace corvane
