/*
 * Reads a quantity such as "2,5 g H2O" and works out what a balanced equation's coefficients imply
 * from it. LeerCantidad splits the text into a positive number, a unit from the gram and mole
 * table, and a formula that must be one of the equation's species; it reports the kind and
 * position of the first failure. CalcularCantidades turns the given amounts into moles and picks
 * one extent from them. It then scales each coefficient into moles and grams, and gives the excess
 * for given reactants.
 */
#include "calculator/modCantidades.h"

#include "calculator/modCaracteres.h"
#include "calculator/modComposicionMasica.h"

#include <QLocale>

#include <cmath>

namespace corvane {

namespace {

// `masa` tells whether `factor` leads to grams, which still need a molar mass, or straight to
// moles.
struct Unidad {
    const char* nombre;
    UnidadCantidad unidad;
    double factor; // to grams or moles
    bool masa;
};
const Unidad kUnidades[] = {
    {"g", UnidadCantidad::Gramo, 1, true},          {"mg", UnidadCantidad::Miligramo, 1e-3, true},
    {"kg", UnidadCantidad::Kilogramo, 1e3, true},   {"mol", UnidadCantidad::Mol, 1, false},
    {"mmol", UnidadCantidad::Milimol, 1e-3, false},
};

const Unidad& DatosUnidad(UnidadCantidad u) {
    for (const Unidad& d : kUnidades)
        if (d.unidad == u) return d;
    // A unit missing from the table is treated as grams.
    return kUnidades[0];
}

// For example, 500 mg of a species of molar mass 18 gives 500·1e-3/18 ≈ 0.0278 mol, while 250 mmol
// gives 0.25 mol whatever the mass.
double EnMoles(const Cantidad& c, double masaMolar) {
    const Unidad& u = DatosUnidad(c.unidad);
    return u.masa ? c.valor * u.factor / masaMolar : c.valor * u.factor;
}

// Digits with one "." or "," and an exponent: the length of the number at `p`.
qsizetype LargoNumero(const QString& t, qsizetype p) {
    qsizetype q = p;
    while (q < t.size() && EsDigito(t[q]))
        ++q;
    // A separator counts only when a digit follows, so "5." reads as "5". ".5" is accepted,
    // because no digits are needed before the separator.
    if (q < t.size() && EsSeparador(t[q]) && q + 1 < t.size() && EsDigito(t[q + 1])) {
        ++q;
        while (q < t.size() && EsDigito(t[q]))
            ++q;
    }
    // The exponent needs digits before it and a digit after its optional sign, or else the "e" is
    // left for the unit. So "2e-3 g" has length 4 and "2e g" has length 1.
    if (q > p && q < t.size() && (t[q] == QLatin1Char('e') || t[q] == QLatin1Char('E'))) {
        qsizetype e = q + 1;
        if (e < t.size() && (t[e] == QLatin1Char('+') || t[e] == QLatin1Char('-'))) ++e;
        if (e < t.size() && EsDigito(t[e])) {
            q = e;
            while (q < t.size() && EsDigito(t[q]))
                ++q;
        }
    }
    return q - p;
}

} // namespace

LecturaCantidad LeerCantidad(const QString& texto, const Ecuacion& ecuacion) {
    LecturaCantidad r;
    qsizetype p = 0;
    const auto blancos = [&] {
        while (p < texto.size() && EsBlanco(texto[p]))
            ++p;
    };
    blancos();
    const qsizetype largo = LargoNumero(texto, p);
    QString numero = texto.mid(p, largo);
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    r.cantidad.valor = QLocale::c().toDouble(numero, &ok);
    // The negated comparison also rejects NaN. Zero, negative and infinite values all fail as a
    // number error at the number's start.
    if (!ok || !(r.cantidad.valor > 0) || !std::isfinite(r.cantidad.valor)) {
        r.error = {FalloCantidad::Numero, p, numero, {}};
        return r;
    }
    p += largo;
    blancos();
    const qsizetype u = p;
    while (p < texto.size() && EsLetra(texto[p]))
        ++p;
    const QString unidad = texto.mid(u, p - u);
    const Unidad* datos = nullptr;
    for (const Unidad& d : kUnidades)
        if (unidad == QLatin1String(d.nombre)) datos = &d;
    // Units are compared case-sensitively and must be followed by a blank. Otherwise the letter
    // run swallows the formula: "5 gH2O" reads the unit "gH" and fails, and so does a unit with
    // nothing after it.
    if (!datos || p >= texto.size() || !EsBlanco(texto[p])) {
        r.error = {FalloCantidad::Unidad, u, unidad, {}};
        return r;
    }
    r.cantidad.unidad = datos->unidad;
    blancos();
    const Lectura<Especie> formula = LeerEspecie(texto.mid(p));
    if (!formula.Bien()) {
        // The formula was read from a substring, so its error position is shifted by p to point
        // into the whole text.
        r.error = {FalloCantidad::Formula, p + qMax<qsizetype>(formula.error.posicion, 0), {}, formula.error};
        if (r.error.lectura.posicion >= 0) r.error.lectura.posicion += p;
        return r;
    }
    for (size_t j = 0; j < ecuacion.especies.size(); ++j) {
        const Especie& e = ecuacion.especies[j];
        // The first species with the same key or the same formula is the one meant.
        if (e.clave == formula.valor.clave || e.formula == formula.valor.formula) {
            r.cantidad.especie = static_cast<int>(j);
            return r;
        }
    }
    r.error = {FalloCantidad::Ausente, p, formula.valor.formula, {}};
    return r;
}

Cantidades CalcularCantidades(const Ecuacion& ecuacion, const std::vector<Racional>& coeficientes,
                              const std::vector<Cantidad>& dadas) {
    Cantidades r;
    const size_t n = ecuacion.especies.size();
    const auto fallar = [&](FalloCantidad tipo, const QString& texto = {}) {
        r.error = {tipo, -1, texto, {}};
        r.filas.clear();
        return r;
    };
    if (coeficientes.size() != n) return fallar(FalloCantidad::SinEquilibrar);
    for (const Racional& c : coeficientes)
        if (c <= 0) return fallar(FalloCantidad::SinEquilibrar);
    if (dadas.empty()) return fallar(FalloCantidad::Ninguna);
    r.filas.resize(n);
    for (size_t j = 0; j < n; ++j)
        r.filas[j].masaMolar = MasaMolar(ecuacion.especies[j]);
    bool reactivos = false, productos = false;
    for (const Cantidad& c : dadas) {
        FilaCantidad& fila = r.filas[c.especie];
        // A species given twice fails rather than adding the amounts.
        if (fila.molesDados) return fallar(FalloCantidad::Repetida, ecuacion.especies[c.especie].formula);
        fila.molesDados = EnMoles(c, fila.masaMolar);
        (ecuacion.especies[c.especie].producto ? productos : reactivos) = true;
    }
    if (reactivos && productos) return fallar(FalloCantidad::Mezcla);
    int limitante = -1, dadosReactivos = 0;
    for (size_t j = 0; j < n; ++j) {
        if (!r.filas[j].molesDados) continue;
        // The extent is the given moles over the coefficient: the smallest among reactants, the
        // largest among products. For 2 H2 + O2 with 4 mol H2 (extent 2) and 3 mol O2 (extent 3),
        // the extent is 2.
        const double avance = *r.filas[j].molesDados / coeficientes[j].convert_to<double>();
        const bool mejor = reactivos ? avance < r.avance : avance > r.avance;
        if (limitante < 0 || mejor) {
            limitante = static_cast<int>(j);
            r.avance = avance;
        }
        dadosReactivos += reactivos ? 1 : 0;
    }
    for (size_t j = 0; j < n; ++j) {
        FilaCantidad& fila = r.filas[j];
        // Every species, given or not, gets coefficient × extent. In the example, O2 needs 2 mol,
        // leaving 1 mol of O2 as excess.
        fila.moles = coeficientes[j].convert_to<double>() * r.avance;
        fila.gramos = fila.moles * fila.masaMolar;
        if (fila.molesDados && reactivos) {
            fila.excesoMoles = qMax(0.0, *fila.molesDados - fila.moles);
            fila.excesoGramos = fila.excesoMoles * fila.masaMolar;
        }
    }
    // Exactly nothing is left of the reactant that sets the extent, whatever the rounding.
    r.filas[limitante].excesoMoles = r.filas[limitante].excesoGramos = 0;
    // The limiting flag is set only when more than one reactant was given.
    r.filas[limitante].limitante = dadosReactivos > 1;
    return r;
}

} // namespace corvane
