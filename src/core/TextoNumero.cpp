/*
 * Formats a double with at most 15 significant digits, choosing plain or exponent form from the
 * decimal exponent of the rounded value.
 */
#include "core/TextoNumero.h"

#include "core/modValores.h"

#include <cmath>
#include <cstdlib>

namespace corvane {

QString TextoNumero(double valor) {
    if (std::isnan(valor)) return QStringLiteral("NaN");
    if (std::isinf(valor)) return valor > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (valor == 0) return QStringLiteral("0");

    // Rounding to 15 significant digits first settles the exponent (9.999999999999999 becomes 1E+01).
    const QString texto = QString::number(valor, 'e', 14);
    const int posE = texto.indexOf(QLatin1Char('e'));
    // Worked case: 0.00012345 gives "1.23450000000000e-04", exponent -4, digits "12345" after
    // trimming zeros, and the plain branch yields "0" + separator + "000" + "12345".
    const int exponente = texto.mid(posE + 1).toInt();
    QString mantisa = texto.left(posE);
    const bool negativo = mantisa.startsWith(QLatin1Char('-'));
    if (negativo) mantisa.remove(0, 1);
    // The mantissa has the form "d.dddd", so dropping its second character removes the point.
    QString digitos = mantisa.left(1) + mantisa.mid(2); // 15 digits, no point
    while (digitos.size() > 1 && digitos.endsWith(QLatin1Char('0')))
        digitos.chop(1);

    QString resultado;
    if (exponente >= 15 || exponente < -4) {
        resultado = digitos.left(1);
        if (digitos.size() > 1) resultado += SeparadorDecimal + digitos.mid(1);
        const int magnitud = std::abs(exponente);
        resultado += (exponente < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
                     QString::number(magnitud).rightJustified(2, QLatin1Char('0'));
    } else if (exponente < 0) {
        resultado =
            QStringLiteral("0") + SeparadorDecimal + QString(-exponente - 1, QLatin1Char('0')) + digitos;
    } else if (digitos.size() <= exponente + 1) {
        // 1500 gives exponent 3 and digits "15", padded with two zeros to "1500".
        resultado = digitos + QString(exponente + 1 - digitos.size(), QLatin1Char('0'));
    } else {
        // 12.5 gives exponent 1 and digits "125", split after two digits into "12" + separator +
        // "5".
        resultado = digitos.left(exponente + 1) + SeparadorDecimal + digitos.mid(exponente + 1);
    }
    return negativo ? QLatin1Char('-') + resultado : resultado;
}

} // namespace corvane
