/*
 * Places each element on the long-form grid and answers keyboard questions over the shown cells.
 * LugarDe turns an atomic number into a column and a row. CeldaVecina places every shown cell with
 * LugarDe and keeps the best candidate in the asked direction. ElementoEscrito folds the typed
 * text and tries, in order, number, symbol, classic symbol, name prefix and symbol prefix. Both
 * consider only cells whose visible flag is set, so the filter and the year view limit where the
 * keyboard can go.
 */
#include "table/modNavegacion.h"

#include "core/DatosActuales.h"
#include "core/TablaElementos.h"
#include "core/modTablas.h"

#include <cstdlib>
#include <limits>

namespace corvane {

namespace {

// The rows the f-block elements of periods 6 and 7 are moved to.
constexpr int kFilaLantanidos = 9;
constexpr int kFilaActinidos = 10;

// Numbers out of range count as not shown, so callers may pass any parsed number without indexing
// past the cells.
bool Mostrada(const CeldasTabla& celdas, int n) {
    return n >= 1 && n <= NumeroElementos && celdas.celda[n].visible;
}

// Lower case without accents, so that "hidrogeno" and "HIDRÓGENO" read alike.
QString Plegado(const QString& texto) {
    // NFD splits an accented letter into its base and a non-spacing mark, which the loop drops;
    // case folding then removes case, so "Ó" becomes "O" plus a mark, then "o".
    QString plegado;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) plegado += c;
    return plegado.toCaseFolded();
}

} // namespace

LugarCelda LugarDe(int n) {
    // First atomic number of each period; the last entry closes period 7 after the last element.
    static constexpr int kInicioPeriodo[] = {1, 3, 11, 19, 37, 55, 87, MaximoElementos + 1};
    // p ends as the period of n, advancing while n reaches the next period's start: n = 26 passes
    // 3, 11 and 19 but not 37, so p = 4, k = 7 and iron gets column 8.
    int p = 1;
    while (p < 7 && n >= kInicioPeriodo[p])
        ++p;
    const int k = n - kInicioPeriodo[p - 1]; // position within the period
    switch (p) {
    case 1:
        // Period 1 has only hydrogen in column 1 and helium in column 18.
        return {n == 1 ? 1 : 18, 1};
    case 2:
    case 3:
        // The first two elements take columns 1 and 2, and the other six shift to columns 13 to
        // 18: boron, n = 5 and k = 2, gets column 13.
        return {k < 2 ? k + 1 : k + 11, p};
    case 4:
    case 5:
        // Periods 4 and 5 fill all 18 columns in order.
        return {k + 1, p};
    default:
        // For k = 16 and above the 14 f-block elements are skipped, so k - 13 puts lutetium (71, k
        // = 16) in column 3 and radon (86, k = 31) in column 18.
        if (k < 2) return {k + 1, p};
        if (k < 16) return {k + 1, p == 6 ? kFilaLantanidos : kFilaActinidos}; // 57-70 and 89-102
        return {k - 13, p};
    }
}

int CeldaVecina(const CeldasTabla& celdas, int desde, Direccion d) {
    // A start out of range is returned as is, the same answer as having no neighbour.
    if (desde < 1 || desde > NumeroElementos) return desde;
    const LugarCelda origen = LugarDe(desde);
    int mejor = desde;
    // Both best distances start at the int maximum, so the first candidate always wins over the
    // start.
    int mejorFila = std::numeric_limits<int>::max();
    int mejorColumna = std::numeric_limits<int>::max();
    for (int n = 1; n <= NumeroElementos; ++n) {
        // Every other shown cell is a candidate, so each call scans all NumeroElementos cells.
        if (n == desde || !Mostrada(celdas, n)) continue;
        const LugarCelda l = LugarDe(n);
        int distanciaFila = 0;
        int distanciaColumna = 0;
        switch (d) {
        case Direccion::Izquierda:
        case Direccion::Derecha: {
            // Left and right keep only cells of the same row strictly on that side; the row
            // distance stays 0 and only the column gap ranks them.
            const int avance =
                d == Direccion::Derecha ? l.columna - origen.columna : origen.columna - l.columna;
            if (l.fila != origen.fila || avance <= 0) continue;
            distanciaColumna = avance;
            break;
        }
        case Direccion::Arriba:
        case Direccion::Abajo: {
            // Up and down accept any row strictly on that side. From lanthanum (column 3, row 9)
            // up, row 8 is empty, so row 7 is nearest and lawrencium (column 3) wins with column
            // gap 0.
            const int avance = d == Direccion::Abajo ? l.fila - origen.fila : origen.fila - l.fila;
            if (avance <= 0) continue;
            distanciaFila = avance;
            distanciaColumna = std::abs(l.columna - origen.columna);
            break;
        }
        }
        // Nearest row first, then nearest column, then the left one.
        const bool mejorQue = distanciaFila < mejorFila ||
                              (distanciaFila == mejorFila && distanciaColumna < mejorColumna) ||
                              (distanciaFila == mejorFila && distanciaColumna == mejorColumna &&
                               l.columna < LugarDe(mejor).columna);
        // Ties on both distances fall to the third clause, which recomputes the current best's
        // column.
        if (mejorQue) {
            mejor = n;
            mejorFila = distanciaFila;
            mejorColumna = distanciaColumna;
        }
    }
    // Still desde when no shown cell lay in that direction.
    return mejor;
}

int ElementoEscrito(const CeldasTabla& celdas, const QString& escrito) {
    // The typed text and every name it is compared with pass through Plegado, so all comparisons
    // ignore case and accents.
    const QString buscado = Plegado(escrito.trimmed());
    // Blank text matches nothing; otherwise an empty prefix would match the first shown element.
    if (buscado.isEmpty()) return 0;
    bool esNumero = false;
    const int numero = buscado.toInt(&esNumero);
    // A text that reads as an integer is taken only as an atomic number and never reaches the
    // names; a hidden or out-of-range number gives 0.
    if (esNumero) return Mostrada(celdas, numero) ? numero : 0;
    // Exact symbols come before any prefix, so "b" gives boron although beryllium's name, with a
    // lower number, also begins with it.
    for (int n = 1; n <= NumeroElementos; ++n)
        if (Mostrada(celdas, n) && Plegado(TablaElementos[n].Simbolo) == buscado) return n;
    // The classic symbols the current table replaced, as the calculator still reads them.
    const bool clasicos = TablaEnUso() == Tabla::Actual;
    if (clasicos)
        for (int n : ElementosRenombrados)
            if (Mostrada(celdas, n) && Plegado(SimboloClasico(n)) == buscado) return n;
    // The name prefixes are scanned in atomic-number order, so the first hit is the lowest number.
    for (int n = 1; n <= NumeroElementos; ++n)
        if (Mostrada(celdas, n) && Plegado(TablaElementos[n].Nombre).startsWith(buscado)) return n;
    // Symbol prefixes are tried only after no name begins with the text.
    for (int n = 1; n <= NumeroElementos; ++n)
        if (Mostrada(celdas, n) &&
            (Plegado(TablaElementos[n].Simbolo).startsWith(buscado) ||
             (clasicos && EsRenombrado(n) && Plegado(SimboloClasico(n)).startsWith(buscado))))
            return n;
    return 0;
}

} // namespace corvane
