// The built-in functions of the store, with the thresholds that make the usual angles come out exact.
#include "calculator/clsUniversal.h"

#include "calculator/modCaracteres.h"
#include "calculator/modErroresCalculo.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace corvane {

namespace {

// The short pi the functions have always used; the angle factors below are derived from it.
constexpr double kPi = 3.14159265358979;

double FactorAngular(const QString& unidad) {
    if (unidad == QLatin1String("deg")) return 0.017453292519943278;
    if (unidad == QLatin1String("rad")) return 1;
    if (unidad == QLatin1String("gra")) return 0.01570796326794895;
    return 0;
}

double CasiCero(double v) {
    return v > -1e-14 && v < 1e-14 ? 0 : v;
}

// The numeral of x rounded to a 32-bit whole number (two's complement when negative) in base 8 or 16.
// Nothing when x is out of that range.
std::optional<QString> Numeral(double x, int base) {
    const double redondeado = std::nearbyint(x);
    if (!(redondeado >= -2147483648.0 && redondeado <= 2147483647.0)) return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(redondeado));
    return QString::number(bits, base).toUpper();
}

} // namespace

double clsUniversal::CallBuiltinFunction(const QString& Name, double Argument) {
    const double x = Argument;
    const double k = FactorAngular(strDegreeUnit);
    const QString nombre = RecortarEspacios(Name).toLower();
    const auto es = [&](const char* n) { return nombre == QLatin1String(n); };
    const auto fallo = [&](int codigo) {
        Fallar(codigo);
        return 0.0;
    };
    // Inverse trigonometric results are divided by the factor, which an unknown unit leaves at 0.
    const auto enUnidad = [&](double radianes) {
        return k == 0 ? fallo(ErrorDivisionPorCero) : radianes / k;
    };

    double valor = 0;
    if (es("sqr")) {
        if (x < 0) return fallo(ErrorArgumentoNoValido);
        valor = std::sqrt(x);
    } else if (es("sin")) {
        valor = CasiCero(std::sin(k * x));
    } else if (es("cos")) {
        valor = CasiCero(std::cos(k * x));
    } else if (es("tan")) {
        const double t = std::tan(k * x);
        if (t < -1e10 || t > 1e10) return fallo(ErrorDivisionPorCero);
        const double a = std::fabs(t);
        valor = (a > 0.99999999999999 && a < 0.999999999999999) ? std::copysign(1.0, t) : CasiCero(t);
    } else if (es("asin")) {
        if (std::fabs(x) > 1) return fallo(ErrorArgumentoNoValido);
        const double r = std::fabs(x) == 1 ? std::copysign(kPi / 2, x) : std::atan(x / std::sqrt(1 - x * x));
        valor = enUnidad(r);
    } else if (es("acos")) {
        if (std::fabs(x) > 1) return fallo(ErrorArgumentoNoValido);
        const double r = x == 1 ? 0 : x == -1 ? kPi : kPi / 2 - std::atan(x / std::sqrt(1 - x * x));
        valor = enUnidad(r);
    } else if (es("atan")) {
        valor = enUnidad(std::atan(x));
    } else if (es("abs")) {
        valor = std::fabs(x);
    } else if (es("log")) {
        if (x <= 0) return fallo(ErrorArgumentoNoValido);
        valor = std::log(x) / std::log(10.0);
    } else if (es("ln")) {
        if (x <= 0) return fallo(ErrorArgumentoNoValido);
        valor = std::log(x);
    } else if (es("inv")) {
        if (x == 0) return fallo(ErrorDivisionPorCero);
        valor = 1 / x;
    } else if (es("factorial")) {
        if (x <= 0 || x != std::floor(x)) return fallo(ErrorArgumentoNoValido);
        // Past 170 the product leaves the range of doubles, so the loop never runs long.
        valor = 1;
        for (double f = 1; f <= x && std::isfinite(valor); ++f)
            valor *= f;
    } else if (es("celsius2fahrenheit") || es("celsiusafahrenheit")) {
        valor = x * 1.8 + 32;
    } else if (es("fahrenheit2celsius") || es("fahrenheitacelsius")) {
        valor = (x - 32) / 1.8;
    } else if (es("hex") || es("oct")) {
        const auto numeral = Numeral(x, es("hex") ? 16 : 8);
        if (!numeral) return fallo(ErrorDesbordamiento);
        for (const QChar c : *numeral)
            if (!EsDigito(c)) return fallo(ErrorHexadecimal);
        valor = numeral->toDouble(); // the numeral read back as a decimal number
    } else if (es("int")) {
        valor = std::floor(x);
    }
    if (!std::isfinite(valor)) return fallo(ErrorDesbordamiento);
    return valor;
}

} // namespace corvane
