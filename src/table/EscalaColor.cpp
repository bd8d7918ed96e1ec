#include "table/EscalaColor.h"

#include "core/LeerNumero.h"
#include "languages/TextoPropio.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace corvane {

namespace {

constexpr int kMaximoMarcas = 6;
constexpr int kMinimoMarcas = 3;
// Room for rounding when a tick falls exactly on an end of the range (0.1 / 0.1 is not always 1).
constexpr double kHolgura = 1e-9;

QLocale LocaleEscala() {
    QLocale locale = LocaleNumeros();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// m × 10^e, dividing for negative exponents so that 0.1 comes out as the nearest double to it.
double Escalar(double m, int e) {
    return e >= 0 ? m * std::pow(10.0, e) : m / std::pow(10.0, -e);
}

// A tick at `valor` rounded to `decimales`, written without trailing zeros ("2.5", "5", not "5.0").
MarcaEscala Marca(double valor, int decimales, const QLocale& locale) {
    decimales = std::min(decimales, 300); // 10^decimales stays a finite double
    const double redondo = Escalar(std::nearbyint(Escalar(valor, decimales)), -decimales) + 0.0; // no "-0"
    return {redondo, 0, locale.toString(redondo, 'f', QLocale::FloatingPointShortest)};
}

QList<MarcaEscala> MarcasLineales(double minimo, double maximo, bool enteros, const QLocale& locale) {
    const double rango = maximo - minimo;
    if (!std::isfinite(rango) || rango <= 0) return {};
    // The first step tried leaves at least ten ticks, and each next one is at most twice the last: the first
    // step that leaves six or fewer leaves three or more.
    for (int e = static_cast<int>(std::floor(std::log10(rango) - 1));; ++e) {
        for (const double m : {1.0, 2.0, 2.5, 5.0}) {
            const int decimales = std::max(0, m == 2.5 ? 1 - e : -e);
            if (enteros && decimales > 0) continue;
            const double paso = Escalar(m, e);
            const double primero = std::ceil(minimo / paso - kHolgura);
            const double ultimo = std::floor(maximo / paso + kHolgura);
            const double cuenta = ultimo - primero + 1;
            if (!(cuenta <= kMaximoMarcas)) continue; // NaN too: a step lost below the doubles
            QList<MarcaEscala> marcas;
            for (int i = 0; i < static_cast<int>(cuenta); ++i)
                marcas.append(Marca(Escalar((primero + i) * m, e), decimales, locale));
            return marcas;
        }
    }
}

QList<MarcaEscala> MarcasLogaritmicas(double minimo, double maximo, const QLocale& locale) {
    const int desde = static_cast<int>(std::floor(std::log10(minimo)));
    const int hasta = static_cast<int>(std::ceil(std::log10(maximo)));
    const auto reunir = [&](std::initializer_list<double> mantisas, int salto) {
        QList<MarcaEscala> marcas;
        for (int e = desde; e <= hasta; ++e) {
            if ((e % salto + salto) % salto != 0) continue;
            for (const double m : mantisas) {
                const double valor = Escalar(m, e);
                if (valor < minimo * (1 - kHolgura) || valor > maximo * (1 + kHolgura)) continue;
                marcas.append(Marca(valor, std::max(0, -e), locale));
            }
        }
        return marcas; // ascending: decades ascend, and so do the mantissas within one
    };
    QList<MarcaEscala> marcas = reunir({1}, 1);
    if (marcas.size() > kMaximoMarcas)
        return reunir({1}, (static_cast<int>(marcas.size()) + 5) / kMaximoMarcas);
    if (marcas.size() < kMinimoMarcas) marcas = reunir({1, 5}, 1);
    if (marcas.size() < kMinimoMarcas) marcas = reunir({1, 2, 5}, 1);
    return marcas;
}

} // namespace

double EscalaColor::Posicion(double valor) const {
    if (sinValores || !(maximo > minimo)) return 0.5;
    double posicion;
    if (tipo == TipoEscala::Logaritmica)
        posicion = valor > 0 ? std::log(valor / minimo) / std::log(maximo / minimo) : 0;
    else
        posicion = (valor - minimo) / (maximo - minimo);
    // NaN fails the comparison and goes to the low end.
    return posicion > 1 ? 1 : (posicion > 0 ? posicion : 0);
}

EscalaColor CalcularEscala(std::span<const double> valores, bool enteros) {
    EscalaColor escala;
    for (const double valor : valores) {
        if (!std::isfinite(valor)) continue;
        if (escala.sinValores) {
            escala.minimo = escala.maximo = valor;
            escala.sinValores = false;
        } else {
            escala.minimo = std::min(escala.minimo, valor);
            escala.maximo = std::max(escala.maximo, valor);
        }
    }
    if (escala.sinValores) return escala;

    const QLocale locale = LocaleEscala();
    escala.textoMinimo = locale.toString(escala.minimo + 0.0, 'f', QLocale::FloatingPointShortest);
    escala.textoMaximo = locale.toString(escala.maximo + 0.0, 'f', QLocale::FloatingPointShortest);
    if (escala.minimo > 0 && escala.maximo > 100 * escala.minimo) {
        escala.tipo = TipoEscala::Logaritmica;
        escala.marcas = MarcasLogaritmicas(escala.minimo, escala.maximo, locale);
    } else if (escala.Constante()) {
        escala.marcas = {{escala.minimo, 0.5, escala.textoMinimo}};
    } else {
        escala.marcas = MarcasLineales(escala.minimo, escala.maximo, enteros, locale);
    }
    for (MarcaEscala& marca : escala.marcas)
        marca.posicion = escala.Posicion(marca.valor);
    return escala;
}

QString TextoSinValores() {
    return TextoPropio("Ningún elemento mostrado tiene este valor", "No element shown has this value");
}

} // namespace corvane
