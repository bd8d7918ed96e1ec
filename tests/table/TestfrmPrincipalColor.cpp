#include "table/PrincipalPrueba.h"

#include "support/PaginaPdf.h"

#include "core/EstadoPrograma.h"
#include "core/modIni.h"
#include "core/modValores.h"
#include "framework/InteriorDiferido.h"
#include "framework/modUnidades.h"
#include "table/BarraEscala.h"
#include "table/frmAnioTabla.h"
#include "table/frmLeyenda.h"
#include "table/modPaletas.h"
#include "temperature/modTemperatura.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <vector>

namespace corvane {
namespace {

using prueba::ProcesarEventos;

constexpr int kLitio = 3, kHelio = 2, kHierro = 26, kTecnecio = 43, kOsmio = 76;
constexpr int kGasesNobles[] = {2, 10, 18, 36, 54, 86};

QColor AColor(ColorRGB c) {
    return {c.r, c.g, c.b};
}

class PrincipalColor : public prueba::PrincipalPrueba {
protected:
    QLabel* Celda(int n) const { return ventana->Celda(n); }
    static QColor Fondo(const QLabel* celda) { return celda->palette().color(QPalette::Window); }
    static QColor Letra(const QLabel* celda) { return celda->palette().color(QPalette::WindowText); }
    static bool Tramada(const QLabel* celda) {
        return celda->palette().brush(QPalette::Window).style() == Qt::TexturePattern;
    }
    QAction* Entrada(const QString& nombre) const { return ventana->findChild<QAction*>(nombre); }
};

// Density spans more than two decades: on its logarithmic scale osmium, the densest, takes the palette's
// lightest step and lithium, a metal lighter than water, one of the darkest. Cells without a density are
// grey and hatched, never a palette colour, and every text stays readable on its cell.
TEST_F(PrincipalColor, LaDensidadVaDelLitioOscuroAlOsmioClaro) {
    Estado().FijarColoreado(QStringLiteral("Densidad"));
    EXPECT_EQ(Fondo(Celda(kOsmio)), AColor(ColoresPaleta(Paleta::Viridis).back()));

    std::vector<std::pair<double, int>> luz; // luminance of each cell with a density
    for (int n = 1; n <= NumeroElementos; ++n) {
        const bool sinDensidad = TablaElementos[n].Densidad == QLatin1String("--");
        EXPECT_EQ(Tramada(Celda(n)), sinDensidad) << n;
        const ColorRGB fondo{Fondo(Celda(n)).red(), Fondo(Celda(n)).green(), Fondo(Celda(n)).blue()};
        const ColorRGB letra{Letra(Celda(n)).red(), Letra(Celda(n)).green(), Letra(Celda(n)).blue()};
        EXPECT_GE(RazonContraste(fondo, letra), 4.5) << n;
        if (sinDensidad)
            EXPECT_EQ(fondo, FondoSinValor) << n;
        else
            luz.emplace_back(LuminanciaRelativa(fondo), n);
    }
    std::sort(luz.begin(), luz.end());
    const auto puesto =
        std::find_if(luz.begin(), luz.end(), [](const auto& p) { return p.second == kLitio; });
    EXPECT_LT(puesto - luz.begin(), 5) << "lithium among the five darkest";

    // A screen reader reads the value after the name; the data box's band takes the cell's colours.
    EXPECT_EQ(Celda(kHierro)->accessibleName(), "Fe, Iron, 7.86 g/cm^3");
    Apuntar(kHierro);
    EXPECT_EQ(ventana->DatosNombre()->palette().color(QPalette::Window), Fondo(Celda(kHierro)));

    // The filter still hides by character, and hiding changes no colour.
    const QColor hierro = Fondo(Celda(kHierro));
    ventana->Filtro()->setCurrentIndex(3); // metals
    ProcesarEventos();
    EXPECT_FALSE(Celda(kHelio)->isVisible());
    EXPECT_TRUE(Celda(kHierro)->isVisible());
    EXPECT_EQ(Fondo(Celda(kHierro)), hierro);

    Estado().FijarColoreado(QStringLiteral("Caracter"));
    EXPECT_EQ(Fondo(Celda(kHierro)), AColor(ColorMetal));
    EXPECT_FALSE(Tramada(Celda(85)));
    EXPECT_EQ(Celda(kHierro)->accessibleName(), "Fe, Iron");
}

// Melting and boiling points are coloured and read in the unit shown.
TEST_F(PrincipalColor, LosPuntosDeFusionSiguenLaUnidad) {
    frmLeyenda leyenda;
    ConstruirVentana(&leyenda); // the scale is read before the legend is ever shown
    QWidget* escala = leyenda.findChild<QWidget*>(QStringLiteral("picEscala"));
    Estado().FijarColoreado(QStringLiteral("Fusion"));
    EXPECT_TRUE(Celda(kHierro)->accessibleName().endsWith(QString::fromUtf8(" \u00BAC")))
        << Celda(kHierro)->accessibleName().toStdString();
    EXPECT_TRUE(escala->accessibleDescription().startsWith(QStringLiteral("From -"))) << "below zero, linear";
    CambiarUnidad(UnidadKelvin);
    EXPECT_TRUE(Celda(kHierro)->accessibleName().endsWith(QStringLiteral(" K")))
        << Celda(kHierro)->accessibleName().toStdString();
    EXPECT_EQ(escala->accessibleName(), "Colour scale: Melting point (K)");
}

// The menu entry sets the colouring, keeps it in the settings and opens the legend with its scale; a language
// switch renames the menu and keeps the choice.
TEST_F(PrincipalColor, ElMenuEligeGuardaYSobreviveAlIdioma) {
    frmLeyenda leyenda;
    QMenu* menu = ventana->MenuColorear();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title().remove(QLatin1Char('&')), "Colour by");
    EXPECT_TRUE(Entrada("mnuColorearCaracter")->isChecked());
    Entrada("mnuColorearDensidad")->trigger();
    EXPECT_EQ(Estado().Coloreado(), "Densidad");
    EXPECT_EQ(LeerIni(ArchivoOpciones, "GENERAL", "ColorearPor", QString()), "Densidad");
    EXPECT_TRUE(Entrada("mnuColorearDensidad")->isChecked());
    EXPECT_FALSE(Entrada("mnuColorearCaracter")->isChecked());
    EXPECT_TRUE(leyenda.isVisible());
    QWidget* escala = leyenda.findChild<QWidget*>(QStringLiteral("picEscala"));
    ASSERT_NE(escala, nullptr);
    EXPECT_TRUE(escala->isVisible());
    EXPECT_FALSE(leyenda.findChild<QWidget*>(QStringLiteral("fraCaracter"))->isVisible());
    EXPECT_EQ(escala->accessibleName(), "Colour scale: Density (g/cm^3)");
    EXPECT_EQ(escala->accessibleDescription(), "From 0.071 to 22.7 g/cm^3, logarithmic scale");

