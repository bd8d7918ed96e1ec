#pragma once

#include <QLocale>
#include <QString>

#include <cmath>
#include <limits>
#include <optional>

namespace corvane {

// A number text of the element table or of a temperature, read with the user's locale: the user's decimal
// separator only, no thousands grouping, blanks around it allowed. Nothing when it is not a finite number.
inline std::optional<double> LeerDoble(const QString& texto) {
    QLocale local;
    local.setNumberOptions(local.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double valor = local.toDouble(texto.trimmed(), &ok);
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
