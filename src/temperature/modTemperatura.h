#pragma once

#include "core/Elemento.h"

#include <QString>

#include <array>
#include <optional>

namespace corvane {

// The three unit texts (exactly three characters each) are UnidadCelsius, UnidadFahrenheit and UnidadKelvin
// of core/modValores.h; the temperature state itself (UnidadActual, TemperaturaActual, TemperaturaMinima,
// TemperaturaMaxima, IntervaloTemperatura) lives there too; the limits are changed only here, the unit and
// the temperature through Estado() (core/EstadoPrograma.h).

enum class EstadoMateria { Solido, Liquido, Gas, SinDatos };

// Converts `valor` in place between two unit texts through degrees Celsius (kelvin constant 273) and always
// rounds to a whole number, halves to even, even when desde equals hacia: «-252,7» ºC → «-423» ºF → «-253»
// ºC.
// "--" and texts that are not numbers are left alone. An unknown unit text counts as Celsius.
void ConvertirTemperatura(const QString& desde, const QString& hacia, QString& valor);

// What the temperature window shows for a unit, with the limits of the scale as they stand.
struct AspectoTermometro {
    QString unidad;                // the unit label, as shown (" K" in kelvin)
    int largoTexto = 4;            // characters the text box takes: 5 in Fahrenheit, 4 otherwise
    int altoBorde = 3135;          // height of the thermometer's bore: 3000 in kelvin
    std::array<QString, 4> escala; // scale labels from the top: maximum, 2/3 and 1/3 of it rounded, "0"
};
AspectoTermometro AspectoDe(const QString& unidad);

// Converts the boiling and melting points of every element of the table in use, then the limits and
// TemperaturaActual, recomputes IntervaloTemperatura, and sets the unit with the converted temperature
// through Estado(), whose signals the windows follow. Switching to the current unit still rounds every value.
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
