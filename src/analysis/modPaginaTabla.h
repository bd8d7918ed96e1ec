#pragma once

#include "table/ColorRGB.h"
#include "table/modColores.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace corvane {

// The printed periodic table as data: a landscape page in millimetres, x to the right and y downwards, drawn
// by the printing module on a printer, a PDF file or a test's page alike.

// A font of the page by its design name; the program's font substitution maps it to a Liberation font.
struct FuentePagina {
    const char* nombre; // "Times New Roman" or "Arial"
    double puntos;
    bool negrita;
    bool cursiva;
};

inline constexpr FuentePagina FuenteCeldaImpresa{"Times New Roman", 14, true, true};
inline constexpr double LadoCeldaImpresa = 13;

// One element's box, LadoCeldaImpresa square from (x, y). A cell the main window hides is printed as an empty
// white box; `fondo` and `texto` then go unused.
struct CeldaPagina {
    int numero;
    double x;
    double y;
    ColorRGB fondo; // by the element's character
    bool visible;
    QString texto;         // the cell's caption, its symbol
    ColorRGB letra;        // the cell's state colour, gas green instead of white
    bool sinValor = false; // coloured by a property it lacks: light grey with a hatch
};

// A filled box without outline: the steps of a colour scale.
struct RectanguloPagina {
    double x;
    double y;
    double ancho;
    double alto;
    ColorRGB color;
};

// A text written with EscribirAlineado: its middle at height y, and starting ("izq"), ending ("der") or
// centred ("cen") at x.
struct TextoPagina {
    double x;
    double y;
    QString texto;
    const char* alineacion;
    FuentePagina fuente;
    ColorRGB color;
};

// A black line, `grosor` printer pixels wide.
struct LineaPagina {
    double x1;
    double y1;
    double x2;
    double y2;
    int grosor;
};

// What the page holds, drawn in this order: cells, then boxes, then lines, then texts as listed.
struct PaginaTabla {
    std::vector<CeldaPagina> celdas; // by atomic number, 1 to NumeroElementos
    std::vector<RectanguloPagina> rectangulos;
    std::vector<LineaPagina> lineas;
    std::vector<TextoPagina> textos;
};

// The middle of what the page draws: of the cells with the period numbers either side (x 0 to 260), and
// from the top of the title to the foot of the lowest row (y 10 to 167).
inline constexpr QPointF CentroPaginaTabla{130, 88.5};

// How far to move the page, in millimetres, to put its middle in the middle of the paper (`papel`, in
// millimetres), for a painter that starts at the printable area's corner (`esquina`, from the paper's
// corner). Never negative: on paper too small for that, the page starts at the corner as before.
QPointF DesplazamientoPaginaTabla(QSizeF papel, QPointF esquina);

// The page for the main window's filter position `filtro` (-1 when nothing is selected) and its cells as they
// show: headings, cells and title always; the legend and the filter's title as the filter asks (all shown:
// both colour keys; a character: the letter colours; a state: the temperature and the background colours; no
// selection, "Vacía" or an unknown position: neither). Texts in the current language; the temperature
// heading reads TemperaturaActual and the unit as shown, «(29 ºC)», «(302 K)». While a property colours the
// table (modVistaTabla), the cells take its colours and its scale stands in the legend's place; in the year
// view the title ends with the year.
PaginaTabla ComponerPaginaTabla(int filtro, const CeldasTabla& celdas);

} // namespace corvane
