#pragma once

#include "core/Elemento.h"

#include <array>
#include <functional>

namespace corvane {

inline constexpr int NumeroElementos = 116;

// Indexed 1..116 by atomic number; slot 0 is never used.
extern std::array<Elemento, NumeroElementos + 1> TablaElementos;

// Fills the table from the embedded lists, then runs the window side's cell preparation when given one.
void CargarElementos(const std::function<void()>& prepararCeldas = {});

// Splits one ";"-separated list into field `clave` of elements 1..116; extra tokens are ignored.
void CargarLista(const QString& lista, const QString& clave);

// Sets field `clave` (exact, case-sensitive field name) of element `numero`; an unknown key stores nothing.
void AsignarPropiedad(const QString& valor, const QString& clave, qint16 numero);

// Every "," becomes SeparadorDecimal.
QString ComaADecimal(const QString& texto);

} // namespace corvane
