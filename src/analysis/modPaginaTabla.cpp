/*
 * Composes the printed periodic table as plain data, with no painting: a Composicion collects
 * cells, boxes, lines and texts in millimetres, and ComponerPaginaTabla fills it from the element
 * table, the main window's cells and the coloured view when there is one. Fixed fonts, paper fills
 * and legend rows feed the composition. ComponerEscala adds a colour scale in place of the legend
 * while a property colours the table. DesplazamientoPaginaTabla is separate arithmetic that a
 * caller uses to centre the finished page on paper.
 */
#include "analysis/modPaginaTabla.h"

#include "core/EstadoPrograma.h"
#include "core/TablaElementos.h"
#include "core/modValores.h"
#include "languages/TablaTextos.h"
#include "table/modFiltro.h"
#include "table/modVistaTabla.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr FuentePagina kNumeroPeriodo{"Arial", 14, true, true};
constexpr FuentePagina kGrupo{"Arial", 12, true, true};
constexpr FuentePagina kFila{"Arial", 14, false, true};
constexpr FuentePagina kTitulo{"Times New Roman", 24, false, true};
constexpr FuentePagina kTituloFiltro{"Times New Roman", 24, true, true};
constexpr FuentePagina kCabeceraLeyenda{"Arial", 14, true, true};
constexpr FuentePagina kEntradaLeyenda{"Arial", 10, true, true};

constexpr ColorRGB kNegro{0, 0, 0};
// White symbols would vanish on paper.
constexpr ColorRGB kGasImpreso{0, 127, 0};

// Paper fills, paler than the screen's so that the symbols stay legible.
ColorRGB FondoImpreso(const QString& caracter) {
    // Each element's character code picks a pale fill; the screen's colours are not read here.
    if (caracter == QLatin1String("S")) return {255, 255, 144};
    if (caracter == QLatin1String("N")) return {255, 204, 204};
    if (caracter == QLatin1String("G")) return {159, 207, 255};
    return {207, 255, 207}; // metals, and any code the data might not know
}

double IzquierdaColumna(int grupo) {
    // Groups 1 and 2 start at x 8 and 21; group 3 starts at 44, not 34, which leaves a 10 mm gap
    // for the lines to the lower rows. Group 18 starts at 44 + 13 × 15 = 239.
    return grupo <= 2 ? 8 + 13 * (grupo - 1) : 44 + 13 * (grupo - 3);
}

// Lanthanides and actinides sit in the two lower rows; every other element by its group and period.
CeldaPagina Ubicar(int n) {
    const Elemento& e = TablaElementos[n];
    CeldaPagina c{};
    c.numero = n;
    // Two rows of 14 elements each, 13 mm apart. For example, 57 goes to x 44 and 70 to x 213, at
    // y 141; the actinides follow at y 154, so the lowest row ends at 167.
    if (n >= 57 && n <= 70) {
        c.x = 44 + 13 * (n - 57);
        c.y = 141;
    } else if (n >= 89 && n <= 102) {
        c.x = 44 + 13 * (n - 89);
        c.y = 154;
    } else {
        c.x = IzquierdaColumna(e.Grupo.toInt());
        // Period 1 is at y 35, so period 7 is at 35 + 78 = 113.
        c.y = 35 + 13 * (e.Periodo.toInt() - 1);
    }
    return c;
}

// One row of a colour key: a colour's name and what it means, both in that colour.
struct FilaLeyenda {
    int color;
    int significado;
    ColorRGB rgb;
};
constexpr FilaLeyenda kLetras[] = {
    {128, 122, {0, 127, 0}},
    {133, 123, {0, 0, 255}},
    {134, 124, {0, 0, 0}},
    {135, 125, {125, 125, 125}},
};
// The screen's yellow (216, 255, 1) all but vanishes on white paper; this darker yellow reads.
constexpr FilaLeyenda kFondos[] = {
    {128, 118, {0, 127, 0}},
    {129, 119, {170, 140, 0}},
    {130, 120, {255, 0, 0}},
    {131, 121, {0, 0, 255}},
};

