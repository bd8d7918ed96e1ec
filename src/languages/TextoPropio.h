#pragma once

#include <QString>

namespace corvane {

// Texts of the program's own that the numbered text table does not carry (messages added beside it): Spanish
// while the Spanish texts are loaded, English for every other language. The built-in languages say which they
// are; a language file counts as Spanish when its syntax message is the Spanish one.
bool TextosEnEspanol();
QString TextoPropio(const char* espanol, const char* ingles);

} // namespace corvane
