#pragma once

#include "core/Elemento.h"

#include <QString>

namespace corvane {

// Program-wide values, set by IniciarValores at start-up and owned for the whole run.
extern QString CarpetaPrograma; // ends in "/"
extern QString CarpetaIdiomas;  // CarpetaPrograma + "Languages.Idiomas/"
extern QString ArchivoOpciones; // full path of Opciones.ini
extern QString SeparadorDecimal;

extern QString SufijoPeso;
extern QString SufijoDensidad;
extern QString SufijoRadio;
extern QString SufijoPotencial;
extern QString SufijoElectronegatividad;

// Temperature state; UnidadActual is always exactly three characters.
extern QString UnidadActual;
extern QString TemperaturaActual;
extern QString TemperaturaMinima;
extern QString TemperaturaMaxima;
extern qint16 IntervaloTemperatura;

extern bool SoloCalculadora;

inline const QString UnidadCelsius = QStringLiteral(" \u00BAC");
inline const QString UnidadFahrenheit = QStringLiteral(" \u00BAF");
inline const QString UnidadKelvin = QStringLiteral("  K");

// A unit as it follows a temperature on screen and on paper: "20 K", not "20  K". The stored unit keeps its
// two blanks, so that every unit text is three characters where it is compared and converted.
QString UnidadMostrada(const QString& unidad = UnidadActual);

// The start-up step: folders, decimal separator, suffixes and the starting temperature state.
void IniciarValores();

// The user's decimal separator as the current default locale writes one and a half.
QString DetectarSeparadorDecimal();

// The properties the display rule knows, by the field names of Elemento.
enum class Propiedad {
    Nombre,
    Numero,
    Simbolo,
    Grupo,
    Periodo,
    Fecha,
    Descubridor,
    Peso,
    Densidad,
    Ebullicion,
    Fusion,
    Estructura,
    Valencia,
    Caracter,
    Electronegatividad,
    Covalente,
    Ionico,
    Atomico,
    PIonizacion
};

// The stored text of one field, unchanged.
QString ValorDe(const Elemento& e, Propiedad p);

// The suffix shown after a property's value (empty for those shown alone; Caracter is shown as a word
// by its window, not by this rule).
QString SufijoDe(Propiedad p);

// Value as stored followed by its suffix: "--" keeps its suffix too.
QString TextoPropiedad(const Elemento& e, Propiedad p);

} // namespace corvane
