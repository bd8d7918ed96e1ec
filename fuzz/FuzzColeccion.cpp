// The .kxc collection loader: any file gives names and finite values in pairs, three lines each after the
// header, and the editor's listing of them.
#include "ComunFuzz.h"

#include <cmath>

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const QString ruta = fuzz::Escribir(QStringLiteral("coleccion.kxc"), datos, largo);
    clsUniversal almacen;
    almacen.LoadCollectionFromFile(ruta);
    const qsizetype n = almacen.univNameConstantsFromFile.size();
    CORVANE_EXIGIR(n == almacen.univConstantsFromFile.size());
    CORVANE_EXIGIR(n <= static_cast<qsizetype>(largo) / 3);
    for (const double v : almacen.univConstantsFromFile)
        CORVANE_EXIGIR(std::isfinite(v));
    CORVANE_EXIGIR(almacen.ListSomething(2).size() == 2 * n);
    return 0;
}
