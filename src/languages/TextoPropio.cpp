/*
 * Chooses the language of the program's own messages. The two built-in names decide at once; any
 * other language is Spanish only when text 166 holds the Spanish syntax message.
 */
#include "languages/TextoPropio.h"

#include "languages/TablaTextos.h"
#include "languages/modIdiomas.h"

namespace corvane {

namespace {
constexpr int kTextoSintaxis = 166;
}

bool TextosEnEspanol() {
    if (IdiomaActual == QStringLiteral("Espa\u00F1ol")) return true;
    if (IdiomaActual == QLatin1String("English")) return false;
    return TextosNumeradosEnEspanol();
}

bool TextosNumeradosEnEspanol() {
    return Texto(kTextoSintaxis) == QLatin1String("Revise sintaxis y referencias");
}

QString TextoPropio(const char* espanol, const char* ingles) {
    // The chosen bytes are decoded as UTF-8, so both literals must be UTF-8.
    return QString::fromUtf8(TextosEnEspanol() ? espanol : ingles);
}

} // namespace corvane
