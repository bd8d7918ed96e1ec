#include "support/PaginaPdf.h"
#include "support/VentanaPrueba.h"

#include "analysis/modImprimirTabla.h"
#include "core/EstadoPrograma.h"
#include "core/modValores.h"
#include "framework/modFuentes.h"
#include "languages/modTraduccionesInternas.h"
#include "table/modFiltro.h"
#include "table/modTablaEnAnio.h"
#include "table/modVistaTabla.h"
#include "temperature/modTemperatura.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace corvane {
namespace {

// The printable corner of each cell the cases look at.
constexpr QPointF kHelio{239, 35}, kBoro{174, 48}, kAluminio{174, 61};
const QColor kFondoHelio(159, 207, 255), kFondoBoro(255, 255, 144), kFondoAluminio(207, 255, 207);
const QColor kBlanco(255, 255, 255), kVerdeGas(0, 127, 0);

// A corner of the cell, clear of its symbol.
QColor Fondo(const prueba::PaginaPdf& pagina, QPointF celda) {
    return pagina.Pixel(celda.x() + 2, celda.y() + 2);
}

QRectF Interior(QPointF celda) {
    return QRectF(celda.x() + 1, celda.y() + 1, 11, 11);
}

class ImprimirTablaPrueba : public prueba::VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        if (!prueba::PaginaPdf::HayPoppler()) GTEST_SKIP() << "pdftoppm, pdftotext or pdffonts is missing";
        SustituirFuentes();
        CargarTextosEspanol();
        PrepararColores(CeldasPrincipal);
        archivo = Programa().Carpeta() + "tabla.pdf";
        EstablecerServicioImpresion({[] { return false; }, [this](QWidget*) { return archivo; }});
    }

    // The page for `filtro`, as the no-printer route writes it; null when it could not be read back.
    std::unique_ptr<prueba::PaginaPdf> Imprimir(int filtro) {
        if (ImprimirTabla(qint16(filtro)) != ResultadoImpresion::GuardadoPdf) return nullptr;
        auto pagina = std::make_unique<prueba::PaginaPdf>(archivo);
        if (!pagina->Leida()) return nullptr;
        return pagina;
    }

    QString archivo;
};

// One page per row: the filter applied on the main window, the position the command passes, and what the
// page must show.
struct CasoPagina {
    const char* nombre;
    int filtroCeldas;
    int filtro;
    bool fahrenheit;
    bool helio, boro, aluminio; // filled, else an empty white box
    bool leyenda;
    const char* titulo;      // the filter's title at (122, 25)
    const char* temperatura; // the state legend's heading
};
const CasoPagina kPaginas[] = {
    {"Todos", FiltroTodos, FiltroTodos, false, true, true, true, true, nullptr, nullptr},
    {"Vacia", FiltroVacia, FiltroVacia, false, false, false, false, false, nullptr, nullptr},
    {"Metales", 3, 3, false, false, false, true, true, "Metales", nullptr},
    {"Gaseosos", 8, 8, false, true, false, false, true, "Gaseosos", "(29 \u00BAC)"},
    {"GaseososEnFahrenheit", 8, 8, true, true, false, false, true, "Gaseosos", "(84 \u00BAF)"},
    // Nothing selected: the cells as the last filter left them, and no legend to explain them.
    {"SinSeleccion", 3, -1, false, false, false, true, false, nullptr, nullptr},
};

class PaginaPorFiltro : public ImprimirTablaPrueba, public testing::WithParamInterface<CasoPagina> {};

