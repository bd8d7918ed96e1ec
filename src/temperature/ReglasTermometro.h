#pragma once

#include <QString>

#include <optional>

namespace corvane {

// The temperature window's rules, in layout units. The bore's top edge is fixed; the mercury column shares
// its bottom edge. A typed temperature and a dragged height use two different scales:
//   typed T        → column height (T − minimum) / interval × H
//   dragged height → minimum + (height − 15) / (H − 15) × interval
// so a typed 29 ºC draws a column about 151 high, and a drag leaving 151 reads 0 ºC.

inline constexpr int kArribaBorde = 480;

struct Columna {
    double arriba = kArribaBorde;
    double alto = 0;
    bool visible = false;
};

// What the temperature box may hold. A number is taken; "", "+" and "-" are kept while the user types but
// taken as nothing (the box goes back to the temperature when it loses the focus); anything else is refused
// before it reaches the box ("--10", "5-3", "abc").
enum class ValidezTemperatura { Numero, AMedias, Rechazada };
ValidezTemperatura ValidarTextoTemperatura(const QString& texto);

// The change rule's model part, for a text of the box:
//   - a number beyond TemperaturaMaxima or TemperaturaMinima: Reemplazar by that limit;
//   - a number written otherwise than as a whole number ("1e2", "12,5", " 7"): Reemplazar by the whole
//     number it rounds to, halves to even (the temperature is always a whole number of degrees);
//   - a whole number within the scale: Tomada, and the text becomes the temperature
//   (Estado().FijarTemperatura);
//   - anything else: Ignorada, and TemperaturaActual keeps what it held.
// The window puts a replacement into its box, which runs the rule again; after Tomada it draws the
// thermometer (the table follows the temperature's signal); after Ignorada nothing changes.
struct CambioTemperatura {
    enum Tipo { Tomada, Reemplazar, Ignorada } tipo = Ignorada;
    QString reemplazo;
};
CambioTemperatura AplicarTextoTemperatura(const QString& texto);

// The column for a temperature text on a bore of height `altoBorde`. A text that does not read as a number
// keeps `altoAnterior`. The column is shown only when it is more than 15 high.
Columna DibujarTermometro(const QString& texto, double altoBorde, double altoAnterior);

// The text LeerTermometro writes for a column height (rounded by the caller) and whether the column shows:
// the lowest 15 units of the bore read as the minimum and hide the column.
struct LecturaTermometro {
    QString texto;
    bool visible = false;
};
LecturaTermometro LeerTermometro(int altura, double altoBorde);

// The drag rule for a press or a move with the left button, `y` below the bore's top edge (limited to the
// bore): the column that reaches the pointer and the text LeerTermometro gives for it. The window writes the
// text without running its change rule, then makes it the temperature.
struct Arrastre {
    Columna columna;
    QString texto;
};
Arrastre ArrastrarTermometro(double y, double altoBorde);

// What closing the window puts into its text box: 29 ºC in the current unit ("84" in ºF, "302" in K).
QString TemperaturaAlCerrar();

} // namespace corvane
