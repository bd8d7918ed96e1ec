#pragma once

#include <QString>

namespace corvane {

// The two languages the program carries. Each sets the unit suffixes, the element names, IdiomaActual,
// the header texts, the interface texts it knows (the other numbers keep what they held) and the Internet
// menu, in that order.
void CargarTextosEspanol();
void CargarTextosIngles();

// Text number n of the built-in English, whatever language is loaded; empty when it sets none.
QString TextoInglesInterno(int n);

} // namespace corvane