TEST_P(PaginaPorFiltro, CeldasLeyendaYTitulos) {
    const CasoPagina& c = GetParam();
    if (c.fahrenheit) CambiarUnidad(UnidadFahrenheit);
    RefrescarEstados(CeldasPrincipal, c.filtroCeldas);

    const auto pagina = Imprimir(c.filtro);
    ASSERT_TRUE(pagina);

    EXPECT_TRUE(prueba::PaginaPdf::Parecido(Fondo(*pagina, kHelio), c.helio ? kFondoHelio : kBlanco, 1));
    EXPECT_TRUE(prueba::PaginaPdf::Parecido(Fondo(*pagina, kBoro), c.boro ? kFondoBoro : kBlanco, 1));
    EXPECT_TRUE(
        prueba::PaginaPdf::Parecido(Fondo(*pagina, kAluminio), c.aluminio ? kFondoAluminio : kBlanco, 1));
    // Helium's symbol, a gas at either temperature, in green; nothing in a hidden cell.
    EXPECT_EQ(pagina->PixelesDe(Interior(kHelio), kVerdeGas) > 100, c.helio);
    if (!c.helio) {
        EXPECT_FALSE(pagina->HayTinta(Interior(kHelio)));
    }
    if (!c.boro) {
        EXPECT_FALSE(pagina->HayTinta(Interior(kBoro)));
    }
    // Aluminium, a solid, in black.
    EXPECT_EQ(pagina->PixelesDe(Interior(kAluminio), Qt::black) > 100, c.aluminio);

    // The legend stands over the transition metals, between the period 4 numbers' height and the columns.
    EXPECT_EQ(pagina->HayTinta(QRectF(49, 43, 100, 16)), c.leyenda);
    EXPECT_EQ(pagina->HayTinta(QRectF(110, 23, 24, 4)), c.titulo != nullptr);

    const QString texto = pagina->Texto();
    const std::string leido = texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("TABLA PERIÓDICA DE LOS ELEMENTOS"))) << leido;
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Lantánidos"))) << leido;
    if (c.titulo) {
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.titulo))) << leido;
    }
    if (c.temperatura) {
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.temperatura))) << leido;
    } else {
        EXPECT_FALSE(texto.contains(QStringLiteral("\u00BA"))) << leido;
    }
}

INSTANTIATE_TEST_SUITE_P(Filtros, PaginaPorFiltro, testing::ValuesIn(kPaginas),
                         [](const testing::TestParamInfo<CasoPagina>& info) { return info.param.nombre; });

// "Vacía": every one of the 116 places an empty white box, outlined.
TEST_F(ImprimirTablaPrueba, VaciaDejaCientoDieciseisCajasBlancas) {
    RefrescarEstados(CeldasPrincipal, FiltroVacia);
    const auto pagina = Imprimir(FiltroVacia);
    ASSERT_TRUE(pagina);
    for (const CeldaPagina& celda : ComponerPaginaTabla(FiltroVacia, CeldasPrincipal).celdas) {
        EXPECT_FALSE(pagina->HayTinta(Interior({celda.x, celda.y}))) << celda.numero;
        EXPECT_TRUE(pagina->HayTinta(QRectF(celda.x + 4, celda.y - 0.2, 5, 0.4)))
            << "top edge " << celda.numero;
    }
}

