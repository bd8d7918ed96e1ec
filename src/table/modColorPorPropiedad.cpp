/*
 * Colours the table by one property: each element's value is read, the scale is built from the
 * values of shown elements only, and every cell then takes a palette colour, or the hatched grey,
 * plus the text colour that contrasts more. CeldasVisibles turns the window's visibility flags
 * into the set this function takes.
 */
#include "table/modColorPorPropiedad.h"

#include <vector>

namespace corvane {

std::optional<TablaColoreada> ColorearPorPropiedad(PropiedadColor propiedad,
                                                   const ConjuntoElementos& mostrados, Paleta paleta) {
    if (propiedad == PropiedadColor::Caracter) return std::nullopt;
    TablaColoreada tabla;
    tabla.propiedad = propiedad;
    tabla.paleta = paleta;

    std::vector<double> valores;
    valores.reserve(NumeroElementos);
    for (int n = 1; n <= NumeroElementos; ++n) {
        tabla.celda[n].valor = ValorPropiedadColor(propiedad, TablaElementos[n]);
        // A hidden element still keeps its value in its cell; only the shown ones shape the scale.
        if (tabla.celda[n].valor && mostrados.test(n)) valores.push_back(*tabla.celda[n].valor);
    }
    tabla.escala = CalcularEscala(valores, DatosDe(propiedad).enteros);

    const ColorRGB letraSinValor = LetraLegible(FondoSinValor);
    for (int n = 1; n <= NumeroElementos; ++n) {
        CeldaColoreada& celda = tabla.celda[n];
        // When no shown element has a value, the whole table goes grey, even the cells that have
        // one.
        celda.sinValor = !celda.valor || tabla.escala.sinValores;
        celda.fondo =
            celda.sinValor ? FondoSinValor : ColorEnPaleta(paleta, tabla.escala.Posicion(*celda.valor));
        celda.letra = celda.sinValor ? letraSinValor : LetraLegible(celda.fondo);
    }
    return tabla;
}

ConjuntoElementos CeldasVisibles(const CeldasTabla& celdas) {
    ConjuntoElementos visibles;
    for (int n = 1; n <= NumeroElementos; ++n)
        visibles[n] = celdas.celda[n].visible;
    return visibles;
}

} // namespace corvane
