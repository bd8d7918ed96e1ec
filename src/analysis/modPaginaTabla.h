#pragma once

#include "table/ColorRGB.h"
#include "table/modColores.h"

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
    QString texto;  // the cell's caption, its symbol
    ColorRGB letra; // the cell's state colour, gas green instead of white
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

// What the page holds, drawn in this order: cells, then lines, then texts as listed.
struct PaginaTabla {
    std::vector<CeldaPagina> celdas; // by atomic number, 1 to 116
    std::vector<LineaPagina> lineas;
    std::vector<TextoPagina> textos;
};

// The page for the main window's filter position `filtro` (-1 when nothing is selected) and its cells as they
// show: headings, cells and title always; the legend and the filter's title as the filter asks (all shown:
// both colour keys; a character: the letter colours; a state: the temperature and the background colours; no
// selection, "Vacía" or an unknown position: neither). Texts in the current language; the temperature
// heading reads TemperaturaActual and the unit as shown, «(29 ºC)», «(302 K)».
PaginaTabla ComponerPaginaTabla(int filtro, const CeldasTabla& celdas);

} // namespace corvane
