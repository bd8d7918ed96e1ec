#pragma once

#include "app/modMenus.h"
#include "core/modValores.h"
#include "framework/modAplicarTextos.h"
#include "framework/modFuentes.h"
#include "languages/ProgresoIdioma.h"
#include "languages/modIdiomas.h"
#include "support/VentanaPrueba.h"
#include "table/frmPrincipal.h"
#include "table/modColores.h"
#include "table/modVentanasIdioma.h"

#include <QTest>

#include <memory>

namespace corvane::prueba {

// The main window brought up as start-up does (cells, filter, menu numbers, first language in English),
// shown, with the data box filled once.
class PrincipalPrueba : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        SustituirFuentes();
        SustituirIdiomaSistema(QStringLiteral("en_US"));
        ventana = std::make_unique<frmPrincipal>();
        ventana->PrepararCeldas();
        ventana->LlenarFiltro();
        EtiquetarMenus();
        InstalarVentanasIdioma();
        CambiarIdioma(CarpetaIdiomas);
        ventana->show();
        ventana->PrimeraPintura();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    }
    void TearDown() override {
        ventana.reset();
        VentanaPrueba::TearDown();
    }

    // A switch to the built-in language of a system speaking `locale`.
    void CambiarAIdiomaDe(const char* locale) {
        SustituirIdiomaSistema(QString::fromLatin1(locale));
        CambiarIdioma(CarpetaIdiomas);
    }

    // Moves the pointer onto the middle of cell n, as the user would.
    void Apuntar(int n) {
        QLabel* celda = ventana->Celda(n);
        QTest::mouseMove(celda, celda->rect().center());
        ProcesarEventos();
    }

    std::unique_ptr<frmPrincipal> ventana;
};

} // namespace corvane::prueba