// "Gaseosos" at 29 ºC: exactly the eleven gases are printed, each symbol in green rather than white.
TEST_F(ImprimirTablaPrueba, LosGasesSeImprimenEnVerde) {
    RefrescarEstados(CeldasPrincipal, 8);
    const auto pagina = Imprimir(8);
    ASSERT_TRUE(pagina);
    const QList<int> gases = {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
    for (const CeldaPagina& celda : ComponerPaginaTabla(8, CeldasPrincipal).celdas) {
        const bool gas = gases.contains(celda.numero);
        EXPECT_EQ(pagina->PixelesDe(Interior({celda.x, celda.y}), kVerdeGas) > 50, gas) << celda.numero;
    }
}

// The table stands in the middle of the paper, and a state's temperature stands clear below the filter's
// title, whose descenders ("Líquidos") used to run into it.
TEST_F(ImprimirTablaPrueba, CentradaYConLaTemperaturaBajoElTitulo) {
    RefrescarEstados(CeldasPrincipal, 9);
    const auto pagina = Imprimir(9);
    ASSERT_TRUE(pagina);
    const QImage gris = pagina->Imagen().convertToFormat(QImage::Format_Grayscale8);
    QRect dibujo;
    for (int y = 0; y < gris.height(); ++y) {
        const uchar* fila = gris.constScanLine(y);
        for (int x = 0; x < gris.width(); ++x)
            if (fila[x] < 245) dibujo |= QRect(x, y, 1, 1);
    }
    ASSERT_FALSE(dibujo.isEmpty());
    // Pixels are tenths of a millimetre.
    EXPECT_NEAR(dibujo.left(), gris.width() - 1 - dibujo.right(), 30) << "left and right margins";
    EXPECT_NEAR(dibujo.top(), gris.height() - 1 - dibujo.bottom(), 40) << "top and bottom margins";

    // Down from the title's middle, above the legend's heading: the title, a blank, then the temperature.
    const auto escrita = [&](double y) { return pagina->HayTinta(QRectF(110, y, 24, 0.1)); };
    ASSERT_TRUE(escrita(25));
    int cambios = 0;
    for (double y = 25; y < 37.5; y += 0.1)
        if (escrita(y) != escrita(y + 0.1)) ++cambios;
    EXPECT_GE(cambios, 2) << "the temperature apart from the title";
}

// Coloured by a property, the cells carry the palette's colours as on the screen, a cell without the value
// its grey and hatch, and the scale stands above the transition metals; in the year view the title names the
// year and the cells unknown then are empty boxes.
TEST_F(ImprimirTablaPrueba, LlevaLosColoresYLaEscalaDeLaVista) {
    constexpr QPointF kLitio{8, 48}, kOsmio{109, 100}, kAstato{226, 100}, kTecnecio{96, 87};
    Estado().FijarColoreado(QStringLiteral("Densidad"));
    const std::optional<TablaColoreada> tabla = ColoreadoEnVista();
    ASSERT_TRUE(tabla);
    const auto color = [](ColorRGB c) { return QColor(c.r, c.g, c.b); };
    const auto pagina = Imprimir(FiltroTodos);
    ASSERT_TRUE(pagina);

    EXPECT_TRUE(prueba::PaginaPdf::Parecido(Fondo(*pagina, kOsmio), color(tabla->celda[76].fondo), 2));
    EXPECT_TRUE(prueba::PaginaPdf::Parecido(Fondo(*pagina, kLitio), color(tabla->celda[3].fondo), 2));
    EXPECT_NE(tabla->celda[76].fondo, tabla->celda[3].fondo);
    const int gris = pagina->PixelesDe(Interior(kAstato), color(FondoSinValor));
    const int trama = pagina->PixelesDe(Interior(kAstato), color(TramaSinValor));
    EXPECT_GT(gris, trama);
    EXPECT_GT(trama, 50) << "the hatch";

    // The scale runs from the darkest step on the left to the lightest on the right.
    const std::array<ColorRGB, PasosPaleta>& paleta = ColoresPaleta(tabla->paleta);
    EXPECT_TRUE(prueba::PaginaPdf::Parecido(pagina->Pixel(50.5, 46), color(paleta.front())));
    EXPECT_TRUE(prueba::PaginaPdf::Parecido(pagina->Pixel(159.5, 46), color(paleta.back())));
    EXPECT_TRUE(pagina->Texto().contains(QStringLiteral("Densidad (g/cm^3)")));

    Estado().FijarAnioTabla(1900);
    OcultarDesconocidos(CeldasPrincipal, ConocidosEn(1900)); // as the main window hides them
    const auto enElAnio = Imprimir(FiltroTodos);
    ASSERT_TRUE(enElAnio);
    EXPECT_TRUE(prueba::PaginaPdf::Parecido(Fondo(*enElAnio, kTecnecio), kBlanco, 1)) << "unknown in 1900";
    EXPECT_TRUE(enElAnio->Texto().contains(QStringLiteral("(1900)")));
}

// The page's fonts are the Liberation fonts the program substitutes for Times New Roman and Arial.
TEST_F(ImprimirTablaPrueba, FuentesLiberation) {
    const auto pagina = Imprimir(FiltroTodos);
    ASSERT_TRUE(pagina);
    const QString fuentes = pagina->Fuentes();
    for (const char* f : {"LiberationSerif-BoldItalic", "LiberationSerif-Italic", "LiberationSans-BoldItalic",
                          "LiberationSans-Italic"})
        EXPECT_TRUE(fuentes.contains(QLatin1String(f))) << f << "\n" << fuentes.toStdString();
}

// With no printer on the system the user is offered the platform's save dialog, and the page goes where the
// user says. The dialog opens in the home folder, then where the last PDF went.
TEST_F(ImprimirTablaPrueba, SinImpresoraSeOfreceGuardarUnPdf) {
    EstablecerServicioImpresion({[] { return false; }, {}});
    const QString carpeta = Programa().Carpeta() + "salida";
    QDir().mkpath(carpeta);
    const QString destino = carpeta + "/mi-tabla.pdf";
    QString titulo, inicio;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialogo = qobject_cast<QFileDialog*>(w);
            if (!dialogo || !dialogo->isVisible()) continue;
            titulo = dialogo->windowTitle();
            inicio = dialogo->directory().absolutePath();
            // Typed as a user would: selectFile() can be undone by the dialog's folder still loading.
            auto* nombre = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!nombre) continue;
            nombre->setText(destino);
            QMetaObject::invokeMethod(dialogo, "accept");
        }
    });
    vigia.start();
    EXPECT_EQ(ImprimirTabla(FiltroTodos), ResultadoImpresion::GuardadoPdf);
    EXPECT_EQ(titulo, "Sin impresora: guardar como PDF");
    EXPECT_EQ(inicio, QDir::homePath());
    EXPECT_TRUE(prueba::LeerArchivo(destino).startsWith("%PDF"));

    QFile::remove(destino);
    EXPECT_EQ(ImprimirTabla(FiltroTodos), ResultadoImpresion::GuardadoPdf);
    EXPECT_EQ(inicio, carpeta);
    EXPECT_TRUE(prueba::LeerArchivo(destino).startsWith("%PDF"));
}

