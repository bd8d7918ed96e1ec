/*
 * Defines the text and header tables. A registered state piece empties both on reset and
 * fingerprints their contents together, and Texto reads one entry after a bounds check.
 */
#include "languages/TablaTextos.h"
#include "core/RestablecerEstado.h"

namespace corvane {

std::array<QString, NumeroTextos + 1> TablaTextos;
std::array<QString, 6> CabeceraIdioma;

namespace {

const PiezaEstado kTextos(
    "textos",
    [] {
        TablaTextos = {};
        CabeceraIdioma = {};
    },
    [] {
        QStringList textos(TablaTextos.begin(), TablaTextos.end());
        textos += QStringList(CabeceraIdioma.begin(), CabeceraIdioma.end());
        return Huella(textos);
    });

} // namespace

QString Texto(int n) {
    // Slot 0 and any number past NumeroTextos give an empty string instead of indexing the array.
    return n >= 1 && n <= NumeroTextos ? TablaTextos[n] : QString();
}

} // namespace corvane
