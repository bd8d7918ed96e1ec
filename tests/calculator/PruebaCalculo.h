#pragma once

#include "calculator/clsUniversal.h"
#include "core/modValores.h"
#include "languages/modTraduccionesInternas.h"
#include "support/Soporte.h"

namespace corvane::prueba {

// A temporary program folder under one decimal separator, the built-in Spanish texts, and a store of the
// test's own with the angle unit in degrees.
struct EntornoCalculo {
    explicit EntornoCalculo(const char* separador = ".") : programa(QString::fromLatin1(separador)) {
        CargarTextosEspanol();
        almacen.strDegreeUnit = QStringLiteral("deg");
    }
    ProgramaTemporal programa;
    clsUniversal almacen;
};

// Atomic weights of the element table, for the masses tests expect.
inline constexpr double kH = 1.0079, kC = 12.011, kO = 15.999, kF = 18.998, kS = 32.066, kCa = 40.078,
                        kIn = 114.82;
inline constexpr double kAgua = 2 * kH + kO;
inline constexpr double kOH = kO + kH;

} // namespace corvane::prueba
