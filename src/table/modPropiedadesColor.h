#pragma once

#include "core/Elemento.h"
#include "core/modValores.h"

#include <QString>

#include <array>
#include <optional>

namespace corvane {

// What the table's cells are coloured by: the element's character (the usual colours) or a numeric property.
enum class PropiedadColor {
    Caracter,
    Peso,
    Densidad,
    Fusion,
    Ebullicion,
    Electronegatividad,
    Covalente,
    Ionico,
    Atomico,
    PIonizacion,
    Fecha,
    Grupo,
    Periodo
};

struct DatosPropiedadColor {
    PropiedadColor propiedad;
    const char* clave;   // the value kept in the settings file; never changes
    const char* espanol; // menu names, UTF-8
    const char* ingles;
    Propiedad campo; // the field read (unused for Caracter)
    bool enteros;    // whole values: the scale's ticks are whole numbers
};

// In menu order, Caracter first; position = the enum's value.
extern const std::array<DatosPropiedadColor, 13> PropiedadesColor;

const DatosPropiedadColor& DatosDe(PropiedadColor propiedad);

QString ClavePropiedadColor(PropiedadColor propiedad);
// The property of a settings value, in any letter case, blanks around it allowed; anything else is Caracter.
PropiedadColor PropiedadColorDeClave(const QString& clave);

// The menu name in the current language: Spanish while the Spanish texts are loaded, English otherwise.
QString NombrePropiedadColor(PropiedadColor propiedad);

// The unit the scale names, without the leading blank of the suffixes: "g/cm^3", the current temperature
// unit for melting and boiling points ("ºC", "ºF", "K"), the language's for weights and electronegativity;
// empty for year, group, period and character.
QString UnidadPropiedadColor(PropiedadColor propiedad);

// The element's value as a number, read with the user's locale as the table holds it; nothing for "--",
// any other text that is not a finite number, and for Caracter.
std::optional<double> ValorPropiedadColor(PropiedadColor propiedad, const Elemento& elemento);

// What a screen reader says for a cell's value: the value as shown elsewhere with its suffix
// ("7,86 g/cm^3"), or "sin valor" / "no value" when it is missing; empty for Caracter.
QString TextoValorColor(PropiedadColor propiedad, const Elemento& elemento);

} // namespace corvane
