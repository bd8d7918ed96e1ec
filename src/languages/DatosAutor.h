#pragma once

#include <QString>

namespace corvane {

// The maker's and author's particulars, kept in one place: the about window, the suggestions entry of the
// Internet menu, the default of a language file's "item@" and the call for translators all read them here.
// They are neutral placeholders until the real ones are settled.
inline const QString NombreFabricante = QStringLiteral("Quillmara");
inline const QString CorreoFabricante = QStringLiteral("sugerencias@example.org");
inline const QString WebFabricante = QStringLiteral("https://www.example.org/corvane/");

// The program's author. A translation credited to the author shows no translator's line.
inline const QString NombreAutor = QStringLiteral("Quillmara");
inline const QString CreditoAutor = QStringLiteral("Traducido por ") + NombreAutor;
// The author's postal address as the about window shows it: street, postcode and town, country.
inline const QString DireccionAutor = QStringLiteral("Calle del Ejemplo 1\n00000 Villaejemplo\nEjemplia");

} // namespace corvane
