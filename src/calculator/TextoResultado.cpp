#include "calculator/TextoResultado.h"

#include "core/TextoNumero.h"

#include <cmath>

namespace corvane {

namespace {

// Fifteen significant digits show a value to within 5E-15 of itself when its first digit is 1, but to
// within 5E-16 when it is 9: so 1 + 1.8E-15 is shown as "1" and 1 - 1.8E-15 as "0.999999999999998".
// A value this near a short decimal is shown as that decimal whatever its first digit.
constexpr double kHolgura = 5e-15;

} // namespace

QString TextoResultado(double valor) {
    // Whole numbers are exact: 999999999999999 is no noise around 1E+15.
    if (!std::isfinite(valor) || valor == std::trunc(valor)) return TextoNumero(valor);
    const double corto = QString::number(valor, 'e', 12).toDouble();
    if (std::fabs(corto - valor) <= kHolgura * std::fabs(valor)) return TextoNumero(corto);
    return TextoNumero(valor);
}

} // namespace corvane
