// The .kxo log loader, with and without recomputing: each line of the file gives an expression line and a
// result or message line, then the writing line follows; recomputing leaves the store's error fields clear.
#include "ComunFuzz.h"
#include "calculator/clsCalculadora.h"
#include "calculator/modArchivoTexto.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const QString ruta = fuzz::Escribir(QStringLiteral("registro.kxo"), datos, largo);
    const auto lineas = LeerLineasArchivo(ruta);
    CORVANE_EXIGIR(lineas.has_value());
    for (const bool recalcular : {false, true}) {
        clsUniversal almacen;
        fuzz::CargarAlmacen(almacen);
        clsCalculadora calc(almacen);
        calc.RecalcularAlCargar = recalcular;
        CORVANE_EXIGIR(calc.CargarOperaciones(ruta));
        CORVANE_EXIGIR(calc.Lineas().size() == 2 * lineas->size() + 1);
        CORVANE_EXIGIR(calc.intPosicionEscrituraListBox() == calc.Lineas().size() - 1);
        CORVANE_EXIGIR(almacen.errNumber == 0);
        CORVANE_EXIGIR(calc.Analizador().errNumber == 0);
    }
    return 0;
}
