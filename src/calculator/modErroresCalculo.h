#pragma once

#include <QString>

namespace corvane {

// Failure codes of the calculator. 166 to 175 are the numbers of their messages in the text table; the
// failures of the arithmetic itself and the calculator's own bounds have codes above the table.
enum CodigoError : int {
    ErrorSintaxis = 166,
    ErrorDivisionPorCero = 167,
    ErrorVariasComas = 169,
    ErrorNombreExiste = 170,
    ErrorPalabraReservada = 171,
    ErrorNombreNoValido = 172,
    ErrorFaltanParentesis = 173,
    ErrorFaltaParametro = 174,
    ErrorArgumentoNoValido = 175,
    ErrorDesbordamiento = 176,  // a result beyond the range of doubles: 10^400, factorial(171)
    ErrorPotencia = 177,        // a negative number raised to a fraction
    ErrorHexadecimal = 178,     // hex() gave a numeral with letters, which cannot be read back
    ErrorAnidamiento = 179,     // nesting or recursion beyond the bounds that keep the stack safe
    ErrorValorNoNumerico = 180, // a value text that does not read as a number
    ErrorDemasiadoTrabajo = 181 // a line that would take too long or too much memory
};

// The message of a failure in the current language: text number `codigo` for the table's codes; the
// calculator's own messages in Spanish when the Spanish texts are loaded, in English otherwise.
QString MensajeError(int codigo);

} // namespace corvane
