#pragma once

#include <QString>

namespace corvane {

// Texts of the program's own that the numbered text table does not carry (messages added beside it): Spanish
// while the Spanish texts are loaded, English for every other language. The built-in languages say which they
// are; a language file counts as Spanish when its syntax message is the Spanish one.
bool TextosEnEspanol();
// Whether the numbered texts loaded are the Spanish ones, by their syntax message, whatever IdiomaActual
// says.
bool TextosNumeradosEnEspanol();
QString TextoPropio(const char* espanol, const char* ingles);

} // namespace corvane
