/*
 * Checks which link texts the program may hand to the system for opening. Each test runs a table
 * of cases through one function from EnlacesInternet.h. EsDireccionAbrible only answers yes or no.
 * DireccionAbrible returns the address to open, or an empty string. AccionDe picks what a menu
 * entry, given as a title and an address, does when chosen. Every expectation streams its case's
 * text or title, so a failure names the case it belongs to.
 */
#include "languages/EnlacesInternet.h"

#include "support/Soporte.h"

namespace corvane {
namespace {

// Only web addresses and plain mail links reach the system; paths, programs and other schemes never do.
TEST(EnlacesInternet, SoloSeAbrenWebYCorreo) {
    const struct {
        const char* texto;
        bool abrible;
    } casos[] = {
        {"https://www.example.org/tabla", true},
        {"HTTP://EXAMPLE.ORG", true},
        {"mailto:a@example.org?Subject=Corvane&cc=&bcc=&Body=...", true},
        {"mailto:a@example.org?attach=/home/a/.ssh/id_rsa", false},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"C:\\Windows\\notepad.exe", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"www.example.org", false},
        {"https://", false},
        {" https://example.org", false},
        {"https://example.org/\nrm", false},
        {"", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(EsDireccionAbrible(QString::fromUtf8(c.texto)), c.abrible) << c.texto;
}

// Language files often leave out the scheme: a plain host name opens as https; nothing else gains one.
TEST(EnlacesInternet, UnNombreDeHostSeAbreComoHttps) {
    const struct {
        const char* texto;
        const char* abre; // empty: refused
    } casos[] = {
        {"www.example.org", "https://www.example.org"},
        {"example.org/tabla?x=1#y", "https://example.org/tabla?x=1#y"},
        {"example.org:8080/a", "https://example.org:8080/a"},
        {"bücher.example", "https://bücher.example"},
        {"http://example.org", "http://example.org"},
        {"localhost", ""},
        {"javascript:alert(1)", ""},
        {"ftp://example.org", ""},
        {"file:///etc/passwd", ""},
        {"/usr/bin/xterm", ""},
        {"-x.example.org", ""},
        {"www.example.org /a", ""},
        {"www.example.org/\x01", ""},
        {"www.example.org/\nrm", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DireccionAbrible(QString::fromUtf8(c.texto)), QString::fromUtf8(c.abre)) << c.texto;
}

// A bare mailbox gives Correo, while a mailto link opens like a web address. The title "..." gives
// Ninguna even with a valid address. A mailbox followed by extra fields, or any other text
// containing "@", also gives Ninguna.
TEST(EnlacesInternet, AccionDeCadaEntrada) {
    const struct {
        const char* titulo;
        const char* direccion;
        AccionEnlace accion;
    } casos[] = {
        {"Web", "https://www.example.org/", AccionEnlace::Abrir},
        {"Sin esquema", "www.example.org", AccionEnlace::Abrir},
        {"Buzón", "alguien@example.org", AccionEnlace::Correo},
        {"Enlace de correo", "mailto:alguien@example.org", AccionEnlace::Abrir},
        {"...", "https://www.example.org/", AccionEnlace::Ninguna},
        {"Sin dirección", "", AccionEnlace::Ninguna},
        {"Campos añadidos", "a@example.org?attach=/etc/passwd", AccionEnlace::Ninguna},
        {"Programa", "/usr/bin/xterm", AccionEnlace::Ninguna},
        {"Archivo con arroba", "file:///tmp/a@b", AccionEnlace::Ninguna},
    };
    // The entry is built by brace-initialising it from title and address, in that order.
    for (const auto& c : casos)
        EXPECT_EQ(AccionDe({QString::fromUtf8(c.titulo), QString::fromUtf8(c.direccion)}), c.accion)
            << c.titulo;
}

} // namespace
} // namespace corvane
