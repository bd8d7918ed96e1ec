/*
 * Builds the text of a balanced equation, rich or plain, and reads an amount typed for one
 * species. To read the amount, it appends that species' formula and hands the line to the amount
 * reader. Unir arranges both outputs and takes the way a species is written as a function, so the
 * rich form differs only in Enriquecida, which turns styled runs into HTML.
 */
#include "calculator/modPresentacionEcuacion.h"

#include "calculator/modTextosEcuacion.h"
#include "languages/TextoPropio.h"

#include <QStringList>

#include <functional>

namespace corvane {

namespace {

const QString kFlecha = QStringLiteral(" \u2192 ");

// Each side's species in order, with its coefficient before it; a negative coefficient puts its species on
// the other side, and 0 leaves it out.
QString Unir(const Ecuacion& ecuacion, const std::vector<Racional>& coeficientes,
             const std::function<QString(const Especie&)>& formula) {
    QStringList lados[2];
    // Only as many species as both vectors cover are shown.
    for (size_t j = 0; j < ecuacion.especies.size() && j < coeficientes.size(); ++j) {
        const Racional& c = coeficientes[j];
        if (c == 0) continue;
        const Especie& e = ecuacion.especies[j];
        const QString valor = TextoRacional(abs(c));
        const QString texto = formula(e);
        // A species goes right when producto agrees with a positive coefficient. A reactant with
        // -2 goes right as "2 X"; a product with -1 goes left as "X".
        lados[e.producto == (c > 0) ? 1 : 0]
            << (valor == QLatin1String("1") ? texto : valor + QLatin1Char(' ') + texto);
    }
    return lados[0].join(QStringLiteral(" + ")) + kFlecha + lados[1].join(QStringLiteral(" + "));
}

QString Enriquecida(const Especie& e) {
    QString html;
    for (const Tramo& t : e.tramos) {
        // Escaped first, so a "<" or "&" in a run shows as text inside the sub and sup tags.
        const QString texto = t.texto.toHtmlEscaped();
        switch (t.estilo) {
        case EstiloTramo::Subindice:
            html += QStringLiteral("<sub>") + texto + QStringLiteral("</sub>");
            break;
        case EstiloTramo::Superindice:
            html += QStringLiteral("<sup>") + texto + QStringLiteral("</sup>");
            break;
        case EstiloTramo::Normal:
            html += texto;
            break;
        }
    }
    return html;
}

} // namespace

QString EcuacionEnriquecida(const Ecuacion& ecuacion, const std::vector<Racional>& coeficientes) {
    return Unir(ecuacion, coeficientes, Enriquecida);
}

QString EcuacionPlana(const Ecuacion& ecuacion, const std::vector<Racional>& coeficientes) {
    return Unir(ecuacion, coeficientes, [](const Especie& e) { return e.formula; });
}

CantidadEscrita LeerCantidadDe(const QString& texto, const Ecuacion& ecuacion, int especie) {
    CantidadEscrita r;
    if (especie < 0 || especie >= static_cast<int>(ecuacion.especies.size())) return r;
    // The engine reads an amount with the formula it is for: the species' own is put after what was typed.
    const QString escrito = texto.trimmed();
    const LecturaCantidad lectura =
        LeerCantidad(escrito + QLatin1Char(' ') + ecuacion.especies[especie].formula, ecuacion);
    if (lectura.Bien()) {
        r.cantidad = lectura.cantidad;
        r.cantidad.especie = especie; // the same formula may stand twice
    } else if (lectura.error.tipo == FalloCantidad::Unidad && lectura.error.posicion >= escrito.size()) {
        r.error = TextoPropio("Falta la unidad tras el número: g, mg, kg, mol o mmol",
                              "The unit is missing after the number: g, mg, kg, mol or mmol");
    } else {
        r.error = MensajeCantidad(lectura.error);
    }
    return r;
}

} // namespace corvane
