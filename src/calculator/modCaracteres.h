#pragma once

#include "core/TextoNumero.h"

#include <QString>

#include <cmath>

namespace corvane {

// Character classes of the calculator. Only ASCII letters count: an accented letter is no letter, so it can
// never start a name or a chemical symbol.
inline bool EsDigito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
inline bool EsLetra(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}
inline bool EsCaracterNombre(QChar c) {
    return EsLetra(c) || c == QLatin1Char('_');
}
inline bool EsBlanco(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
inline bool EsSeparador(QChar c) {
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

// The five operator characters; the parentheses are not among them.
inline bool EsOperador(QChar c) {
    const char16_t u = c.unicode();
    return u == '-' || u == '+' || u == '*' || u == '/' || u == '^';
}

// Removes leading and trailing spaces only: tabs and other blanks stay, as the calculator expects.
inline QString RecortarEspacios(const QString& texto) {
    qsizetype a = 0;
    qsizetype b = texto.size();
    while (a < b && texto[a] == QLatin1Char(' '))
        ++a;
    while (b > a && texto[b - 1] == QLatin1Char(' '))
        --b;
    return (a == 0 && b == texto.size()) ? texto : texto.mid(a, b - a);
}

inline QString RecortarEspaciosIzquierda(const QString& texto) {
    qsizetype a = 0;
    while (a < texto.size() && texto[a] == QLatin1Char(' '))
        ++a;
    return texto.mid(a);
}

// TextoNumero, with whole numbers (the usual multipliers and arguments) written without its general
// conversion; the text is the same.
inline QString TextoNumeroCalculo(double valor) {
    if (valor == std::trunc(valor) && std::fabs(valor) < 1e15)
        return QString::number(static_cast<qint64>(valor));
    return TextoNumero(valor);
}

} // namespace corvane
