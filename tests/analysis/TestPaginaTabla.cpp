/*
 * Checks the printable periodic-table page that ComponerPaginaTabla builds: where each cell sits
 * and how it is coloured, which legend and title each filter number brings, the fonts and contrast
 * of the legend, the temperature heading, the fixed headings, numbers and lines, and the offset
 * that centres the page on paper. A fixture loads Spanish texts and prepares the cell colours
 * before each test. Componer filters those shared cells first, so every page matches what the
 * window would show for that filter. Two helpers pick texts out of the page, either by region or
 * by exact string.
 */
#include "analysis/modPaginaTabla.h"
#include "core/TablaElementos.h"
#include "core/modValores.h"
#include "languages/modTraduccionesInternas.h"
#include "support/Soporte.h"
#include "table/modFiltro.h"
#include "temperature/modTemperatura.h"

#include <QSet>

#include <cmath>

namespace corvane {
namespace {

class PaginaTablaPrueba : public testing::Test {
protected:
    // Runs before each test, so every test starts with Spanish texts and freshly prepared cell
    // colours.
    void SetUp() override {
        CargarTextosEspanol();
        PrepararColores(celdas);
    }
    // FiltrarCeldas changes the shared celdas in place, so a later call with another filter
    // refilters the same cells. CeldasComoLasMuestraLaVentana relies on this when it goes from
    // filter 8 to FiltroTodos.
    PaginaTabla Componer(int filtro) {
        FiltrarCeldas(celdas, filtro);
        return ComponerPaginaTabla(filtro, celdas);
    }