// Accumulates the page in the drawing order that PaginaTabla defines; texts default to black.
class Composicion {
public:
    PaginaTabla pagina;

    void Texto(double x, double y, const QString& texto, const char* alineacion, FuentePagina fuente,
               ColorRGB color = kNegro) {
        pagina.textos.push_back({x, y, texto, alineacion, fuente, color});
    }
    void Linea(double x1, double y1, double x2, double y2, int grosor) {
        pagina.lineas.push_back({x1, y1, x2, y2, grosor});
    }
    // Four rows from y 45 in 4 mm steps (45, 49, 53, 57), each naming a colour and its meaning in
    // that same colour.
    void Clave(const FilaLeyenda (&filas)[4], double xColor, double xSignificado) {
        double y = 45;
        for (const FilaLeyenda& f : filas) {
            Texto(xColor, y, corvane::Texto(f.color), "izq", kEntradaLeyenda, f.rgb);
            Texto(xSignificado, y, corvane::Texto(f.significado), "izq", kEntradaLeyenda, f.rgb);
            y += 4;
        }
    }
};

// The scale of a coloured table above the transition metals: its caption, the palette from the left in 1 mm
// steps, and the ends and ticks below it.
constexpr double kEscalaIzquierda = 50;
constexpr double kEscalaAncho = 110;
constexpr double kEscalaArriba = 43;
constexpr double kEscalaAlto = 6;
// A tick's text is left out this close to an end's text, which it would run into.
constexpr double kEscalaHueco = 9;

void ComponerEscala(Composicion& c, const TablaColoreada& tabla) {
    const EscalaColor& e = tabla.escala;
    c.Texto(kEscalaIzquierda, 38, TituloEscala(tabla), "izq", kCabeceraLeyenda);
    const double abajo = kEscalaArriba + kEscalaAlto;
    // With no values there is only a grey box and a message: no palette, frame or ticks.
    if (e.sinValores) {
        c.pagina.rectangulos.push_back(
            {kEscalaIzquierda, kEscalaArriba, kEscalaAncho, kEscalaAlto, FondoSinValor});
        c.Texto(kEscalaIzquierda, abajo + 4, TextoSinValores(), "izq", kEntradaLeyenda);
        return;
    }
    if (e.tipo == TipoEscala::Logaritmica)
        c.Texto(kEscalaIzquierda + kEscalaAncho, 38,
                DescripcionEscala(tabla).section(QLatin1String(", "), -1), "der", kEntradaLeyenda);
    // The 110 mm width becomes 110 one-millimetre boxes. Each box takes the colour at its middle,
    // (i + 0.5) / 110, so box 0 samples 0.0045. A constant scale samples 0.5 throughout and comes
    // out a single colour.
    const int pasos = static_cast<int>(kEscalaAncho);
    for (int i = 0; i < pasos; ++i) {
        const double posicion = e.Constante() ? 0.5 : (i + 0.5) / pasos;
        c.pagina.rectangulos.push_back(
            {kEscalaIzquierda + i, kEscalaArriba, 1, kEscalaAlto, ColorEnPaleta(tabla.paleta, posicion)});
    }
    c.Linea(kEscalaIzquierda, kEscalaArriba, kEscalaIzquierda + kEscalaAncho, kEscalaArriba, 1);
    c.Linea(kEscalaIzquierda, abajo, kEscalaIzquierda + kEscalaAncho, abajo, 1);
    c.Linea(kEscalaIzquierda, kEscalaArriba, kEscalaIzquierda, abajo, 1);
    c.Linea(kEscalaIzquierda + kEscalaAncho, kEscalaArriba, kEscalaIzquierda + kEscalaAncho, abajo, 1);
    const auto x = [](double posicion) { return kEscalaIzquierda + posicion * kEscalaAncho; };
    if (e.Constante()) {
        c.Texto(x(0.5), abajo + 4, e.textoMinimo, "cen", kEntradaLeyenda);
        return;
    }
    c.Texto(kEscalaIzquierda, abajo + 4, e.textoMinimo, "izq", kEntradaLeyenda);
    c.Texto(kEscalaIzquierda + kEscalaAncho, abajo + 4, e.textoMaximo, "der", kEntradaLeyenda);
    for (const MarcaEscala& m : e.marcas) {
        c.Linea(x(m.posicion), abajo, x(m.posicion), abajo + 1.5, 1);
        // A tick's text is dropped within 9 mm of either end. For example, position 0.05 lies 5.5
        // mm from the left and keeps only its tick line.
        if (m.posicion * kEscalaAncho > kEscalaHueco && (1 - m.posicion) * kEscalaAncho > kEscalaHueco)
            c.Texto(x(m.posicion), abajo + 4, m.texto, "cen", kEntradaLeyenda);
    }
}

