#pragma once

#include "core/TablaElementos.h"
#include "table/ColorRGB.h"

#include <QString>

#include <array>
#include <optional>

namespace corvane {

// Geometry of the graph drawing in layout units, y growing downwards: points run from x 1370 (smallest X)
// to 1370 + AnchoGrafica (largest) and from y 4250 (smallest Y) up to 350 (largest); the Y axis stands at
// x 1300, the X axis at y 4250.
inline constexpr int kIzquierdaPuntos = 1370;
inline constexpr int kEjeY = 1300;
inline constexpr int kAbajoGrafica = 4250;
inline constexpr int kArribaGrafica = 350;

// One entry of the two axis lists, in list order; position = index.
struct EntradaEje {
    const char* textoInicial; // UTF-8, shown until a language is applied
    qint16 numeroTexto;       // item data
    bool conUnidad;           // the axis has a unit suffix
};
extern const std::array<EntradaEje, 11> EntradasEjes;

// The Y property takes whole values (atomic number, group, year): whole-number scale labels.
bool EjeConEnteros(int posicion);

// The value of element n for an axis position as stored ("--" when missing or for no position); position 0
// gives the atomic number in digits.
QString ValorEje(int n, int posicion);
QString UnidadEje(int posicion);

struct PuntoGrafica {
    QString X;
    QString Y;
    QString PosX; // whole layout units in digits, or "--"
    QString PosY;
    QString Nombre;
    qint16 Numero = 0;
};

// The points of the last drawing, 1..NumeroElementos in ascending X order (missing X last); a point's element
// is its Numero, never its position. Read by the pointer readouts until the next drawing.
extern std::array<PuntoGrafica, MaximoElementos + 1> PuntosGrafica;
extern float MinimoX, MaximoX, MinimoY, MaximoY; // single precision, over the values present
extern QString UnidadX, UnidadY;
extern qint16 AnchoGrafica, AltoGrafica;

// Fills PuntosGrafica (element i at position i), the units and the extremes for two axis positions, then
// OrdenarPuntos.
void ReunirDatosGrafica(int posicionX, int posicionY);

// The selection sort of the ranked lists on X ("1000000" for a missing X); whole points move together.
void OrdenarPuntos();

// What the axes show, for the drawing box's inner size W × H (8580 × 4665 in the graph window).
struct EjesGrafica {
    std::array<QString, 6> etiquetasY; // from the bottom (i = 0) to the top (i = 5), each with UnidadY
    std::array<int, 6> alturasY{};     // 350 + (5 − i) × 780: 4250 … 350; labels right-aligned at x 1200
    QString etiquetaMinimoX;           // centred at x 1300
    QString etiquetaMaximoX;           // right-aligned at x W − 200
    double alturaEtiquetasX = 0;       // H − (H − 350 − 3900) / 3
    std::optional<int> ceroY;          // height of the magenta line when MinimoY < 0 (from x 1170 to W)
    std::optional<int> ceroX; // x of the magenta line when MinimoX < 0 (from y 0 to H − (H − 4250) / 2)
};

// Sets AnchoGrafica = round(W − 1370 − 300) and AltoGrafica = 3900, then the axis texts and zero lines.
EjesGrafica CalcularEjes(bool enteros, double anchoInterior, double altoInterior);

// PosX and PosY of all points from the extremes and the plotting area. An axis whose values are all equal
// puts its points in the middle of the area.
void CalcularPosiciones();

// The model part of a complete drawing: gather, axes, positions.
EjesGrafica PrepararGrafica(int posicionX, int posicionY, double anchoInterior, double altoInterior);

// A point is drawn, and found by a readout, only with both positions.
bool TienePosicion(const PuntoGrafica& punto);

// The coloured ball of a point, by the background of its element's cell on the main window.
enum class ColorBola { Verde, Amarilla, Roja, Azul };
std::optional<ColorBola> BolaDeFondo(ColorRGB fondo);

// A pointer readout: the text of the readout line and the element it names (ElementoSenalado; 0 and " : : "
// when nothing is hit). The search runs from the last point down to 1, so where hit areas overlap the point
// with the larger X wins. Comparisons are in single precision.
struct Lectura {
    QString texto;
    qint16 elemento = 0;
};
// Ball diagram: within b across and c up or down of the point (half the ball picture: 90).
Lectura InfoPuntos(float x, float y, float b = 90, float c = 90);
// Line chart: within d across (2 pixels: 30); y does not matter.
Lectura InfoHistograma(float x, float d = 30);
// Bars: within d across and between the point and the X axis.
Lectura InfoBarras(float x, float y, float d = 30);

} // namespace corvane
