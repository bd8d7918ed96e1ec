#pragma once

namespace corvane {

// The two languages the program carries. Each sets the unit suffixes, the element names, IdiomaActual,
// the header texts, the interface texts it knows (the other numbers keep what they held) and the Internet
// menu, in that order.
void CargarTextosEspanol();
void CargarTextosIngles();

} // namespace corvane
