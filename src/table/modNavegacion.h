#pragma once

#include "table/modColores.h"

#include <QString>

namespace corvane {

// Where each cell stands in the long-form table, and how the keyboard moves over the cells.

// Column 1..18 and row of element n: rows 1..7 are the periods; the lanthanides and actinides stand apart in
// rows 9 and 10, under groups 3 to 16 (row 8 is the gap above them). Lutetium and lawrencium stay in group 3.
struct LugarCelda {
    int columna;
    int fila;
};
LugarCelda LugarDe(int n);

enum class Direccion { Izquierda, Derecha, Arriba, Abajo };

// The shown cell next to `desde` in direction `d`, or `desde` when there is none. Left and right keep to the
// row, jumping gaps (beryllium to boron). Up and down go to the nearest row in that direction with a shown
// cell, and there to the cell nearest in column, the left one on a tie: so radium goes down to lanthanum and
// cerium up to rutherfordium.
int CeldaVecina(const CeldasTabla& celdas, int desde, Direccion d);

// The shown element that typed text names, or 0: its atomic number ("26"), its symbol ("fe", "Fe"), with the
// current table also the classic symbol it replaced ("lw", "uub"), else the lowest atomic number whose name
// in the current language begins with it ("hie" Hierro, "oxy" Oxygen), else whose symbol does ("uu" Uub, so
// that a three-letter symbol typed a letter at a time gets there). Letter case and accents do not count
// ("hidrogeno" finds Hidrógeno).
int ElementoEscrito(const CeldasTabla& celdas, const QString& escrito);

} // namespace corvane
