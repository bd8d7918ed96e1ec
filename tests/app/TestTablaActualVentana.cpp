#include "ArranquePrueba.h"

#include "analysis/frmAvanzado.h"
#include "analysis/frmGraficas.h"
#include "analysis/modGraficas.h"
#include "app/modArranque.h"
#include "calculator/frmElementos.h"
#include "calculator/modCalculadora.h"
#include "core/modIni.h"
#include "core/modTablas.h"
#include "table/frmPrincipal.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>

namespace corvane {
namespace {

QAction* EntradaTablaActual(QWidget* ventana) {
    return ventana ? ventana->findChild<QAction*>("mnuHerramientasTablaActual") : nullptr;
}

frmPrincipal* Principal() {
    return qobject_cast<frmPrincipal*>(Ventanas().frmPrincipal.data());
}

// The settings' choice is read before the windows are built: a run starts with the table chosen, both tools
// menus ticked alike. Anything but "actual" is the classic table, and start-up leaves the value as it was.
struct CasoOpcion {
    const char* nombre;
    const char* valor; // null: no key
    bool actual;
};
const CasoOpcion kOpciones[] = {
    {"Actual", "actual", true},       {"EnMayusculas", "ACTUAL", true}, {"Clasica", "clasica", false},
    {"Estropeada", "actual2", false}, {"Ausente", nullptr, false},
};

class ArranqueConTabla : public prueba::ArranquePrueba, public testing::WithParamInterface<CasoOpcion> {};

TEST_P(ArranqueConTabla, EmpiezaConLaTablaElegida) {
    const CasoOpcion& c = GetParam();
    if (c.valor) {
        ASSERT_TRUE(EscribirIni(ArchivoOpciones, "GENERAL", "Tabla", c.valor));
    }
    Arrancar(QString());

    EXPECT_EQ(TablaEnUso(), c.actual ? Tabla::Actual : Tabla::Clasica);
    frmPrincipal* principal = Principal();
    ASSERT_NE(principal, nullptr);
    QLabel* oganeson = principal->Celda(118);
    EXPECT_EQ(oganeson != nullptr, c.actual);
    if (oganeson) {
        EXPECT_TRUE(oganeson->isVisible());
        EXPECT_EQ(oganeson->accessibleName(), "Og, Oganesson");
    }
    for (QWidget* ventana : {Ventanas().frmPrincipal.data(), Ventanas().frmCalculadora.data()}) {
        ASSERT_NE(EntradaTablaActual(ventana), nullptr);
        EXPECT_EQ(EntradaTablaActual(ventana)->isChecked(), c.actual);
    }
    EXPECT_EQ(LeerIni(ArchivoOpciones, "GENERAL", "Tabla", "(none)"), c.valor ? c.valor : "(none)");
}

INSTANTIATE_TEST_SUITE_P(Opciones, ArranqueConTabla, testing::ValuesIn(kOpciones),
                         [](const testing::TestParamInfo<CasoOpcion>& info) { return info.param.nombre; });

using TablaEnElPrograma = prueba::ArranquePrueba;

// The calculator's entry switches every window of the running program at once, and ticks the main window's
// entry too. A settings file that cannot be written does not stop the switch back, and no message is shown.
TEST_F(TablaEnElPrograma, LaCalculadoraCambiaTodasLasVentanas) {
    Arrancar(QString());
    VerDatosAvanzados(1);
    EjecutarBoton(ComandoGraficas, QString());
    EjecutarBoton(ComandoCalculadora, QString());
    MostrarSelectorElementos(true);
    auto* hoja = qobject_cast<frmAvanzado*>(Ventanas().frmAvanzado.data());
    auto* selector = qobject_cast<frmElementos*>(Ventanas().frmElementos.data());
    ASSERT_TRUE(hoja && selector);
    ASSERT_TRUE(Esperar(
        [&] { return hoja->isVisible() && Ventanas().frmGraficas->isVisible() && selector->isVisible(); }));

    EntradaTablaActual(Ventanas().frmCalculadora)->trigger();
    EXPECT_TRUE(EntradaTablaActual(Ventanas().frmPrincipal)->isChecked());
    EXPECT_EQ(LeerTablaOpciones(ArchivoOpciones), Tabla::Actual);
    ASSERT_NE(Principal()->Celda(117), nullptr);
    EXPECT_TRUE(Principal()->Celda(117)->isVisibleTo(Principal()));
    EXPECT_EQ(hoja->CajaPesoEstandar()->text(), "[1.00784, 1.00811]");
    EXPECT_EQ(hoja->Elementos()->count(), 118);
    EXPECT_EQ(MaximoX, 118) << "the graph, shown, is drawn again";
    EXPECT_EQ(selector->lstElementos()->count(), 118);

    ArchivoOpciones = Programa().Carpeta() + "no-such-folder/Opciones.ini";
    EntradaTablaActual(Ventanas().frmPrincipal)->trigger();
    EXPECT_EQ(TablaEnUso(), Tabla::Clasica);
    EXPECT_FALSE(EntradaTablaActual(Ventanas().frmCalculadora)->isChecked());
    EXPECT_EQ(Principal()->Celda(117), nullptr);
    EXPECT_EQ(MaximoX, 116);
    EXPECT_EQ(selector->lstElementos()->count(), 116);
}

} // namespace
} // namespace corvane
