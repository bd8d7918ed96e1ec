#pragma once

#include "core/Elemento.h"

#include <array>
#include <functional>

namespace corvane {

// Elements of the classic table, and the most any table holds (the current one).
inline constexpr int ElementosClasicos = 116;
inline constexpr int MaximoElementos = 118;

namespace detalle {
inline int numeroElementos = ElementosClasicos;
}

// Elements of the table in use: 116 or 118. Only CambiarTabla changes it, so it is read-only here.
inline const int& NumeroElementos = detalle::numeroElementos;

// Indexed 1..NumeroElementos by atomic number; slot 0 and the slots past the table in use are never used.
extern std::array<Elemento, MaximoElementos + 1> TablaElementos;

// Fills the table in use from the embedded data, then runs the window side's cell preparation when given
// one. Names are not touched: they come with a language.
void CargarElementos(const std::function<void()>& prepararCeldas = {});

// Splits one ";"-separated list of the classic data into field `clave` of elements 1..116; extra tokens
// are ignored.
void CargarLista(const QString& lista, const QString& clave);

// Sets field `clave` (exact, case-sensitive field name) of element `numero`; an unknown key stores nothing.
void AsignarPropiedad(const QString& valor, const QString& clave, qint16 numero);

// Every "," becomes SeparadorDecimal.
QString ComaADecimal(const QString& texto);

} // namespace corvane
