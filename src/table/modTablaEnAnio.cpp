#include "table/modTablaEnAnio.h"

#include "core/LeerNumero.h"
#include "core/TablaElementos.h"
#include "table/modFiltro.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// Elements up to this atomic number without a year were known before any record.
constexpr int kUltimoDeLaAntiguedad = 100;

} // namespace

int UltimoAnioTabla() {
    double ultimo = PrimerAnioTabla;
    for (int n = 1; n <= NumeroElementos; ++n)
        if (const auto anio = LeerDoble(TablaElementos[n].Fecha)) ultimo = std::max(ultimo, *anio);
    return static_cast<int>(std::min(std::ceil(ultimo), 9999.0)); // four digits: no overflow on a stray text
}

bool ConocidoEn(const Elemento& elemento, int anio, int ultimoAnio) {
    if (const auto descubierto = LeerDoble(elemento.Fecha)) return *descubierto <= anio;
    return elemento.Numero <= kUltimoDeLaAntiguedad || anio >= ultimoAnio;
}

ConjuntoElementos ConocidosEn(int anio) {
    const int ultimo = UltimoAnioTabla();
    ConjuntoElementos conocidos;
    for (int n = 1; n <= NumeroElementos; ++n)
        conocidos[n] = ConocidoEn(TablaElementos[n], anio, ultimo);
    return conocidos;
}

void OcultarDesconocidos(CeldasTabla& celdas, const ConjuntoElementos& conocidos) {
    for (int n = 1; n <= NumeroElementos; ++n)
        if (!conocidos.test(n)) celdas.celda[n].visible = false;
    FiltrarCeldas(celdas, -1); // no entry: only the lines follow the cells
}

} // namespace corvane