    // Declared before celdas, so it is constructed first and destroyed last.
    prueba::ProgramaTemporal programa;
    CeldasTabla celdas;
};

// "x,y texto" for each text in the free space above the transition metals: the legend, the temperature and
// the filter's title.
QStringList TextosLeyenda(const PaginaTabla& p) {
    QStringList textos;
    // Texts are collected in the order of p.textos, so the expected lists in kLeyendas check that
    // order as well as the contents.
    for (const TextoPagina& t : p.textos)
        if (t.x >= 45 && t.x <= 175 && t.y >= 20 && t.y <= 60)
            textos << QStringLiteral("%1,%2 %3").arg(t.x).arg(t.y).arg(t.texto);
    return textos;
}

// Returns the first exact match as a pointer into p.textos, valid only while p lives, or null when
// there is none.
const TextoPagina* Buscar(const PaginaTabla& p, const QString& texto) {
    for (const TextoPagina& t : p.textos)
        if (t.texto == texto) return &t;
    return nullptr;
}

struct CasoCelda {
    int numero;
    double x, y;
    ColorRGB fondo;
};
// Both ends of each row, the gap after group 2, the places of 71, 103 and 116, and the two lower rows.
const CasoCelda kCeldas[] = {
    {1, 8, 35, {255, 204, 204}},      {2, 239, 35, {159, 207, 255}},   {4, 21, 48, {207, 255, 207}},
    {5, 174, 48, {255, 255, 144}},    {13, 174, 61, {207, 255, 207}},  {21, 44, 74, {207, 255, 207}},
    {30, 161, 74, {207, 255, 207}},   {56, 21, 100, {207, 255, 207}},  {71, 44, 100, {207, 255, 207}},
    {86, 239, 100, {159, 207, 255}},  {103, 44, 113, {207, 255, 207}}, {116, 213, 113, {207, 255, 207}},
    {57, 44, 141, {207, 255, 207}},   {70, 213, 141, {207, 255, 207}}, {89, 44, 154, {207, 255, 207}},
    {102, 213, 154, {207, 255, 207}},
};

TEST_F(PaginaTablaPrueba, CeldasPorGrupoYPeriodo) {
    const PaginaTabla p = Componer(FiltroTodos);
    ASSERT_EQ(p.celdas.size(), size_t(NumeroElementos));
    for (const CasoCelda& c : kCeldas) {
        // Indexing by number - 1 assumes the cells come in atomic-number order; the next check
        // confirms it for each case.
        const CeldaPagina& celda = p.celdas[c.numero - 1];
        EXPECT_EQ(celda.numero, c.numero);
        EXPECT_EQ(celda.x, c.x) << c.numero;
        EXPECT_EQ(celda.y, c.y) << c.numero;
        EXPECT_EQ(celda.fondo, c.fondo) << c.numero;
    }
    // Places are compared exactly as doubles; if two cells shared a place, the set would hold
    // fewer entries than NumeroElementos.
    QSet<QPair<double, double>> lugares;
    for (const CeldaPagina& celda : p.celdas)
        lugares.insert({celda.x, celda.y});
    EXPECT_EQ(lugares.size(), NumeroElementos) << "no two cells share a place";
}

// What the main window shows decides each cell: hidden cells are blank, symbols keep their state colour
// except white, which would vanish on paper.
TEST_F(PaginaTablaPrueba, CeldasComoLasMuestraLaVentana) {
    const PaginaTabla p = Componer(8); // Gaseosos
    const auto celda = [&](int n) { return p.celdas[n - 1]; };
    EXPECT_TRUE(celda(2).visible);
    EXPECT_EQ(celda(2).texto, "He");
    EXPECT_EQ(celda(2).letra, (ColorRGB{0, 127, 0}));
    EXPECT_FALSE(celda(26).visible);

    const PaginaTabla todos = Componer(FiltroTodos);
    EXPECT_EQ(todos.celdas[80 - 1].letra, ColorLiquido) << "mercury";
    EXPECT_EQ(todos.celdas[26 - 1].letra, ColorSolido);
    EXPECT_EQ(todos.celdas[110 - 1].letra, ColorSinDatos);
    EXPECT_EQ(todos.celdas[26 - 1].texto, "Fe");
}

struct CasoLeyenda {
    const char* nombre;
    int filtro;
    QStringList textos;
};
// %1 becomes the x of the colour word and %2 the x of its meaning; the four rows sit 4 apart, at y
// 45 to 57.
const QStringList kClaveLetras = {"%1,45 Verde", "%2,45 Gaseosos", "%1,49 Azul", "%2,49 Líquidos",
                                  "%1,53 Negro", "%2,53 Sólidos",  "%1,57 Gris", "%2,57 Sin datos"};
const QStringList kClaveFondos = {"%1,45 Verde", "%2,45 Metales",    "%1,49 Amarillo", "%2,49 Semimetales",
                                  "%1,53 Rojo",  "%2,53 No metales", "%1,57 Azul",     "%2,57 Gases nobles"};
// f is a const reference, so it is copied before the in-place replace. For example, "%1,45 Verde"
// with x1 54 gives "54,45 Verde".
QStringList Clave(const QStringList& clave, int x1, int x2) {
    QStringList filas;
    for (const QString& f : clave)
        filas << QString(f).replace("%1", QString::number(x1)).replace("%2", QString::number(x2));
    return filas;
}
// Filters 0 and 2 show both keys side by side. Filters 3 and 6 show only the letter key, moved to
// 97/117, plus a title at 122,25. Filters 8 and 11 show the temperature and the background key
// instead. Filters 1, -1 and 12 leave the region empty.
const CasoLeyenda kLeyendas[] = {
    {"Todos", 0,
     QStringList{"49,40 COLOR DE LA LETRA", "110,40 COLOR DEL FONDO"} + Clave(kClaveLetras, 54, 74) +
         Clave(kClaveFondos, 115, 135)},
    {"SeparadorDeCaracteres", 2,
     QStringList{"49,40 COLOR DE LA LETRA", "110,40 COLOR DEL FONDO"} + Clave(kClaveLetras, 54, 74) +
         Clave(kClaveFondos, 115, 135)},
    {"Vacia", 1, {}},
    {"Metales", 3,
     QStringList{"80,40 COLOR DE LA LETRA"} + Clave(kClaveLetras, 97, 117) + QStringList{"122,25 Metales"}},
    {"GasesNobles", 6,
     QStringList{"80,40 COLOR DE LA LETRA"} + Clave(kClaveLetras, 97, 117) +
         QStringList{"122,25 Gases nobles"}},
    {"Gaseosos", 8,
     QStringList{"122,34 (29 ºC)", "92,40 COLOR DEL FONDO"} + Clave(kClaveFondos, 97, 117) +
         QStringList{"122,25 Gaseosos"}},
    {"SinDatos", 11,
     QStringList{"122,34 (29 ºC)", "92,40 COLOR DEL FONDO"} + Clave(kClaveFondos, 97, 117) +
         QStringList{"122,25 Sin datos"}},
    {"SinSeleccion", -1, {}},
    {"FueraDeLaLista", 12, {}},
};

// Each parameter runs on a fresh fixture, so SetUp runs again for every case.
class LeyendaPorFiltro : public PaginaTablaPrueba, public testing::WithParamInterface<CasoLeyenda> {};

TEST_P(LeyendaPorFiltro, EligeLaLeyendaYElTitulo) {
    EXPECT_EQ(TextosLeyenda(Componer(GetParam().filtro)), GetParam().textos);
}

// The test names come from nombre, so each case needs a distinct name made only of letters.
INSTANTIATE_TEST_SUITE_P(Filtros, LeyendaPorFiltro, testing::ValuesIn(kLeyendas),
                         [](const testing::TestParamInfo<CasoLeyenda>& info) { return info.param.nombre; });

TEST_F(PaginaTablaPrueba, ColoresYFuentesDeLaLeyenda) {
    const PaginaTabla p = Componer(FiltroTodos);
    const TextoPagina* cabecera = Buscar(p, "COLOR DE LA LETRA");
    ASSERT_TRUE(cabecera);
    EXPECT_EQ(cabecera->color, (ColorRGB{0, 0, 0}));
    EXPECT_STREQ(cabecera->fuente.nombre, "Arial");
    EXPECT_EQ(cabecera->fuente.puntos, 14);
    EXPECT_TRUE(cabecera->fuente.negrita && cabecera->fuente.cursiva);
    for (const char* texto : {"Amarillo", "Semimetales"}) {
        const TextoPagina* t = Buscar(p, QString::fromUtf8(texto));
        ASSERT_TRUE(t) << texto;
        EXPECT_EQ(t->fuente.puntos, 10) << texto;
        EXPECT_STREQ(t->alineacion, "izq");
    }
    EXPECT_EQ(Buscar(p, "Sin datos")->color, (ColorRGB{125, 125, 125}));
    // Every colour of the keys reads on white paper: a contrast of at least 3 to 1, as large bold text needs.
    const auto luminancia = [](ColorRGB c) {
        const auto canal = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(c.r) + 0.7152 * canal(c.g) + 0.0722 * canal(c.b);
    };
    for (const TextoPagina& t : p.textos)
        EXPECT_GE(1.05 / (luminancia(t.color) + 0.05), 3) << t.texto.toStdString();

    // Under filter 3 the background key is absent, so the only "Metales" on the page is the title.
    const PaginaTabla metales = Componer(3);
    const TextoPagina* titulo = Buscar(metales, "Metales");
    ASSERT_TRUE(titulo);
    EXPECT_STREQ(titulo->fuente.nombre, "Times New Roman");
    EXPECT_TRUE(titulo->fuente.negrita);
}

// The heading of a state legend: the temperature with the user's separator and the current unit.
TEST_F(PaginaTablaPrueba, TemperaturaEnLaUnidadYElSeparadorDelUsuario) {
    // At 29 ºC, Fahrenheit gives 29 * 9 / 5 + 32 = 84.2, shown as 84, and Kelvin gives 29 +
    // 273.15, shown as 302. The last two cases give the stored "29,5" the user's separator,
    // whichever one the text had.
    const struct {
        const char* unidad;
        const char* separador;
        const char* temperatura; // set after the switch; null keeps the converted one
        const char* cabecera;
    } casos[] = {
        {" \u00BAC", ".", nullptr, "(29 ºC)"},  {" \u00BAF", ".", nullptr, "(84 ºF)"},
        {"  K", ".", nullptr, "(302 K)"},       {" \u00BAC", ",", "29,5", "(29,5 ºC)"},
        {" \u00BAC", ".", "29,5", "(29.5 ºC)"},
    };
    for (const auto& c : casos) {
        // Each case gets its own program with that separator, which lasts for one pass of the
        // loop.
        prueba::ProgramaTemporal otro{QString::fromLatin1(c.separador)};
        CambiarUnidad(QString::fromUtf8(c.unidad));
        if (c.temperatura) TemperaturaActual = QString::fromLatin1(c.temperatura);
        // Composes without filtering the cells, since only the heading is checked.
        const PaginaTabla p = ComponerPaginaTabla(9, celdas);
        const TextoPagina* t = Buscar(p, QString::fromUtf8(c.cabecera));
        // On failure, prints the texts of the legend region to show what was composed instead.
        ASSERT_TRUE(t) << c.cabecera << " " << TextosLeyenda(p).join(" | ").toStdString();
        EXPECT_EQ(t->x, 122);
        EXPECT_EQ(t->y, 34);
        EXPECT_STREQ(t->alineacion, "cen");
    }
}

// The page's middle goes to the paper's middle, measured from the printable corner where printing starts; on
// paper too small for that the page stays at the corner.
TEST(PaginaTabla, DesplazamientoAlCentroDelPapel) {
    // Every expected offset fits a page 260 wide and 177 high. For A4 without margin, (297 - 260)
    // / 2 = 18.5 and (210 - 177) / 2 = 16.5. For letter paper, 9.7 - 5 = 4.7 and 19.45 - 5 =
    // 14.45. Where the result would be negative, as with the large margin or A5, 0 is expected.
    const struct {
        const char* nombre;
        QSizeF papel;
        QPointF esquina;
        QPointF desplazamiento;
    } casos[] = {
        {"A4_sin_margen", {297, 210}, {0, 0}, {18.5, 16.5}},
        {"A4_con_margen", {297, 210}, {6, 4}, {12.5, 12.5}},
        {"carta", {279.4, 215.9}, {5, 5}, {4.7, 14.45}},
        {"margen_grande", {279.4, 215.9}, {12, 20}, {0, 0}},
        {"A5", {210, 148}, {0, 0}, {0, 0}},
    };
    for (const auto& c : casos) {
        const QPointF d = DesplazamientoPaginaTabla(c.papel, c.esquina);
        EXPECT_NEAR(d.x(), c.desplazamiento.x(), 1e-9) << c.nombre;
        EXPECT_NEAR(d.y(), c.desplazamiento.y(), 1e-9) << c.nombre;
    }
}

TEST_F(PaginaTablaPrueba, CabecerasFijas) {
    // The empty filter shows no legend, which leaves the fixed headings alone in the region.
    const PaginaTabla p = Componer(FiltroVacia);
    const struct {
        const char* texto;
        double x, y;
        const char* alineacion;
    } casos[] = {
        {"TABLA PERIÓDICA DE LOS ELEMENTOS", 122, 15, "cen"},
        {"Lantánidos", 33, 147.5, "der"},
        {"Actínidos", 33, 160.5, "der"},
        {"IA", 14.5, 25, "cen"},
        {"IIA", 27.5, 38, "cen"},
        {"IIIB", 50.5, 64, "cen"},
        {"VIIIB", 128.5, 64, "cen"},
        {"IIB", 167.5, 64, "cen"},
        {"VIIA", 232.5, 38, "cen"},
        {"VIIIA", 245.5, 25, "cen"},
    };
    for (const auto& c : casos) {
        const TextoPagina* t = Buscar(p, QString::fromUtf8(c.texto));
        ASSERT_TRUE(t) << c.texto;
        EXPECT_EQ(t->x, c.x) << c.texto;
        EXPECT_EQ(t->y, c.y) << c.texto;
        EXPECT_STREQ(t->alineacion, c.alineacion) << c.texto;
    }
    EXPECT_STREQ(Buscar(p, "TABLA PERIÓDICA DE LOS ELEMENTOS")->fuente.nombre, "Times New Roman");
    EXPECT_FALSE(Buscar(p, "TABLA PERIÓDICA DE LOS ELEMENTOS")->fuente.negrita);

    // Numbers of groups 1, 2, 3, 12, 13 and 18 above their columns, and of periods on both sides.
    QStringList numeros;
    // Period numbers come first, on both sides and beside the lanthanide row. Group numbers
    // follow, and "6" appears both as a period and as a group.
    for (const TextoPagina& t : p.textos)
        if (t.texto == "1" || t.texto == "2" || t.texto == "3" || t.texto == "6" || t.texto == "12" ||
            t.texto == "13" || t.texto == "18")
            numeros << QStringLiteral("%1 %2,%3").arg(t.texto).arg(t.x).arg(t.y);
    EXPECT_EQ(numeros,
              (QStringList{"1 4,41.5", "1 256,41.5", "2 4,54.5", "2 256,54.5", "3 4,67.5", "3 256,67.5",
                           "6 4,106.5", "6 256,106.5", "6 37,147.5", "6 230,147.5", "1 14.5,30", "2 27.5,43",
                           "3 50.5,69", "6 89.5,69", "12 167.5,69", "13 180.5,43", "18 245.5,30"}));

    // The two thin lines join periods 6 and 7 to the lower rows. The four lines of thickness 2
    // bracket the VIIIB columns at y 64, leaving a gap from 122 to 134.5 for the "VIIIB" heading
    // centred at 128.5.
    QStringList lineas;
    for (const LineaPagina& l : p.lineas)
        lineas << QStringLiteral("(%1,%2)-(%3,%4) %5").arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2).arg(l.grosor);
    EXPECT_EQ(lineas,
              (QStringList{"(34,106.5)-(44,147.5) 1", "(34,119.5)-(44,160.5) 1", "(115.5,66)-(115.5,64) 2",
                           "(115.5,64)-(122,64) 2", "(134.5,64)-(142.5,64) 2", "(142.5,64)-(142.5,66) 2"}));
}

} // namespace
} // namespace corvane
