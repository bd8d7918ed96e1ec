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

// The number a text begins with, as a typed value: leading blanks, a sign, digits, the user's decimal
// separator and an exponent ("12abc" → 12, "1e5" → 100000); 0 when it begins with no number.
double NumeroInicial(const QString& texto);

// The change rule's model part. When the number `texto` begins with lies above TemperaturaMaxima or below
// TemperaturaMinima, the limit is returned: the window puts it into its text box, which runs the rule again.
// Otherwise TemperaturaActual becomes `texto` and nothing is returned; the window then draws the
// thermometer (DibujarTermometro) and refreshes the states of the table.
std::optional<QString> AplicarTextoTemperatura(const QString& texto);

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
// text without running its change rule, then sets TemperaturaActual to it and refreshes the states.
struct Arrastre {
    Columna columna;
    QString texto;
};
Arrastre ArrastrarTermometro(double y, double altoBorde);

// What closing the window puts into its text box: 29 ºC in the current unit ("84" in ºF, "302" in K).
QString TemperaturaAlCerrar();

} // namespace corvane