// The current table prints 118 cells: tennessine and oganesson under astatine and radon in their
// characters' fills, and today's symbols. Back on the classic table the two places are bare paper again.
TEST_F(ImprimirTablaPrueba, LaTablaActualImprimeCientoDieciochoCeldas) {
    constexpr QPointF kTeneso{226, 113}, kOganeson{239, 113};
    const auto simbolos = [](const prueba::PaginaPdf& pagina) {
        return pagina.Texto().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    };
    Estado().FijarTabla(Tabla::Actual);
    PrepararColores(CeldasPrincipal); // as the main window does on the switch
    EXPECT_EQ(ComponerPaginaTabla(FiltroTodos, CeldasPrincipal).celdas.size(), 118u);
    const auto actual = Imprimir(FiltroTodos);
    ASSERT_TRUE(actual);
    EXPECT_TRUE(prueba::PaginaPdf::Parecido(Fondo(*actual, kTeneso), kFondoBoro, 1));
    EXPECT_TRUE(prueba::PaginaPdf::Parecido(Fondo(*actual, kOganeson), kFondoHelio, 1));
    EXPECT_TRUE(actual->HayTinta(Interior(kOganeson)));
    const QStringList leidos = simbolos(*actual);
    for (const char* simbolo : {"Lr", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"})
        EXPECT_TRUE(leidos.contains(QLatin1String(simbolo))) << simbolo;
    EXPECT_FALSE(leidos.contains("Uub"));

    Estado().FijarTabla(Tabla::Clasica);
    const auto clasica = Imprimir(FiltroTodos);
    ASSERT_TRUE(clasica);
    EXPECT_FALSE(clasica->HayTinta(Interior(kTeneso)));
    EXPECT_FALSE(clasica->HayTinta(Interior(kOganeson)));
    EXPECT_TRUE(simbolos(*clasica).contains("Uub"));
}

} // namespace
} // namespace corvane
