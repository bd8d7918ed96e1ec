#pragma once

#include "core/Elemento.h"

#include <QString>

#include <array>
#include <optional>

namespace corvane {

// The three unit texts (exactly three characters each) are UnidadCelsius, UnidadFahrenheit and UnidadKelvin
// of core/modValores.h; the temperature state itself (UnidadActual, TemperaturaActual, TemperaturaMinima,
// TemperaturaMaxima, IntervaloTemperatura) lives there too and is changed only here.

enum class EstadoMateria { Solido, Liquido, Gas, SinDatos };

// Converts `valor` in place between two unit texts through degrees Celsius (kelvin constant 273) and always
// rounds to a whole number, halves to even, even when desde equals hacia: «-252,7» ºC → «-423» ºF → «-253»
// ºC.
// "--" and texts that are not numbers are left alone. An unknown unit text counts as Celsius.
void ConvertirTemperatura(const QString& desde, const QString& hacia, QString& valor);

// What the temperature window shows for the current unit and limits.
struct AspectoTermometro {
    QString unidad;                // the unit label, as shown (" K" in kelvin)
    int largoTexto = 4;            // characters the text box takes: 5 in Fahrenheit, 4 otherwise
    int altoBorde = 3135;          // height of the thermometer's bore: 3000 in kelvin
    std::array<QString, 4> escala; // scale labels from the top: maximum, 2/3 and 1/3 of it rounded, "0"
};
AspectoTermometro AspectoActual();

// The window side of a unit switch; the program sets one at start-up, tests record the calls.
class VistaTemperatura {
public:
    virtual ~VistaTemperatura() = default;
    // The temperature window takes the new look, then puts `temperatura` into its text box, which runs its
    // change rule (thermometer and states follow as after typing).
    virtual void MostrarUnidad(const AspectoTermometro& aspecto, const QString& temperatura) = 0;
    // The graph window redraws with the converted values.
    virtual void RedibujarGrafica() = 0;
};

// Nullptr: nobody is told (before the windows exist).
void FijarVistaTemperatura(VistaTemperatura* vista);

// Converts the boiling and melting points of every element of the table in use, then the limits and
// TemperaturaActual, recomputes IntervaloTemperatura, sets UnidadActual and tells the window side. Switching
// to the current unit still rounds every value.
void CambiarUnidad(const QString& unidad);

// The state at TemperaturaActual, comparing in single precision: at exactly the boiling point a gas, at
// exactly the melting point a liquid, SinDatos when either point is "--". Nothing when a value present does
// not read as a number (a half-typed temperature): callers then keep what they show.
std::optional<EstadoMateria> EstadoDe(const Elemento& elemento);

// Key filters of the temperature box and of the editor's number and name boxes: the code to use, or 0 when
// the key is dropped (the caller then beeps).
// Numbers: "+", "-", backspace and the digits 0-9 pass; anything else, Enter included, is dropped.
char16_t FiltrarTeclaNumero(char16_t tecla);
// Names: "_", backspace and the unaccented Latin letters A-Z of either case pass; digits and "ñ" are dropped.
char16_t FiltrarTeclaNombre(char16_t tecla);

} // namespace corvane
