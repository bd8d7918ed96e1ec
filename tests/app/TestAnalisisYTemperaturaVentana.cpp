#include "support/VentanaPrueba.h"

#include "analysis/frmAvanzado.h"
#include "analysis/frmGraficas.h"
#include "app/modArranque.h"
#include "calculator/frmElementos.h"
#include "core/modValores.h"
#include "framework/modComandos.h"
#include "framework/modGanchos.h"
#include "framework/modVentanas.h"
#include "languages/ProgresoIdioma.h"
#include "languages/modIdiomas.h"
#include "table/frmPrincipal.h"
#include "temperature/frmTemperatura.h"
#include "temperature/modTemperatura.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

namespace corvane {
namespace {

// The whole program brought up in English, then the three windows of analysis and temperature reached as a
// user reaches them from the table.
class VentanasEnlazadas : public prueba::VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        SustituirIdiomaSistema(QStringLiteral("en_US"));
        Arrancar(QString());
        ASSERT_NE(Principal(), nullptr);
        ASSERT_NE(Hoja(), nullptr);
        ASSERT_NE(Grafica(), nullptr);
        ASSERT_NE(Temperatura(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Principal()));
    }
    void TearDown() override {
        for (QWidget* ventana : Ventanas().Todas())
            delete ventana;
        VentanaPrueba::TearDown();
    }

    static frmPrincipal* Principal() { return qobject_cast<frmPrincipal*>(Ventanas().frmPrincipal.data()); }
    static frmAvanzado* Hoja() { return qobject_cast<frmAvanzado*>(Ventanas().frmAvanzado.data()); }
    static frmGraficas* Grafica() { return qobject_cast<frmGraficas*>(Ventanas().frmGraficas.data()); }
    static frmTemperatura* Temperatura() {
        return qobject_cast<frmTemperatura*>(Ventanas().frmTemperatura.data());
    }
    static QString Valor(Propiedad p) { return qobject_cast<QLineEdit*>(Hoja()->Valor(p))->text(); }
    static bool TieneMagenta(const QImage& imagen) {
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                if (imagen.pixelColor(x, y) == QColor(255, 0, 255)) return true;
        return false;
    }
};

// A press on a cell opens the sheet, ranked by atomic number in the language with that element's line
// chosen; so does the "Advanced data" menu, for the data box's element; the graph button opens the graph.
TEST_F(VentanasEnlazadas, LaTablaAbreLaHojaYLaGrafica) {
    EXPECT_EQ(Hoja()->Propiedades()->currentText(), "Atomic number");
    EXPECT_EQ(Hoja()->Grupos()->item(1)->text(), "Physical properties");
    EXPECT_EQ(Grafica()->EjeY()->currentText(), "Boiling point");

    QTest::mousePress(Principal()->Celda(26), Qt::LeftButton);
    EXPECT_TRUE(Hoja()->isVisible());
    EXPECT_EQ(Valor(Propiedad::Nombre), "Iron");
    EXPECT_EQ(Hoja()->Elementos()->item(0)->text(), "[1] Hydrogen");
    EXPECT_EQ(Hoja()->Elementos()->currentRow(), 25);
    Hoja()->hide();

    QTest::mouseMove(Principal()->Celda(79));
    Principal()->findChild<QAction*>("mnuHerramientasAvanzados")->trigger();
    EXPECT_TRUE(Hoja()->isVisible());
    EXPECT_EQ(Valor(Propiedad::Nombre), "Gold");

    EjecutarBoton(ComandoGraficas);
    EXPECT_TRUE(Grafica()->isVisible());
}

// Every change of the temperature recolours the table and applies its filter again at once.
TEST_F(VentanasEnlazadas, LaTemperaturaRecoloreaYFiltraLaTabla) {
    EjecutarBoton(ComandoTemperatura);
    ASSERT_TRUE(Temperatura()->isVisible());
    Principal()->Filtro()->setCurrentIndex(9); // liquids
    EXPECT_TRUE(Principal()->Celda(35)->isVisible()) << "bromine is liquid at 29 ºC";
    EXPECT_FALSE(Principal()->Celda(26)->isVisible());

    QLineEdit* caja = Temperatura()->CajaTemperatura();
    caja->selectAll();
    QTest::keyClicks(caja, "2000");
    EXPECT_FALSE(Principal()->Celda(35)->isVisible());
    EXPECT_TRUE(Principal()->Celda(26)->isVisible()) << "iron melts at 1536 ºC";
    Principal()->Filtro()->setCurrentIndex(0);
    EXPECT_EQ(Principal()->Celda(35)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}

// A unit switch converts the whole program: the graph (no zero line in kelvin), the data sheet, the
// calculator's element picker and the main window's data box.
TEST_F(VentanasEnlazadas, LaUnidadLlegaATodasLasVentanas) {
    Hoja()->Propiedades()->setCurrentIndex(9); // ranked by boiling point, helium first
    QTest::mousePress(Principal()->Celda(1), Qt::LeftButton);
    EXPECT_TRUE(TieneMagenta(Grafica()->Imagen().toImage()));
    auto* selector = qobject_cast<frmElementos*>(Ventanas().frmElementos.data());
    ASSERT_NE(selector, nullptr);
    selector->show();
    selector->cboPropiedades()->setCurrentIndex(9);
    selector->lstElementos()->setCurrentRow(1);
    ASSERT_EQ(selector->lstElementos()->item(1)->text(), "[-252.7] Hydrogen");

    EjecutarBoton(ComandoTemperatura);
    QRadioButton* kelvin = Temperatura()->OpcionKelvin();
    QTest::mouseClick(kelvin, Qt::LeftButton, {}, QPoint(8, kelvin->height() / 2));
    ASSERT_EQ(UnidadActual, UnidadKelvin);

    EXPECT_FALSE(TieneMagenta(Grafica()->Imagen().toImage()));
    EXPECT_EQ(Valor(Propiedad::Ebullicion), "20 K");
    EXPECT_EQ(Hoja()->Unidad()->text(), "In  K");
    EXPECT_EQ(Hoja()->Elementos()->item(0)->text(), "[4] Helium");
    EXPECT_EQ(Hoja()->ElementoMostrado(), 1) << "the element shown stays";
    EXPECT_EQ(selector->lblUnidad()->text(), "In  K");
    EXPECT_EQ(selector->lstElementos()->item(0)->text(), "[4] Helium");
    EXPECT_EQ(selector->lstElementos()->currentItem()->text(), "[20] Hydrogen") << "the chosen element stays";
    const QString ebullicion = Principal()->DatosEbullicion()->text();
    EXPECT_TRUE(ebullicion.endsWith(" K") && !ebullicion.endsWith("  K")) << ebullicion.toStdString();
}

// A language switch hides the sheet and the graph; shown again, the sheet ranks in the new language.
TEST_F(VentanasEnlazadas, UnCambioDeIdiomaLasOculta) {
    VerDatosAvanzados(26);
    EjecutarBoton(ComandoGraficas);
    SustituirIdiomaSistema(QStringLiteral("es_ES"));
    CambiarIdioma(CarpetaIdiomas);
    EXPECT_FALSE(Hoja()->isVisible());
    EXPECT_FALSE(Grafica()->isVisible());
    EXPECT_EQ(Grafica()->EjeX()->currentText(), "Número atómico");
    VerDatosAvanzados(26);
    EXPECT_EQ(Valor(Propiedad::Nombre), "Hierro");
    EXPECT_EQ(Hoja()->Elementos()->item(0)->text(), "[1] Hidrógeno");
}

} // namespace
} // namespace corvane
