#pragma once

#include <QString>

namespace corvane {

// "-h" or "--help" among the arguments after the program's name.
bool PideAyuda(int argc, const char* const argv[]);

// The usage of corvane, in Spanish when the system's language picks Spanish, otherwise in English.
QString TextoAyuda();

} // namespace corvane
