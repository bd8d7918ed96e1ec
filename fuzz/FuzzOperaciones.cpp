// The .kxo log loader, with and without recomputing: each line of the file that is not blank gives an
// expression line and a result or message line, unless it is too long and is reported; then the writing
// line follows. Recomputing leaves the store's error fields clear.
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
        QList<qsizetype> largas;
        CORVANE_EXIGIR(calc.CargarOperaciones(ruta, {}, &largas));
        qsizetype tomadas = 0;
        QList<qsizetype> esperadas;
        for (qsizetype n = 0; n < lineas->size(); ++n) {
            if ((*lineas)[n].size() > clsCalculadora::kLargoMaximoLineaRegistro)
                esperadas << n + 1;
            else if (!(*lineas)[n].trimmed().isEmpty())
                ++tomadas;
        }
        CORVANE_EXIGIR(largas == esperadas);
        CORVANE_EXIGIR(calc.Lineas().size() == 2 * tomadas + 1);
        CORVANE_EXIGIR(calc.intPosicionEscrituraListBox() == calc.Lineas().size() - 1);
        CORVANE_EXIGIR(almacen.errNumber == 0);
        CORVANE_EXIGIR(calc.Analizador().errNumber == 0);
    }
    return 0;
}
