#pragma once

namespace corvane::listas {

// The embedded element data: tokens separated by ";", a ";" after the last one, decimal commas.
extern const char* const Numero;
extern const char* const Simbolo;
extern const char* const Grupo;
extern const char* const Periodo;
extern const char* const Peso;
extern const char* const Densidad;
extern const char* const Ebullicion;
extern const char* const Fusion;
extern const char* const Estructura;
extern const char* const Valencia;
extern const char* const Caracter;
extern const char* const Descubridor;
extern const char* const Fecha;
extern const char* const Electronegatividad;
extern const char* const Covalente;
extern const char* const Ionico;
extern const char* const Atomico;
extern const char* const PIonizacion;

} // namespace corvane::listas
