#include "temperature/ReglasTermometro.h"

#include "core/LeerNumero.h"
#include "core/modValores.h"
#include "temperature/modTemperatura.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

bool EsCifra(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

double NumeroInicial(const QString& texto) {
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n && texto[i].isSpace())
        ++i;
    const qsizetype inicio = i;
    if (i < n && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) ++i;
    qsizetype cifras = 0;
    while (i < n && EsCifra(texto[i]))
        ++i, ++cifras;
    if (i < n && texto.mid(i, SeparadorDecimal.size()) == SeparadorDecimal) {
        qsizetype j = i + SeparadorDecimal.size();
        qsizetype decimales = 0;
        while (j < n && EsCifra(texto[j]))
            ++j, ++decimales;
        if (cifras + decimales > 0) i = j, cifras += decimales;
    }
    if (cifras == 0) return 0;
    qsizetype fin = i;
    if (i < n && (texto[i] == QLatin1Char('e') || texto[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (texto[j] == QLatin1Char('+') || texto[j] == QLatin1Char('-'))) ++j;
        if (j < n && EsCifra(texto[j])) {
            while (j < n && EsCifra(texto[j]))
                ++j;
            fin = j;
        }
    }
    QString numero = texto.mid(inicio, fin - inicio);
    numero.replace(SeparadorDecimal, QStringLiteral("."));
    const double valor = numero.toDouble();
    return std::isfinite(valor) ? valor : std::copysign(1e308, valor);
}

std::optional<QString> AplicarTextoTemperatura(const QString& texto) {
    const double v = NumeroInicial(texto);
    if (v > LeerDoble(TemperaturaMaxima).value_or(v)) return TemperaturaMaxima;
    if (v < LeerDoble(TemperaturaMinima).value_or(v)) return TemperaturaMinima;
    TemperaturaActual = texto;
    return std::nullopt;
}

Columna DibujarTermometro(const QString& texto, double altoBorde, double altoAnterior) {
    Columna columna;
    columna.alto = altoAnterior;
    if (const auto t = LeerDoble(texto))
        columna.alto = (*t - LeerDoble(TemperaturaMinima).value_or(0)) / IntervaloTemperatura * altoBorde;
    columna.arriba = kArribaBorde + altoBorde - columna.alto;
    columna.visible = columna.alto > 15;
    return columna;
}

LecturaTermometro LeerTermometro(int altura, double altoBorde) {
    const float h = static_cast<float>(std::max(altura - 15, 0));
    const float proporcion =
        h / (static_cast<float>(altoBorde) - 15.0f) * static_cast<float>(IntervaloTemperatura);
    const double minimo = LeerDoble(TemperaturaMinima).value_or(0);
    LecturaTermometro lectura;
    lectura.visible = h != 0;
    lectura.texto = QString::number(static_cast<qint64>(std::nearbyint(proporcion) + std::nearbyint(minimo)));
    return lectura;
}

Arrastre ArrastrarTermometro(double y, double altoBorde) {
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
    ConvertirTemperatura(UnidadCelsius, UnidadActual, texto);
    return texto;
}

} // namespace corvane
