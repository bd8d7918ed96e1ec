#pragma once

#include <QLocale>
#include <QString>

#include <cmath>
#include <limits>
#include <optional>

namespace corvane {

// The user's locale as numbers are read: the default locale rebuilt from its language, script and territory,
// without grouping. The system locale itself answers every question about its symbols anew, under a lock,
// which made each reading several times slower; the rebuilt one has the same symbols. Rebuilt when the
// default locale changes.
inline const QLocale& LocaleNumeros() {
    thread_local bool hecho = false;
    thread_local QLocale base;
    thread_local QLocale lectura;
    const QLocale actual;
    if (!hecho || !(actual == base)) {
        hecho = true;
        base = actual;
        lectura = QLocale(actual.language(), actual.script(), actual.territory());
        lectura.setNumberOptions(actual.numberOptions() | QLocale::RejectGroupSeparator);
    }
    return lectura;
}

// A number text of the element table or of a temperature, read with the user's locale: the user's decimal
// separator only, no thousands grouping, blanks around it allowed. Nothing when it is not a finite number.
inline std::optional<double> LeerDoble(const QString& texto) {
    bool ok = false;
    const double valor = LocaleNumeros().toDouble(texto.trimmed(), &ok);
    if (!ok || !std::isfinite(valor)) return std::nullopt;
    return valor;
}

// The same in single precision, where rankings, ranges and states compare; too large for it is no number.
inline std::optional<float> LeerSencillo(const QString& texto) {
    const auto valor = LeerDoble(texto);
    if (!valor || std::fabs(*valor) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*valor);
}

} // namespace corvane
