#pragma once

#include <array>
#include <span>

namespace corvane::internos {

// One built-in language as data, in UTF-8. The loaders in modTraduccionesInternas put it into the tables.
struct TextoNumerado {
    int numero;
    const char* texto;
};

struct Enlace {
    const char* titulo;
    const char* direccion;
};

struct Idioma {
    const char* nombre; // IdiomaActual
    const char* sufijoPeso;
    const char* sufijoElectronegatividad;
    std::array<const char*, 116> elementos; // by atomic number, from 1
    // The current table's names of 103 and 112 to 118 (ElementosRenombrados, in order).
    std::array<const char*, 8> elementosActuales;
    std::array<const char*, 4> cabecera;   // CabeceraIdioma 1 to 4
    const char* voluntarios;               // CabeceraIdioma 5, before the maker's web address
    const char* notaDescarga;              // ... which follows this note, then a full stop
    std::span<const TextoNumerado> textos; // in increasing order of number
    std::span<const Enlace> enlaces;       // Internet menu, entry 0 first
    const char* sugerencias;
};

extern const Idioma Espanol;
extern const Idioma Ingles;

} // namespace corvane::internos
