#pragma once

#include <QList>
#include <QString>

namespace corvane {

// One entry of the Internet menu: its caption and the address it leads to (empty: choosing it does nothing).
struct EnlaceInternet {
    QString titulo;
    QString direccion;
    bool operator==(const EnlaceInternet&) const = default;
};

// The Internet menu of the current language, entry 0 first; entry 0 always exists ("..." before any load).
extern QList<EnlaceInternet> EnlacesInternet;
// The suggestions entry below the list: its caption from the language, its address always the maker's.
extern QString TituloSugerencias;
extern QString DireccionSugerencias;

// Menu operations shared by the built-in languages and language files; the main window's menu follows the
// list when the language is announced (Estado().IdiomaCambiado).
void BorrarEnlacesInternet();                                                            // keeps entry 0 only
void AgregarEnlaceInternet(int indice, const QString& titulo, const QString& direccion); // makes the entry
void PonerSugerencias(const QString& titulo);

// Addresses come from language files, which anyone can write, so only these texts are ever handed to the
// system to open: an http:// or https:// address with a host, or a mailto: text whose query names only
// subject, cc, bcc and body. Control characters refuse the whole text.
bool EsDireccionAbrible(const QString& texto);

// The address to hand over for a web link: an address EsDireccionAbrible takes, as it stands; a plain host
// name, with or without a port and a path, as https ("www.example.org" → "https://www.example.org"), as
// language files often write them; empty for anything else (other schemes, paths, programs).
QString DireccionAbrible(const QString& texto);

// What choosing an Internet entry does: nothing (caption "...", no address, or an address that may not be
// opened), open DireccionAbrible of the address, or write a mail to it (a plain address with "@" and no
// scheme, which becomes "mailto:" + address).
enum class AccionEnlace { Ninguna, Abrir, Correo };
AccionEnlace AccionDe(const EnlaceInternet& enlace);

} // namespace corvane
