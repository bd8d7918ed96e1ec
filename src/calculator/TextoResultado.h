#pragma once

#include <QString>

namespace corvane {

// A calculator result as the log and corvane-calc show it: the standard number text, except that a value a
// hair from a decimal of at most 13 significant digits shows that decimal. 2·sin(30°)² comes out of the
// arithmetic as 0.9999999999999982 and is shown as "1", as 1.0000000000000018 already is.
QString TextoResultado(double valor);

} // namespace corvane
