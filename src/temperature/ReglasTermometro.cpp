/*
 * Holds the temperature window's rules as plain functions over texts and heights, with no widgets.
 * ValidarTextoTemperatura and AplicarTextoTemperatura judge what the box holds, and only the
 * latter stores a whole number within the scale in the program state. DibujarTermometro turns a
 * temperature into a column; ArrastrarTermometro turns a drag into a column and reads it back
 * through LeerTermometro.
 */
#include "temperature/ReglasTermometro.h"

#include "core/EstadoPrograma.h"
#include "core/LeerNumero.h"
#include "core/modValores.h"
#include "temperature/modTemperatura.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// A sign and digits: what the box's keys can write.
bool EsEnteroEscrito(const QString& texto) {
    // A single leading sign is skipped; a sign alone is then refused, so "-" is not a whole
    // number.
    qsizetype i = texto.startsWith(QLatin1Char('+')) || texto.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (i == texto.size()) return false;
    for (; i < texto.size(); ++i)
        if (texto[i] < QLatin1Char('0') || texto[i] > QLatin1Char('9')) return false;
    return true;
}

} // namespace

ValidezTemperatura ValidarTextoTemperatura(const QString& texto) {
    // Any text LeerDoble reads counts as a number, whole or not; AplicarTextoTemperatura rounds it
    // later.
    if (LeerDoble(texto)) return ValidezTemperatura::Numero;
    if (texto.isEmpty() || texto == QLatin1String("-") || texto == QLatin1String("+"))
        return ValidezTemperatura::AMedias;
    return ValidezTemperatura::Rechazada;
}

CambioTemperatura AplicarTextoTemperatura(const QString& texto) {
    const auto v = LeerDoble(texto);
    if (!v) return {};
    // A limit that does not read as a number disables its check, since value_or(*v) makes the
    // comparison false.
    if (*v > LeerDoble(TemperaturaMaxima).value_or(*v))
        return {CambioTemperatura::Reemplazar, TemperaturaMaxima};
    if (*v < LeerDoble(TemperaturaMinima).value_or(*v))
        return {CambioTemperatura::Reemplazar, TemperaturaMinima};
    // Only digits with an optional sign are taken as written; "1e2" reads as 100 and is replaced
    // by "100".
    if (!EsEnteroEscrito(texto))
        return {CambioTemperatura::Reemplazar, QString::number(static_cast<qint64>(std::nearbyint(*v)))};
    Estado().FijarTemperatura(texto);
    return {CambioTemperatura::Tomada, {}};
}

Columna DibujarTermometro(const QString& texto, double altoBorde, double altoAnterior) {
    Columna columna;
    columna.alto = altoAnterior;
    if (const auto t = LeerDoble(texto))
        columna.alto = (*t - LeerDoble(TemperaturaMinima).value_or(0)) / IntervaloTemperatura * altoBorde;
    // The top is measured down from the bore's fixed top edge, so the column always ends on the
    // bore's bottom edge.
    columna.arriba = kArribaBorde + altoBorde - columna.alto;
    // Columns of 15 units or less are hidden, the same band LeerTermometro reads as the minimum.
    columna.visible = columna.alto > 15;
    return columna;
}

LecturaTermometro LeerTermometro(int altura, double altoBorde) {
    // The lowest 15 units count as zero height, so h = 0 reads exactly the minimum and hides the
    // column.
    const float h = static_cast<float>(std::max(altura - 15, 0));
    const float proporcion =
        h / (static_cast<float>(altoBorde) - 15.0f) * static_cast<float>(IntervaloTemperatura);
    const double minimo = LeerDoble(TemperaturaMinima).value_or(0);
    LecturaTermometro lectura;
    lectura.visible = h != 0;
    // The proportion and the minimum are rounded separately and then added.
    lectura.texto = QString::number(static_cast<qint64>(std::nearbyint(proporcion) + std::nearbyint(minimo)));
    return lectura;
}

Arrastre ArrastrarTermometro(double y, double altoBorde) {
    // Clamping keeps the pointer in the bore: above the top gives a full column, below the bottom
    // an empty one.
    const double limitada = std::clamp(y, 0.0, altoBorde);
    Arrastre arrastre;
    arrastre.columna.arriba = kArribaBorde + limitada;
    arrastre.columna.alto = altoBorde - limitada;
    const LecturaTermometro lectura =
        LeerTermometro(static_cast<int>(std::nearbyint(arrastre.columna.alto)), altoBorde);
    arrastre.columna.visible = lectura.visible;
    arrastre.texto = lectura.texto;
    return arrastre;
}

QString TemperaturaAlCerrar() {
    QString texto = QStringLiteral("29");
    // The closing value is 29 in Celsius, converted in place to the current unit.
    ConvertirTemperatura(UnidadCelsius, UnidadActual, texto);
    return texto;
}

} // namespace corvane
