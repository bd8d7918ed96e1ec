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

template <typename Quitar> QString Recortar(const QString& texto, Quitar quitar) {
    qsizetype a = 0;
    qsizetype b = texto.size();
    while (a < b && quitar(texto[a]))
        ++a;
    while (b > a && quitar(texto[b - 1]))
        --b;
    return (a == 0 && b == texto.size()) ? texto : texto.mid(a, b - a);
}

// Removes leading and trailing spaces only: names of constants and functions, log lines.
inline QString RecortarEspacios(const QString& texto) {
    return Recortar(texto, [](QChar c) { return c == QLatin1Char(' '); });
}

// Removes leading and trailing blanks, tabs as well as spaces: the ends of a calculator line or of a piece of
// it, so that "sin(30\t)" reads as "sin(30 )" does.
inline QString RecortarBlancos(const QString& texto) {
    return Recortar(texto, EsBlanco);
}

// TextoNumero, with whole numbers (the usual multipliers and arguments) written without its general
// conversion; the text is the same.
inline QString TextoNumeroCalculo(double valor) {
    if (valor == std::trunc(valor) && std::fabs(valor) < 1e15)
        return QString::number(static_cast<qint64>(valor));
    return TextoNumero(valor);
}

} // namespace corvane
