#pragma once

#include <QString>

namespace corvane {

// The two languages the program carries. Each sets the unit suffixes, the element names, IdiomaActual,
// the header texts, the interface texts it knows (the other numbers keep what they held) and the Internet
// menu, in that order.
void CargarTextosEspanol();
void CargarTextosIngles();

// The built-in current-table name of element `numero` (103, 112 to 118), Spanish or English; "" for any
// other.
QString NombreActualInterno(int numero, bool espanol);

// Text number n of the built-in English, whatever language is loaded; empty when it sets none.
QString TextoInglesInterno(int n);

} // namespace corvane
