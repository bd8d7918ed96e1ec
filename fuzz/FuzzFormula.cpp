// The formula reader alone: NormalizarFormula and the molar-mass expression, with either element table. A
// name it accepts keeps its letters (only their case changes; with the current table the classic symbols it
// replaced become today's), and its mass expression evaluates to a finite, non-negative mass.
#include "ComunFuzz.h"
#include "calculator/clsAnalizador.h"
#include "calculator/modElementos.h"

#include <cmath>

using namespace corvane;

namespace {

bool LetrasYCifras(const QString& texto) {
    for (const QChar c : texto)
        if (!(c.isDigit() && c.unicode() < 0x80) && !((c.toLower() >= u'a' && c.toLower() <= u'z')))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    static clsUniversal almacen; // empty: nothing but the formula
    fuzz::Carpeta();
    const Tabla tabla = fuzz::ElegirTabla(largo);
    const QString nombre =
        QString::fromUtf8(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo));
    const QString formula = NormalizarFormula(nombre);
    if (formula == kImposible || formula.isEmpty() || !LetrasYCifras(nombre)) return 0;
    CORVANE_EXIGIR(LetrasYCifras(formula));
    if (tabla == Tabla::Clasica) CORVANE_EXIGIR(formula.compare(nombre, Qt::CaseInsensitive) == 0);
    const QString expresion = ExpresionMasaMolar(formula);
    CORVANE_EXIGIR(expresion != kImposible);
    clsAnalizador analizador(almacen);
    const double masa = analizador.ParseExpression(expresion);
    // Counts are whole numbers of any length: a huge one overflows, which is a failure, not a crash.
    if (analizador.errNumber == 0) CORVANE_EXIGIR(std::isfinite(masa) && masa >= 0);
    return 0;
}
