/*
 * Converts the element table's boiling and melting points, the temperature limits and the current
 * temperature from one unit to another. It also builds what the thermometer window shows for a
 * unit, decides an element's state at the current temperature, and filters keys for number and
 * name boxes. CambiarUnidad converts every value from UnidadActual before handing the new unit to
 * Estado(). AspectoDe and EstadoDe read the shared limits and temperature as they stand when
 * called.
 */
#include "temperature/modTemperatura.h"

#include "core/EstadoPrograma.h"
#include "core/LeerNumero.h"
#include "core/TablaElementos.h"
#include "core/modValores.h"

#include <cmath>

namespace corvane {

namespace {

// Whole numbers are written without a sign on zero: nearbyint(-0.3) is -0.
QString TextoEntero(double valor) {
    // In the default rounding mode ties go to even, so 2.5 becomes 2 and -0.5 becomes -0, and the
    // integer cast then turns -0 into a plain 0.
    return QString::number(static_cast<qint64>(std::nearbyint(valor)));
}

double LeerEntero(const QString& texto) {
    // A text that does not read as a number counts as 0.
    return std::nearbyint(LeerDoble(texto).value_or(0));
}

} // namespace

void ConvertirTemperatura(const QString& desde, const QString& hacia, QString& valor) {
    if (valor == SinDato) return;
    const auto leido = LeerDoble(valor);
    if (!leido) return;
    double v = *leido;
    // The value is first brought to Celsius: 212 ºF gives (212 − 32) / 180 × 100 = 100, and 300 K
    // gives 27.
    if (desde == UnidadFahrenheit)
        v = (v - 32) / 180 * 100;
    else if (desde == UnidadKelvin)
        v = v - 273;
    // Then it goes from Celsius to the target; with Celsius or an unknown text as target it stays
    // as is: 100 ºC gives 100 / 100 × 180 + 32 = 212 ºF.
    if (hacia == UnidadKelvin)
        v = v + 273;
    else if (hacia == UnidadFahrenheit)
        v = v / 100 * 180 + 32;
    valor = TextoEntero(v);
}

AspectoTermometro AspectoDe(const QString& unidad) {
    AspectoTermometro aspecto;
    aspecto.unidad = UnidadMostrada(unidad);
    aspecto.largoTexto = unidad == UnidadFahrenheit ? 5 : 4;
    aspecto.altoBorde = unidad == UnidadKelvin ? 3000 : 3135;
    // An unreadable maximum counts as 0 and makes both middle labels "0"; a maximum of 300 gives
    // «200» and «100».
    const double maximo = LeerDoble(TemperaturaMaxima).value_or(0);
    aspecto.escala = {TemperaturaMaxima, TextoEntero(maximo * 2 / 3), TextoEntero(maximo / 3),
                      QStringLiteral("0")};
    return aspecto;
}

void CambiarUnidad(const QString& unidad) {
    // Elements 1 to NumeroElementos are converted; the loop never touches index 0 of the table.
    for (int n = 1; n <= NumeroElementos; ++n) {
        ConvertirTemperatura(UnidadActual, unidad, TablaElementos[n].Ebullicion);
        ConvertirTemperatura(UnidadActual, unidad, TablaElementos[n].Fusion);
    }
    ConvertirTemperatura(UnidadActual, unidad, TemperaturaMinima);
    ConvertirTemperatura(UnidadActual, unidad, TemperaturaMaxima);
    // A copy is converted, so TemperaturaActual itself is only replaced through Estado().
    QString temperatura = TemperaturaActual;
    ConvertirTemperatura(UnidadActual, unidad, temperatura);
    // The interval comes from the already converted and rounded limits: limits -273 and 5727 give
    // 6000.
    IntervaloTemperatura = static_cast<qint16>(LeerEntero(TemperaturaMaxima) - LeerEntero(TemperaturaMinima));
    // Called only after every conversion above, because each of them reads UnidadActual as the
    // unit to convert from.
    Estado().FijarUnidad(unidad, temperatura);
}

std::optional<EstadoMateria> EstadoDe(const Elemento& elemento) {
    if (elemento.Fusion == SinDato || elemento.Ebullicion == SinDato) return EstadoMateria::SinDatos;
    const auto t = LeerSencillo(TemperaturaActual);
    const auto ebullicion = LeerSencillo(elemento.Ebullicion);
    const auto fusion = LeerSencillo(elemento.Fusion);
    if (!t || !ebullicion || !fusion) return std::nullopt;
    // Boiling is checked first, so with a temperature of 100, boiling at 100 and melting at 0 the
    // element counts as a gas.
    if (*t >= *ebullicion) return EstadoMateria::Gas;
    if (*t >= *fusion) return EstadoMateria::Liquido;
    return EstadoMateria::Solido;
}

namespace {

// The backspace code passes both filters, so deleting still works in the filtered boxes.
constexpr char16_t kRetroceso = 8;

} // namespace

char16_t FiltrarTeclaNumero(char16_t tecla) {
    if (tecla == u'+' || tecla == u'-' || tecla == kRetroceso || (tecla >= u'0' && tecla <= u'9'))
        return tecla;
    return 0;
}

char16_t FiltrarTeclaNombre(char16_t tecla) {
    if (tecla == u'_' || tecla == kRetroceso || (tecla >= u'A' && tecla <= u'Z') ||
        (tecla >= u'a' && tecla <= u'z'))
        return tecla;
    return 0;
}

} // namespace corvane
