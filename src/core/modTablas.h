#pragma once

#include "core/TablaElementos.h"

#include <QString>

#include <array>

namespace corvane {

// The two element tables the program carries: the classic one, 116 elements as they were once named and
// weighed (the default), and the current one, 118 elements with today's symbols, names and IUPAC
// conventional atomic weights.
enum class Tabla { Clasica, Actual };

Tabla TablaEnUso();

// Makes `tabla` the table in use: TablaElementos is refilled from its data, keeping what the other parts of
// the program wrote there, the boiling and melting points in the current unit and the names of the language
// loaded. NumeroElementos follows; slots past it are emptied. Nothing happens when `tabla` is in use.
void CambiarTabla(Tabla tabla);

// The settings' choice, GENERAL "Tabla": "actual" (in any case) is the current table; absent, empty or
// anything else is the classic one.
Tabla TablaDeTexto(const QString& valor);
QString TextoDeTabla(Tabla tabla); // "actual" or "clasica"
Tabla LeerTablaOpciones(const QString& archivo);
// False when the settings file could not be written.
bool GuardarTablaOpciones(Tabla tabla, const QString& archivo);

// The names of the language loaded, by atomic number (slot 0 unused): `clasicos` for the classic table's
// 116 elements, `actuales` for the current table's 118. Kept for table switches; the table in use takes its
// set at once.
using NombresElementos = std::array<QString, MaximoElementos + 1>;
void PonerNombresElementos(const NombresElementos& clasicos, const NombresElementos& actuales);

// The classic table's symbol of element `numero` ("Lw" for 103), whichever table is in use; "" outside
// 1..116.
QString SimboloClasico(int numero);

} // namespace corvane
