#include "languages/TablaTextos.h"

namespace corvane {

std::array<QString, NumeroTextos + 1> TablaTextos;
std::array<QString, 6> CabeceraIdioma;

QString Texto(int n) {
    return n >= 1 && n <= NumeroTextos ? TablaTextos[n] : QString();
}

} // namespace corvane
