/*
 * Describes each way the table can be coloured in one array indexed by the enum, and derives from
 * it the settings key, the menu name, the unit and an element's value. Every lookup goes through
 * DatosDe. The character entry's field is never read: each function that needs the field tests for
 * Caracter first.
 */
#include "table/modPropiedadesColor.h"

#include "core/LeerNumero.h"
#include "languages/TextoPropio.h"

namespace corvane {

// DatosDe indexes this array by the enum's value, so a row out of order would hand one property
// another's key, names and field.
const std::array<DatosPropiedadColor, 13> PropiedadesColor = {{
    {PropiedadColor::Caracter, "Caracter", "Carácter", "Character", Propiedad::Caracter, false},
    {PropiedadColor::Peso, "Peso", "Peso atómico", "Atomic weight", Propiedad::Peso, false},
    {PropiedadColor::Densidad, "Densidad", "Densidad", "Density", Propiedad::Densidad, false},
    {PropiedadColor::Fusion, "Fusion", "Punto de fusión", "Melting point", Propiedad::Fusion, false},
    {PropiedadColor::Ebullicion, "Ebullicion", "Punto de ebullición", "Boiling point", Propiedad::Ebullicion,
     false},
    {PropiedadColor::Electronegatividad, "Electronegatividad", "Electronegatividad", "Electronegativity",
     Propiedad::Electronegatividad, false},
    {PropiedadColor::Covalente, "Covalente", "Radio covalente", "Covalent radius", Propiedad::Covalente,
     false},
    {PropiedadColor::Ionico, "Ionico", "Radio iónico", "Ionic radius", Propiedad::Ionico, false},
    {PropiedadColor::Atomico, "Atomico", "Radio atómico", "Atomic radius", Propiedad::Atomico, false},
    {PropiedadColor::PIonizacion, "PIonizacion", "Primer potencial de ionización",
     "First ionisation potential", Propiedad::PIonizacion, false},
    {PropiedadColor::Fecha, "Fecha", "Año de descubrimiento", "Year of discovery", Propiedad::Fecha, true},
    {PropiedadColor::Grupo, "Grupo", "Grupo", "Group", Propiedad::Grupo, true},
    {PropiedadColor::Periodo, "Periodo", "Periodo", "Period", Propiedad::Periodo, true},
}};

const DatosPropiedadColor& DatosDe(PropiedadColor propiedad) {
    return PropiedadesColor[static_cast<size_t>(propiedad)];
}

QString ClavePropiedadColor(PropiedadColor propiedad) {
    return QString::fromLatin1(DatosDe(propiedad).clave);
}

PropiedadColor PropiedadColorDeClave(const QString& clave) {
    const QString limpia = clave.trimmed();
    for (const DatosPropiedadColor& datos : PropiedadesColor)
        if (limpia.compare(QLatin1String(datos.clave), Qt::CaseInsensitive) == 0) return datos.propiedad;
    // An unknown key falls back to the first entry, the character.
    return PropiedadColor::Caracter;
}

QString NombrePropiedadColor(PropiedadColor propiedad) {
    // TextoPropio picks one of the row's two UTF-8 names.
    return TextoPropio(DatosDe(propiedad).espanol, DatosDe(propiedad).ingles);
}

QString UnidadPropiedadColor(PropiedadColor propiedad) {
    if (propiedad == PropiedadColor::Caracter) return {};
    // The unit is the field's suffix from SufijoDe with its blanks trimmed, so it follows whatever
    // that suffix holds, such as the current temperature unit.
    return SufijoDe(DatosDe(propiedad).campo).trimmed();
}

std::optional<double> ValorPropiedadColor(PropiedadColor propiedad, const Elemento& elemento) {
    // Caracter has no numeric value, and its field is not consulted.
    if (propiedad == PropiedadColor::Caracter) return std::nullopt;
    // ValorDe gives the field's text and LeerDoble parses it; any text it cannot read comes back
    // as nothing.
    return LeerDoble(ValorDe(elemento, DatosDe(propiedad).campo));
}

QString TextoValorColor(PropiedadColor propiedad, const Elemento& elemento) {
    if (propiedad == PropiedadColor::Caracter) return {};
    // The value is parsed here only to tell missing from present; the spoken text is
    // TextoPropiedad's formatted one, not the parsed number.
    if (!ValorPropiedadColor(propiedad, elemento)) return TextoPropio("sin valor", "no value");
    return TextoPropiedad(elemento, DatosDe(propiedad).campo);
}

} // namespace corvane
