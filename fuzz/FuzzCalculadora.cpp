// The calculator line: evaluated in degrees and radians, under both decimal separators, with either element
// table, against a store with constants and functions (one of them calls itself). Any line gives a finite
// value or a failure with a message, the same whatever the separator, and leaves the store's error fields
// clear.
#include "ComunFuzz.h"
#include "calculator/clsAnalizador.h"

#include <cmath>

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    static clsUniversal almacen;
    static const bool cargado = (fuzz::CargarAlmacen(almacen), true);
    (void)cargado;
    fuzz::ElegirTabla(largo);
    const QString linea =
        QString::fromUtf8(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo));
    for (const char* unidad : {"deg", "rad"}) {
        almacen.strDegreeUnit = QString::fromLatin1(unidad);
        double valores[2] = {0, 0};
        qint32 errores[2] = {0, 0};
        for (int coma = 0; coma < 2; ++coma) {
            fuzz::PonerSeparador(coma == 1);
            clsAnalizador analizador(almacen);
            const double valor = analizador.ParseExpression(linea);
            CORVANE_EXIGIR(almacen.errNumber == 0 && almacen.errDescription.isEmpty());
            if (analizador.errNumber == 0) {
                CORVANE_EXIGIR(std::isfinite(valor));
                CORVANE_EXIGIR(analizador.errDescription.isEmpty());
            } else {
                CORVANE_EXIGIR(valor == 0);
                CORVANE_EXIGIR(!analizador.errDescription.isEmpty());
            }
            valores[coma] = valor;
            errores[coma] = analizador.errNumber;
        }
        CORVANE_EXIGIR(errores[0] == errores[1]);
        CORVANE_EXIGIR(valores[0] == valores[1]);
    }
    return 0;
}
