#pragma once

#include "calculator/modCantidades.h"
#include "calculator/modComposicionMasica.h"
#include "calculator/modEquilibrio.h"
#include "calculator/modLectorEcuacion.h"

#include <QString>

namespace corvane {

// "2", "1/2": a coefficient or a count as written in an equation.
QString TextoRacional(const Racional& valor);

// Numbers of amounts and shares, with the user's decimal separator: rounded to `cifras` significant digits
// and written as the calculator writes its results ("0.226776", "1.5E-05"), or with `decimales` fixed.
QString TextoCifras(double valor, int cifras = 6);
QString TextoDecimales(double valor, int decimales);

// The species with their coefficients, 1 left out and 0 dropped, joined by " + ", sides by " -> "; a
// negative coefficient puts its species on the other side. "2 KMnO4 + 16 HCl -> 2 KCl + ...".
QString TextoReaccion(const Ecuacion& ecuacion, const std::vector<Racional>& coeficientes);
QString TextoReaccion(const Ecuacion& ecuacion, const std::vector<Entero>& coeficientes);

// One-line messages in the language in use, naming the place of the fault.
QString MensajeLectura(const ErrorLectura& error);
// Why an equation has no single balanced form; empty when it has one.
QString MensajeEquilibrio(const Ecuacion& ecuacion, const Equilibrio& equilibrio);

QString MensajeCantidad(const ErrorCantidad& error);
QString MensajeEmpirica(const Empirica& empirica);

// The symbol of element `numero`, or the word for the charge for 0.
QString NombreFila(qint16 numero);

} // namespace corvane
