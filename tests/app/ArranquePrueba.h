#pragma once

#include "support/VentanaPrueba.h"

#include "analysis/modImpresora.h"
#include "calculator/clsUniversal.h"
#include "core/modValores.h"
#include "framework/modComandos.h"
#include "framework/modGanchos.h"
#include "framework/modSalida.h"
#include "framework/modVentanas.h"
#include "languages/ProgresoIdioma.h"
#include "languages/modIdiomas.h"

namespace corvane::prueba {

// Window tests that run the whole start-up (Arrancar), with the system's language English. The program never
// destroys its windows; the fixture does, and the next test's fixture puts back every hook they set.
class ArranquePrueba : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        SustituirIdiomaSistema(QStringLiteral("en_US"));
    }
    void TearDown() override {
        for (QWidget* ventana : Ventanas().Todas())
            delete ventana;
        VentanaPrueba::TearDown();
    }
};

} // namespace corvane::prueba