    CambiarAIdiomaDe("es_ES");
    EXPECT_EQ(menu->title().remove(QLatin1Char('&')), "Colorear por");
    EXPECT_EQ(Entrada("mnuColorearDensidad")->text().remove(QLatin1Char('&')), "Densidad");
    EXPECT_TRUE(Entrada("mnuColorearDensidad")->isChecked());
    EXPECT_EQ(Estado().Coloreado(), "Densidad");
    EXPECT_EQ(escala->accessibleName(), "Escala de colores: Densidad (g/cm^3)");
    EXPECT_EQ(Celda(kHierro)->accessibleName(), "Fe, Hierro, 7.86 g/cm^3");

    Entrada("mnuColorearCaracter")->trigger();
    EXPECT_EQ(LeerIni(ArchivoOpciones, "GENERAL", "ColorearPor", QString()), "Caracter");
    EXPECT_FALSE(escala->isVisible());
    EXPECT_TRUE(leyenda.findChild<QWidget*>(QStringLiteral("fraCaracter"))->isVisible());
}

// With no element of the view holding the value, the scale is the cells' hatch and says why.
TEST_F(PrincipalColor, SinValoresLaEscalaLoDice) {
    BarraEscala barra(nullptr, Qt::Horizontal);
    barra.resize(300, 80);
    barra.Mostrar(ColorearPorPropiedad(PropiedadColor::Densidad, ConjuntoElementos()));
    EXPECT_EQ(barra.accessibleDescription(), "No element shown has this value");
    const QImage imagen = barra.grab().toImage();
    int trama = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            trama += imagen.pixelColor(x, y) == AColor(TramaSinValor);
    EXPECT_GT(trama, 0);
}

// The year view at 1800: technetium and the noble gases are not known yet, iron is; the title names the
// year, the filter works on what is shown, and leaving the view gives the whole table back.
TEST_F(PrincipalColor, LaTablaEn1800) {
    frmAnioTabla anio;
    const QString titulo = ventana->windowTitle();
    ventana->EntradaAnio()->trigger();
    ASSERT_TRUE(anio.isVisible());
    anio.Numero()->setValue(1800);
    EXPECT_EQ(anio.Deslizador()->value(), 1800);
    EXPECT_EQ(Estado().AnioTabla(), 1800);
    EXPECT_EQ(ventana->windowTitle(), titulo + " - Table in the year 1800");
    EXPECT_FALSE(Celda(kTecnecio)->isVisible());
    for (int n : kGasesNobles)
        EXPECT_FALSE(Celda(n)->isVisible()) << n;
    EXPECT_TRUE(Celda(kHierro)->isVisible());
    const QRect lugar = Celda(kHierro)->geometry();

    ventana->Filtro()->setCurrentIndex(6); // noble gases: none known yet
    ProcesarEventos();
    for (int n = 1; n <= NumeroElementos; ++n)
        EXPECT_FALSE(Celda(n)->isVisible()) << n;
    ventana->Filtro()->setCurrentIndex(3); // metals
    ProcesarEventos();
    EXPECT_TRUE(Celda(kHierro)->isVisible());
    EXPECT_FALSE(Celda(kTecnecio)->isVisible());
    EXPECT_EQ(Celda(kHierro)->geometry(), lugar);

    QTest::keyClick(&anio, Qt::Key_Escape);
    EXPECT_FALSE(anio.isVisible());
    EXPECT_EQ(Estado().AnioTabla(), 0);
    EXPECT_FALSE(ventana->EntradaAnio()->isChecked());
    EXPECT_EQ(ventana->windowTitle(), titulo);
    EXPECT_TRUE(Celda(kTecnecio)->isVisible());
    ventana->Filtro()->setCurrentIndex(0);
    ProcesarEventos();
    for (int n : kGasesNobles)
        EXPECT_TRUE(Celda(n)->isVisible()) << n;
}

// The copied picture carries the colours as shown, the year above the table and the scale below it.
TEST_F(PrincipalColor, LaImagenCopiadaLlevaColoresEscalaYAnio) {
    const int alto = ventana->ImagenTabla().toImage().height(); // the client area alone
    Estado().FijarColoreado(QStringLiteral("Densidad"));
    Estado().FijarAnioTabla(1900);
    const QImage imagen = ventana->ImagenTabla().toImage();
    ASSERT_EQ(imagen.devicePixelRatio(), 1);
    const int franja = Px(480); // the year's strip above the table
    ASSERT_EQ(imagen.height(), franja + alto + Px(1200));
    const auto hay = [&](QRect zona, QColor color) {
        zona &= imagen.rect();
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            for (int x = zona.left(); x <= zona.right(); ++x)
                if (prueba::PaginaPdf::Parecido(imagen.pixelColor(x, y), color)) return true;
        return false;
    };
    EXPECT_TRUE(hay(QRect(0, 0, imagen.width(), franja), Qt::black)) << "the year";
    const QRect osmio = Celda(kOsmio)->geometry().translated(0, franja).adjusted(2, 2, -2, -2);
    EXPECT_TRUE(hay(osmio, AColor(ColoresPaleta(Paleta::Viridis).back()))) << "osmium, lightest";
    EXPECT_TRUE(hay(QRect(0, franja + alto, imagen.width(), Px(1200)),
                    AColor(ColoresPaleta(Paleta::Viridis).front())))
        << "the scale's darkest end";
}

} // namespace
} // namespace corvane
