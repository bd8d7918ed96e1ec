#pragma once

#include <QString>

namespace corvane {

// The standard number text: at most 15 significant digits, SeparadorDecimal, no grouping, and the
// exponent form from 1E+15 upward and below 1E-04 ("1E+20", "-2.5E-05", exponent of at least two digits).
// Non-finite values give "NaN", "Inf" or "-Inf"; callers that can produce them report a failure instead.
QString TextoNumero(double valor);

} // namespace corvane
