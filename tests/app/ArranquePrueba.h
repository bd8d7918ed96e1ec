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
// destroys its windows; the fixture does, with every hook they set, so that nothing is left for the next
// test.
class ArranquePrueba : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        SustituirIdiomaSistema(QStringLiteral("en_US"));
    }
    void TearDown() override {
        for (QWidget* ventana : Ventanas().Todas())
            delete ventana;
        EstablecerProgresoIdioma(nullptr);
        EstablecerConstructorLogo({});
        EstablecerMostrarTablaPeriodica({});
        EstablecerTerminarPrograma({});
        QuitarComando(ComandoCalculadora);
        Universal().Vaciar();
        SustituirIdiomaSistema(std::nullopt);
        SoloCalculadora = false;
        RestablecerServicioImpresion();
        VentanaPrueba::TearDown();
    }
};

} // namespace corvane::prueba
