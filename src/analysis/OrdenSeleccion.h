#pragma once

#include "core/Elemento.h"
#include "core/LeerNumero.h"
#include "core/TablaElementos.h"

#include <QString>

#include <array>

namespace corvane {

// The selection sort behind the ranked lists and the graph's X order. It is kept exactly as users see it:
// a missing value ("--") competes as the sentinel, and only a strictly smaller value displaces the current
// best, so among equal values the one standing first at that step wins (the sort is not stable: group 15
// comes out 15, 83, 33, 51, 7, 115) and missing values collect at the end. Each step exchanges whole
// entries; the chosen entry's value is written back as "--" when it was the sentinel, so a real value equal
// to the sentinel text would read "--" afterwards (the built-in data have none).
template <typename Entrada, typename Mayor>
void OrdenarPorSeleccion(std::array<Entrada, MaximoElementos + 1>& a, QString Entrada::*valor,
                         const QString& centinela, Mayor mayor) {
    for (int c = 1; c <= NumeroElementos; ++c) {
        QString mejor = a[c].*valor;
        int pos = c;
        if (mejor == SinDato) mejor = centinela;
        for (int e = c + 1; e <= NumeroElementos; ++e) {
            const QString& v = a[e].*valor;
            if (v == SinDato) continue;
            if (mayor(mejor, v)) {
                mejor = v;
                pos = e;
            }
        }
        Entrada elegida = a[pos];
        a[pos] = a[c];
        elegida.*valor = mejor == centinela ? SinDato : mejor;
        a[c] = elegida;
    }
}

inline const QString CentinelaNumero = QStringLiteral("1000000");
inline const QString CentinelaTexto = QStringLiteral("ZZZZZZZ");

// Numbers compare in single precision with the user's locale; a value that does not read as a number never
// displaces another.
inline bool MayorNumero(const QString& a, const QString& b) {
    const auto x = LeerSencillo(a);
    const auto y = LeerSencillo(b);
    return x && y && *x > *y;
}

// Texts compare by character code, case-sensitive; a prefix comes before the longer text.
inline bool MayorTexto(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseSensitive) > 0;
}

} // namespace corvane
