/*
 * Ranks the elements by one chooser property into the shared Clasificacion array.
 * OrdenarPorPropiedad fills positions 1 to NumeroElementos with each atomic number and its value,
 * sorts them as texts or numbers according to the table entry, and returns the list lines from
 * MostrarClasificacion with the caption from UnidadClasificacion. Slot 0 is never filled by these
 * loops. A PiezaEstado lets program-state handling clear the array and fingerprint it.
 */
#include "analysis/modAvanzado.h"

#include "analysis/OrdenSeleccion.h"
#include "core/RestablecerEstado.h"
#include "languages/TablaTextos.h"

namespace corvane {

std::array<EntradaClasificacion, MaximoElementos + 1> Clasificacion;

namespace {

// Reset empties every slot; the fingerprint hashes the number and value of all MaximoElementos + 1
// slots, including slot 0 and unused slots.
const PiezaEstado kClasificacion(
    "clasificacion", [] { Clasificacion = {}; },
    [] {
        QStringList textos;
        for (const EntradaClasificacion& e : Clasificacion)
            textos << QString::number(e.Numero) << e.Valor;
        return Huella(textos);
    });

} // namespace

// Index in this table is the chooser position; kPosicionNombre and the ranges checked by
// PosicionValida rely on this order.
const std::array<PropiedadClasificable, 19> PropiedadesClasificables = {{
    {4, Propiedad::Numero, false, false},
    {2, Propiedad::Nombre, true, false},
    {3, Propiedad::Simbolo, true, false},
    {5, Propiedad::Grupo, false, false},
    {6, Propiedad::Periodo, false, false},
    {7, Propiedad::Descubridor, true, false},
    {8, Propiedad::Fecha, false, false},
    {10, Propiedad::Peso, false, true},
    {11, Propiedad::Densidad, false, true},
    {12, Propiedad::Ebullicion, false, true},
    {13, Propiedad::Fusion, false, true},
    {15, Propiedad::Estructura, true, false},
    {16, Propiedad::Caracter, true, false},
    {17, Propiedad::Valencia, true, false},
    {18, Propiedad::Electronegatividad, false, true},
    {19, Propiedad::Covalente, false, true},
    {20, Propiedad::Atomico, false, true},
    {21, Propiedad::Ionico, false, true},
    {22, Propiedad::PIonizacion, false, true},
}};

namespace {

// Must stay the index of the Propiedad::Nombre entry above.
constexpr int kPosicionNombre = 1;

// Rejects -1 (no selection) and anything past the 19 entries.
bool PosicionValida(int posicion) {
    return posicion >= 0 && posicion < int(PropiedadesClasificables.size());
}

} // namespace

// Any other code, including an empty one, gives an empty word.
QString PalabraCaracter(const QString& codigo) {
    if (codigo == QLatin1String("M")) return Texto(82);
    if (codigo == QLatin1String("S")) return Texto(83);
    if (codigo == QLatin1String("N")) return Texto(84);
    if (codigo == QLatin1String("G")) return Texto(85);
    return {};
}

void OrdenarNumero(std::array<EntradaClasificacion, MaximoElementos + 1>& clasificacion) {
    OrdenarPorSeleccion(clasificacion, &EntradaClasificacion::Valor, CentinelaNumero, MayorNumero);
}

void OrdenarTexto(std::array<EntradaClasificacion, MaximoElementos + 1>& clasificacion) {
    OrdenarPorSeleccion(clasificacion, &EntradaClasificacion::Valor, CentinelaTexto, MayorTexto);
}

// For example, the Ebullicion entry has conUnidad set, so it gets Texto(23) with its suffix;
// position 0 (Numero) gets an empty caption.
QString UnidadClasificacion(int posicion) {
    if (!PosicionValida(posicion) || !PropiedadesClasificables[posicion].conUnidad) return {};
    return Texto(23).replace(QLatin1Char('%'), SufijoDe(PropiedadesClasificables[posicion].propiedad));
}

// Reads the already sorted array; it does not sort.
QList<LineaClasificacion> MostrarClasificacion(int posicion) {
    QList<LineaClasificacion> lineas;
    lineas.reserve(NumeroElementos);
    for (int i = 1; i <= NumeroElementos; ++i) {
        EntradaClasificacion& entrada = Clasificacion[i];
        // After a sort by name, the value is replaced by the atomic number, so the brackets show
        // numbers while the order stays alphabetical.
        if (posicion == kPosicionNombre) entrada.Valor = QString::number(entrada.Numero);
        // An entry whose number lies outside 1 to NumeroElementos gets an empty name instead of a
        // table lookup.
        const QString nombre = entrada.Numero >= 1 && entrada.Numero <= NumeroElementos
                                   ? TablaElementos[entrada.Numero].Nombre
                                   : QString();
        lineas.append({QLatin1Char('[') + entrada.Valor + QStringLiteral("] ") + nombre, entrada.Numero});
    }
    return lineas;
}

std::optional<ResultadoClasificacion> OrdenarPorPropiedad(int posicion) {
    if (!PosicionValida(posicion)) return std::nullopt;
    const PropiedadClasificable& propiedad = PropiedadesClasificables[posicion];
    for (int i = 1; i <= NumeroElementos; ++i) {
        const Elemento& e = TablaElementos[i];
        Clasificacion[i].Numero = static_cast<qint16>(i);
        // The number ranks as its own text, a character code as its translated word, and every
        // other property as ValorDe gives it.
        Clasificacion[i].Valor = propiedad.propiedad == Propiedad::Numero ? QString::number(i)
                                 : propiedad.propiedad == Propiedad::Caracter
                                     ? PalabraCaracter(e.Caracter)
                                     : ValorDe(e, propiedad.propiedad);
    }
    // porTexto picks the text sort with its text sentinel; every other property uses the numeric
    // one.
    if (propiedad.porTexto)
        OrdenarTexto(Clasificacion);
    else
        OrdenarNumero(Clasificacion);
    return ResultadoClasificacion{UnidadClasificacion(posicion), MostrarClasificacion(posicion)};
}

} // namespace corvane