enum class Leyenda { Ninguna, Completa, Letras, Fondos };

// Maps the filter position to the legend kind; -1 and any position not listed get none.
Leyenda LeyendaDe(int filtro) {
    switch (filtro) {
    case 0:
    case 2:
    case 7:
        return Leyenda::Completa;
    case 3:
    case 4:
    case 5:
    case 6:
        return Leyenda::Letras;
    case 8:
    case 9:
    case 10:
    case 11:
        return Leyenda::Fondos;
    default:
        return Leyenda::Ninguna;
    }
}

} // namespace

// Example: A4 landscape (297 × 210) with a printable corner at (5, 5) gives x = 148.5 − 5 − 130 =
// 13.5 and y = 105 − 5 − 88.5 = 11.5.
QPointF DesplazamientoPaginaTabla(QSizeF papel, QPointF esquina) {
    return {std::max(0.0, papel.width() / 2 - esquina.x() - CentroPaginaTabla.x()),
            std::max(0.0, papel.height() / 2 - esquina.y() - CentroPaginaTabla.y())};
}

PaginaTabla ComponerPaginaTabla(int filtro, const CeldasTabla& celdas) {
    Composicion c;
    PaginaTabla& p = c.pagina;

    const std::optional<TablaColoreada> coloreado = ColoreadoEnVista();
    // Cells go in by atomic number, so element n sits at index n − 1.
    p.celdas.reserve(NumeroElementos);
    for (int CeldaActual = 1; CeldaActual <= NumeroElementos; ++CeldaActual) {
        CeldaPagina celda = Ubicar(CeldaActual);
        const Celda& enPantalla = celdas.celda[CeldaActual];
        celda.fondo = FondoImpreso(TablaElementos[CeldaActual].Caracter);
        celda.visible = enPantalla.visible;
        celda.texto = TablaElementos[CeldaActual].Simbolo;
        // The screen's gas colour is swapped for a darker green; every other letter colour is kept
        // as shown.
        celda.letra = enPantalla.letra == ColorGas ? kGasImpreso : enPantalla.letra;
        // A coloured view overrides the fill, the letter colour and the hatch flag. Visibility
        // still comes from the main window.
        if (coloreado) {
            const CeldaColoreada& propia = coloreado->celda[CeldaActual];
            celda.fondo = propia.fondo;
            celda.letra = propia.letra;
            celda.sinValor = propia.sinValor;
        }
        p.celdas.push_back(celda);
    }

    // Two lines run from the gap before group 3 down to the lanthanide and actinide rows.
    c.Linea(34, 106.5, 44, 147.5, 1);
    c.Linea(34, 119.5, 44, 160.5, 1);

    for (int periodo = 1; periodo <= 7; ++periodo) {
        // 41.5 is the middle of a row, 35 + 6.5. The numbers are written at both sides, at x 4 and
        // x 256.
        const double y = 41.5 + 13 * (periodo - 1);
        c.Texto(4, y, QString::number(periodo), "cen", kNumeroPeriodo);
        c.Texto(256, y, QString::number(periodo), "cen", kNumeroPeriodo);
    }
    // The lower rows are labelled at their middles, 141 + 6.5 and 154 + 6.5, just outside their
    // first and last cells.
    c.Texto(37, 147.5, QStringLiteral("6"), "cen", kNumeroPeriodo);
    c.Texto(230, 147.5, QStringLiteral("6"), "cen", kNumeroPeriodo);
    c.Texto(37, 160.5, QStringLiteral("7"), "cen", kNumeroPeriodo);
    c.Texto(230, 160.5, QStringLiteral("7"), "cen", kNumeroPeriodo);

    // Each group's number 5 mm above its column's first cell, and its name 5 mm above that; the three
    // columns of VIIIB share one name under a bracket.
    static const char* const kNombres[19] = {"",     "IA", "IIA",   "IIIB", "IVB",  "VB",  "VIB",
                                             "VIIB", "",   "VIIIB", "",     "IB",   "IIB", "IIIA",
                                             "IVA",  "VA", "VIA",   "VIIA", "VIIIA"};
    for (int grupo = 1; grupo <= 18; ++grupo) {
        // Column middle: the left edge plus half a cell, for example 44 + 6.5 = 50.5 for group 3.
        const double x = IzquierdaColumna(grupo) + 6.5;
        // Groups 1 and 18 begin in period 1 (row top 35), groups 3 to 12 in period 4 (top 74), and
        // the rest in period 2 (top 48). Each number sits 5 mm above that top.
        const double y = (grupo == 1 || grupo == 18) ? 30 : (grupo >= 3 && grupo <= 12) ? 69 : 43;
        c.Texto(x, y, QString::number(grupo), "cen", kGrupo);
        // Groups 8 and 10 have empty names and print only their numbers; the shared name is
        // written over group 9 at x 128.5.
        if (*kNombres[grupo]) c.Texto(x, y - 5, QString::fromLatin1(kNombres[grupo]), "cen", kGrupo);
    }
    // A bracket at the name's height, y 64, spanning groups 8 to 10, with a gap from 122 to 134.5
    // left for the name.
    c.Linea(115.5, 66, 115.5, 64, 2);
    c.Linea(115.5, 64, 122, 64, 2);
    c.Linea(134.5, 64, 142.5, 64, 2);
    c.Linea(142.5, 64, 142.5, 66, 2);

    c.Texto(33, 147.5, Texto(102), "der", kFila);
    c.Texto(33, 160.5, Texto(103), "der", kFila);
    const int anio = Estado().AnioTabla();
    // The year is appended only when it is positive.
    c.Texto(122, 15, anio > 0 ? QStringLiteral("%1 (%2)").arg(Texto(115)).arg(anio) : Texto(115), "cen",
            kTitulo);

    // A coloured view always suppresses the legend, whatever the filter, because its scale takes
    // that space.
    switch (coloreado ? Leyenda::Ninguna : LeyendaDe(filtro)) {
    case Leyenda::Ninguna:
        break;
    case Leyenda::Completa:
        c.Texto(49, 40, Texto(126), "izq", kCabeceraLeyenda);
        c.Texto(110, 40, Texto(127), "izq", kCabeceraLeyenda);
        c.Clave(kLetras, 54, 74);
        c.Clave(kFondos, 115, 135);
        break;
    case Leyenda::Letras:
        c.Texto(80, 40, Texto(126), "izq", kCabeceraLeyenda);
        c.Clave(kLetras, 97, 117);
        break;
    case Leyenda::Fondos:
        // Below the filter's title: higher up, the title's descenders ran into it.
        c.Texto(122, 34,
                QStringLiteral("(") + ComaADecimal(TemperaturaActual) + UnidadMostrada() +
                    QStringLiteral(")"),
                "cen", kCabeceraLeyenda);
        c.Texto(92, 40, Texto(127), "izq", kCabeceraLeyenda);
        c.Clave(kFondos, 97, 117);
        break;
    }
    if (coloreado) ComponerEscala(c, *coloreado);
    // The filter's title needs a position of at least 3 inside EntradasFiltro and a non-zero text
    // number; -1 fails the first test.
    if (filtro >= 3 && filtro < int(EntradasFiltro.size()) && EntradasFiltro[filtro].numeroTexto != 0)
        c.Texto(122, 25, Texto(EntradasFiltro[filtro].numeroTexto), "cen", kTituloFiltro);
    return p;
}

} // namespace corvane
