/*
 * Turns a failure code into its message. Codes listed in kMensajes take their Spanish and English
 * pair through TextoPropio, and every other code is read as that number in the text table.
 */
#include "calculator/modErroresCalculo.h"

#include "languages/TablaTextos.h"
#include "languages/TextoPropio.h"

namespace corvane {

namespace {

struct MensajePropio {
    int codigo;
    const char* espanol;
    const char* ingles;
};

// Codes 176 to 181 lie above the text table, so their texts are kept here in both languages.
constexpr MensajePropio kMensajes[] = {
    {ErrorDesbordamiento, "Desbordamiento: el resultado es demasiado grande",
     "Overflow: the result is too large"},
    {ErrorPotencia, "Potencia no definida (base negativa y exponente no entero)",
     "Undefined power (negative base, fractional exponent)"},
    {ErrorHexadecimal, "El hexadecimal tiene letras y no se lee como número",
     "The hexadecimal numeral has letters and cannot be read as a number"},
    {ErrorAnidamiento, "Expresión demasiado anidada o función recursiva",
     "Expression nested too deeply, or a function that calls itself"},
    {ErrorValorNoNumerico, "El valor no es un número", "The value is not a number"},
    {ErrorDemasiadoTrabajo, "Expresión demasiado larga o compleja", "Expression too long or complex"},
};

} // namespace

QString MensajeError(int codigo) {
    for (const MensajePropio& m : kMensajes)
        if (m.codigo == codigo) return TextoPropio(m.espanol, m.ingles);
    // Codes not in kMensajes fall through to the text table.
    return Texto(codigo);
}

} // namespace corvane
