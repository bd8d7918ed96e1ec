/*
 * Derives the main table's view from the program state each time it is asked: the elements known
 * in the chosen year, the property colouring them, and the captions built from a coloured table.
 * The colouring key is read from and written to the settings file under [GENERAL] ColorearPor.
 * Both ways pass through the key's parser, so only known keys are returned or stored.
 */
#include "table/modVistaTabla.h"

#include "core/EstadoPrograma.h"
#include "core/modIni.h"
#include "languages/TextoPropio.h"
#include "table/modTablaEnAnio.h"

namespace corvane {

namespace {

const QString kGeneral = QStringLiteral("GENERAL");
const QString kClave = QStringLiteral("ColorearPor");

} // namespace

ConjuntoElementos ElementosEnVista() {
    const int anio = Estado().AnioTabla();
    // A year of 0 or below means no year view, so the whole table counts.
    return anio > 0 ? ConocidosEn(anio) : TodosLosElementos();
}

std::optional<TablaColoreada> ColoreadoEnVista() {
    // The stored key is parsed again here, so an unknown one reads as the character.
    return ColorearPorPropiedad(PropiedadColorDeClave(Estado().Coloreado()), ElementosEnVista());
}

QString TituloAnio(int anio) {
    if (anio <= 0) return {};
    return TextoPropio("Tabla en el a\u00F1o %1", "Table in the year %1").arg(anio);
}

QString TituloEscala(const TablaColoreada& tabla) {
    const QString unidad = UnidadPropiedadColor(tabla.propiedad);
    const QString nombre = NombrePropiedadColor(tabla.propiedad);
    // Properties without a unit get the bare name as their caption.
    return unidad.isEmpty() ? nombre : QStringLiteral("%1 (%2)").arg(nombre, unidad);
}

QString DescripcionEscala(const TablaColoreada& tabla) {
    const EscalaColor& e = tabla.escala;
    if (e.sinValores) return TextoSinValores();
    const QString unidad = UnidadPropiedadColor(tabla.propiedad);
    // A constant scale names its single value once instead of a range.
    QString texto = e.Constante()
                        ? TextoPropio("Todos %1", "All %1").arg(e.textoMinimo)
                        : TextoPropio("De %1 a %2", "From %1 to %2").arg(e.textoMinimo, e.textoMaximo);
    if (!unidad.isEmpty()) texto += QLatin1Char(' ') + unidad;
    if (e.tipo == TipoEscala::Logaritmica)
        texto += TextoPropio(", escala logar\u00EDtmica", ", logarithmic scale");
    return texto;
}

QString LeerColoreadoOpciones(const QString& archivo) {
    // The round trip through the parser turns an absent, empty or unknown entry into "Caracter"
    // and gives the key its stored spelling.
    return ClavePropiedadColor(PropiedadColorDeClave(LeerIni(archivo, kGeneral, kClave, QString())));
}

bool GuardarColoreadoOpciones(const QString& clave, const QString& archivo) {
    // The key written is normalised the same way, so an unknown one is stored as "Caracter".
    return EscribirIni(archivo, kGeneral, kClave, ClavePropiedadColor(PropiedadColorDeClave(clave)));
}

} // namespace corvane
