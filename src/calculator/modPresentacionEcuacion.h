#pragma once

#include "calculator/EcuacionQuimica.h"
#include "calculator/modCantidades.h"

#include <QString>

#include <vector>

namespace corvane {

// How the equations window shows an equation and reads what is typed beside it.

// The species with their coefficients (1 left out), joined by " + ", sides by " → ". Rich text, with counts
// as subscripts and charges as superscripts ("2 KMnO<sub>4</sub> + ..."), or plain text for a screen reader
// and the clipboard ("2 KMnO4 + 16 HCl → 2 KCl + ...").
QString EcuacionEnriquecida(const Ecuacion& ecuacion, const std::vector<Racional>& coeficientes);
QString EcuacionPlana(const Ecuacion& ecuacion, const std::vector<Racional>& coeficientes);

// An amount typed beside species `especie` (from 0): a number and its unit, "10 g", "2,5 mol". The error is a
// message in the language in use, naming the place in `texto`; empty when it was read.
struct CantidadEscrita {
    Cantidad cantidad{};
    QString error;
};
CantidadEscrita LeerCantidadDe(const QString& texto, const Ecuacion& ecuacion, int especie);

} // namespace corvane
