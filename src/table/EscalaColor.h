#pragma once

#include <QList>
#include <QString>

#include <span>

namespace corvane {

// Linear, or logarithmic when every value is positive and the largest is more than 100 times the smallest.
enum class TipoEscala { Lineal, Logaritmica };

// A tick of the scale bar: its value, its place along the bar (0..1) and its text.
struct MarcaEscala {
    double valor = 0;
    double posicion = 0;
    QString texto;
};

// The colour scale of the values the shown cells hold. Texts are written with the user's decimal separator
// and no grouping.
struct EscalaColor {
    bool sinValores = true; // no shown cell has the value: one grey table, TextoSinValores on the bar
    TipoEscala tipo = TipoEscala::Lineal;
    double minimo = 0;
    double maximo = 0;
    QString textoMinimo; // the shortest text that reads back as the value
    QString textoMaximo;
    QList<MarcaEscala>
        marcas; // 3 to 6 round values inside minimo..maximo, ascending; one for a constant scale

    // Every value equal: one colour, the palette's middle.
    bool Constante() const { return !sinValores && minimo == maximo; }

    // The place of `valor` on 0..1; values beyond the ends take the ends, and a constant scale puts every
    // value at 0.5.
    double Posicion(double valor) const;
};

// The scale of `valores` (the present values of the cells shown; non-finite ones are skipped). With
// `enteros` the ticks are whole numbers only, and may then be fewer than three.
// Linear ticks step by 1, 2, 2.5 or 5 times a power of ten; logarithmic ones stand at powers of ten (every
// second or third one over many decades), with 5 and then 2 times them where the powers alone are fewer than
// three.
EscalaColor CalcularEscala(std::span<const double> valores, bool enteros = false);

// What the scale bar says when no shown cell has the value.
QString TextoSinValores();

} // namespace corvane
