#pragma once

#include "core/modTablas.h"
#include "support/Soporte.h"

#include <QStringList>

#include <vector>

namespace corvane::prueba {

// The current table in use while the guard lives, the classic one after.
class ConTablaActual {
public:
    ConTablaActual() { CambiarTabla(Tabla::Actual); }
    ~ConTablaActual() { CambiarTabla(Tabla::Clasica); }
    ConTablaActual(const ConTablaActual&) = delete;
    ConTablaActual& operator=(const ConTablaActual&) = delete;
};

// One row of fixtures/elementos-actuales.tsv, the public reference data the current table was made from:
// IUPAC's weights with a decimal point, a group only outside the two footnote rows.
struct FilaReferencia {
    int numero = 0;
    QString simbolo, nombreIngles, nombreEspanol, pesoEstandar, pesoConvencional, descubrimiento, estructura,
        grupo, periodo;
};

inline std::vector<FilaReferencia> FilasReferencia() {
    std::vector<FilaReferencia> filas;
    const QStringList lineas =
        QString::fromUtf8(LeerArchivo(RutaFixture("elementos-actuales.tsv"))).split('\n');
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QStringList c = lineas[i].split('\t');
        if (c.size() != 10) continue;
        filas.push_back({c[0].toInt(), c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]});
    }
    return filas;
}

} // namespace corvane::prueba
