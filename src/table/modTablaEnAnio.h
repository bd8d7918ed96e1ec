#pragma once

#include "core/Elemento.h"
#include "table/ConjuntoElementos.h"
#include "table/modColores.h"

namespace corvane {

// The first year the year view offers; the last is UltimoAnioTabla().
inline constexpr int PrimerAnioTabla = 1600;

// The latest year of discovery in the element table, and never before PrimerAnioTabla.
int UltimoAnioTabla();

// Whether the element was known in `anio`: discovered in that year or before; without a year of discovery,
// known since antiquity up to atomic number 100, and above it (a claim the table leaves undated) only from
// `ultimoAnio` on.
bool ConocidoEn(const Elemento& elemento, int anio, int ultimoAnio);

// The elements of the table known in `anio`.
ConjuntoElementos ConocidosEn(int anio);

// Hides the cells of elements not in `conocidos` (after the filter has run: it shows cells again) and sets
// the dotted lines from what is then shown.
void OcultarDesconocidos(CeldasTabla& celdas, const ConjuntoElementos& conocidos);

} // namespace corvane
