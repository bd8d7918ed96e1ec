#pragma once

#include "core/TablaElementos.h"
#include "table/ColorRGB.h"
#include "table/ConjuntoElementos.h"
#include "table/EscalaColor.h"
#include "table/modColores.h"
#include "table/modContraste.h"
#include "table/modPaletas.h"
#include "table/modPropiedadesColor.h"

#include <array>
#include <optional>

namespace corvane {

// A cell without the value: light grey, drawn with a hatch of the darker grey so that it never reads as a
// palette step. Black text keeps more than 4.5:1 on both.
inline constexpr ColorRGB FondoSinValor{224, 224, 224};
inline constexpr ColorRGB TramaSinValor{150, 150, 150};

struct CeldaColoreada {
    std::optional<double> valor; // the element's value, nothing when missing
    bool sinValor = true;        // grey with a hatch: no value, or no shown cell has one
    ColorRGB fondo = FondoSinValor;
    ColorRGB letra = LetraNegra; // black or white, whichever contrasts more with fondo
};

// The table coloured by one property. The character and state colours of CeldasTabla stay as they are: the
// filter, the graph and the data box still read them there.
struct TablaColoreada {
    PropiedadColor propiedad = PropiedadColor::Caracter;
    Paleta paleta = Paleta::Viridis;
    EscalaColor escala;
    std::array<CeldaColoreada, MaximoElementos + 1> celda; // index = atomic number, slot 0 unused
};

// The scale comes from the elements of `mostrados` only; every cell of the table is coloured on it (a hidden
// one beyond its ends takes the end colour). Nothing for Caracter: the cells keep their usual colours.
std::optional<TablaColoreada> ColorearPorPropiedad(PropiedadColor propiedad,
                                                   const ConjuntoElementos& mostrados,
                                                   Paleta paleta = Paleta::Viridis);

// The cells the table shows now.
ConjuntoElementos CeldasVisibles(const CeldasTabla& celdas);

} // namespace corvane
