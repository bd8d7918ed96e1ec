/*
 * Balances a chemical equation by solving the atom and charge conservation system in exact
 * rationals. Construir turns the species into a matrix, and Resolver moves the written
 * coefficients to the right-hand side and reduces it. Equilibrar then picks a case from whether
 * the system is consistent and how many unknowns stay free: one reaction is made whole and
 * oriented, several go to Varias, and none go to Culpable's search for the element to blame. Every
 * search after Resolver shares one Plazo, whose expiry throws PlazoVencido and turns the whole
 * result into Compleja.
 */
#include "calculator/modEquilibrio.h"

#include "calculator/modAlgebraExacta.h"
#include "calculator/modBusquedaPositiva.h"
#include "core/TablaElementos.h"

#include <algorithm>
#include <array>

namespace corvane {

namespace {

// One row per element and one for the charge, one column per species; products count against.
struct Sistema {
    std::vector<qint16> filas; // the element of each row, 0 for the charge
    Matriz m;
};

// Rows follow each element's first appearance, with the charge row last. For H2 + O2 -> H2O this
// gives H: [2, 0, -2] and O: [0, 2, -1].
Sistema Construir(const Ecuacion& ecuacion) {
    Sistema s;
    std::array<int, MaximoElementos + 1> fila;
    fila.fill(-1);
    bool carga = false;
    for (const Especie& e : ecuacion.especies) {
        for (const Atomos& a : e.atomos) {
            // A count of 0 opens no row, so the fill below checks that the element has one before
            // adding to it.
            if (a.cuenta == 0 || fila[a.numero] >= 0) continue;
            fila[a.numero] = static_cast<int>(s.filas.size());
            s.filas.push_back(a.numero);
        }
        carga = carga || e.carga != 0;
    }
    if (carga) s.filas.push_back(0);
    const size_t n = ecuacion.especies.size();
    s.m.assign(s.filas.size(), std::vector<Racional>(n));
    for (size_t j = 0; j < n; ++j) {
        const Especie& e = ecuacion.especies[j];
        const int signo = e.producto ? -1 : 1;
        for (const Atomos& a : e.atomos)
            if (fila[a.numero] >= 0) s.m[fila[a.numero]][j] += signo * a.cuenta;
        if (carga) s.m.back()[j] = signo * e.carga;
    }
    return s;
}

// The unknown coefficients' system, m restricted to their columns with the given ones' part on the right,
// in reduced form.
struct Resolucion {
    // Indices of the species without a written coefficient, in order; column k of r is species
    // incognitas[k].
    std::vector<int> incognitas;
    // Augmented matrix: u columns for the unknowns, then the right-hand side, which holds minus
    // the written coefficients' contribution.
    Matriz r;
    // The pivot column of each nonzero row; row i holds pivot pivotes[i].
    std::vector<int> pivotes;
    bool compatible = true;
};

Resolucion Resolver(const Matriz& m, const Ecuacion& ecuacion, const Plazo& plazo) {
    Resolucion res;
    const size_t n = ecuacion.especies.size();
    for (size_t j = 0; j < n; ++j)
        if (!ecuacion.especies[j].coeficienteDado) res.incognitas.push_back(static_cast<int>(j));
    const size_t u = res.incognitas.size();
    res.r.assign(m.size(), std::vector<Racional>(u + 1));
    for (size_t i = 0; i < m.size(); ++i) {
        for (size_t k = 0; k < u; ++k)
            res.r[i][k] = m[i][res.incognitas[k]];
        for (size_t j = 0; j < n; ++j)
            if (const auto& dado = ecuacion.especies[j].coeficienteDado) res.r[i][u] -= m[i][j] * *dado;
    }
    res.pivotes = Escalonar(res.r, plazo);
    // A pivot in the right-hand column means a row reading 0 = c with c nonzero. It is dropped so
    // that pivotes counts only unknowns.
    if (!res.pivotes.empty() && res.pivotes.back() == static_cast<int>(u)) {
        res.compatible = false;
        res.pivotes.pop_back();
    }
    return res;
}

// The element to blame: the first whose row, left out, lets every coefficient be positive. Elements found
// on one side only are tried first, then the charge (ions written without their electrons), as the likeliest.
qint16 Culpable(const Sistema& s, const Ecuacion& ecuacion, const Plazo& plazo) {
    std::vector<size_t> unLado, resto;
    for (size_t i = 0; i < s.filas.size(); ++i) {
        bool izquierda = false, derecha = false;
        for (size_t j = 0; j < ecuacion.especies.size(); ++j)
            if (s.m[i][j] != 0) (ecuacion.especies[j].producto ? derecha : izquierda) = true;
        (s.filas[i] != 0 && izquierda != derecha ? unLado : resto).push_back(i);
    }
    // Among the remaining rows the charge row goes first, and the elements keep their row order.
    std::stable_partition(resto.begin(), resto.end(), [&](size_t i) { return s.filas[i] == 0; });
    std::vector<size_t> orden = unLado;
    orden.insert(orden.end(), resto.begin(), resto.end());
    for (size_t i : orden) {
        Matriz sin = s.m;
        sin.erase(sin.begin() + static_cast<std::ptrdiff_t>(i));
        // If removing this row leaves a positive solution, this row alone blocks the balance.
        if (TienePositiva(sin, plazo)) return s.filas[i];
    }
    // When no single row is to blame, the first one-sided element is still named if there is one;
    // otherwise -1.
    return unLado.empty() ? qint16(-1) : s.filas[unLado.front()];
}

// More species on their own side than on the other, or the first one there on a tie.
void Orientar(std::vector<Entero>& v) {
    // Example: {1, -1, -1} counts -1, so it becomes {-1, 1, 1}. {1, -1} ties, and its first
    // nonzero entry is positive, so it stays.
    int balance = 0;
    int primero = 0;
    for (const Entero& x : v) {
        balance += x > 0 ? 1 : x < 0 ? -1 : 0;
        if (primero == 0 && x != 0) primero = x > 0 ? 1 : -1;
    }
    if (balance < 0 || (balance == 0 && primero < 0))
        for (Entero& x : v)
            x = -x;
}

void Clasificar(Equilibrio& eq) {
    bool cero = false;
    for (size_t j = 0; j < eq.coeficientes.size(); ++j) {
        if (eq.coeficientes[j] > 0) continue;
        eq.senaladas.push_back(static_cast<int>(j));
        cero = cero || eq.coeficientes[j] == 0;
    }
    // A zero anywhere outranks negatives: {2, 0, -1} gives NoParticipa with senaladas {1, 2}.
    eq.resultado = eq.senaladas.empty() ? ResultadoEquilibrio::Equilibrada
                   : cero               ? ResultadoEquilibrio::NoParticipa
                                        : ResultadoEquilibrio::LadoContrario;
}

void Varias(Equilibrio& eq, const Resolucion& res, const Ecuacion& ecuacion, const Plazo& plazo) {
    eq.resultado = ResultadoEquilibrio::Varias;
    const size_t n = ecuacion.especies.size(), u = res.incognitas.size();
    // The kernel is taken of the unknowns' homogeneous part, without the right-hand column.
    Matriz homogenea = res.r;
    for (auto& fila : homogenea)
        fila.pop_back();
    std::vector<bool> siempreCero(n, true);
    for (const auto& v : BaseNucleo(homogenea, res.pivotes, static_cast<int>(u))) {
        // Written species keep 0 in every reaction, so a reaction only shifts the unknowns.
        std::vector<Racional> completa(n);
        for (size_t k = 0; k < u; ++k)
            completa[res.incognitas[k]] = v[k];
        std::vector<Entero> reaccion = Primitivo(completa);
        Orientar(reaccion);
        for (size_t j = 0; j < n; ++j)
            siempreCero[j] = siempreCero[j] && reaccion[j] == 0;
        eq.reacciones.push_back(std::move(reaccion));
    }
    // Only unknown species that no reaction moves are signalled; written ones are 0 by
    // construction.
    for (size_t j = 0; j < n; ++j)
        if (siempreCero[j] && !ecuacion.especies[j].coeficienteDado)
            eq.senaladas.push_back(static_cast<int>(j));
    const auto propuesta = BuscarPositiva(res.r, res.pivotes, u, plazo);
    // Without an all-positive proposal, coeficientes stays empty.
    if (!propuesta) return;
    eq.coeficientes.assign(n, 0);
    for (size_t j = 0; j < n; ++j)
        if (const auto& dado = ecuacion.especies[j].coeficienteDado) eq.coeficientes[j] = *dado;
    for (size_t k = 0; k < u; ++k)
        eq.coeficientes[res.incognitas[k]] = propuesta->x[k];
    eq.propuestaMinima = propuesta->minima;
}

} // namespace

std::vector<Recuento> Recuentos(const Ecuacion& ecuacion, const std::vector<Racional>& coeficientes) {
    const Sistema s = Construir(ecuacion);
    std::vector<Recuento> recuentos;
    for (size_t i = 0; i < s.filas.size(); ++i) {
        Recuento r{s.filas[i], 0, 0};
        for (size_t j = 0; j < ecuacion.especies.size(); ++j) {
            // Product entries are negative, so subtracting them makes the right-hand count
            // positive.
            const Racional parte = s.m[i][j] * coeficientes[j];
            if (ecuacion.especies[j].producto)
                r.derecha -= parte;
            else
                r.izquierda += parte;
        }
        recuentos.push_back(std::move(r));
    }
    return recuentos;
}

Equilibrio Equilibrar(const Ecuacion& ecuacion) {
    Equilibrio eq;
    const size_t n = ecuacion.especies.size();
    const Sistema s = Construir(ecuacion);
    bool todosDados = true, algunoDado = false;
    std::vector<Racional> escritos;
    for (const Especie& e : ecuacion.especies) {
        todosDados = todosDados && e.coeficienteDado.has_value();
        algunoDado = algunoDado || e.coeficienteDado.has_value();
        // A species without a written coefficient counts as 1 in this check.
        escritos.push_back(e.coeficienteDado.value_or(1));
    }
    const auto comoEscrita = [&](ResultadoEquilibrio resultado) {
        eq.resultado = resultado;
        eq.coeficientes = escritos;
        eq.recuentos = Recuentos(ecuacion, escritos);
    };
    if (algunoDado) {
        bool cuadra = true;
        for (const Recuento& r : Recuentos(ecuacion, escritos))
            cuadra = cuadra && r.izquierda == r.derecha;
        // An equation that balances as written is accepted at once. With every coefficient
        // written, nothing is left to solve.
        if (cuadra || todosDados) {
            comoEscrita(cuadra ? ResultadoEquilibrio::Confirmada : ResultadoEquilibrio::Desequilibrada);
            return eq;
        }
    }
    try {
        const Plazo plazo(kPlazoEquilibrio);
        const Resolucion res = Resolver(s.m, ecuacion, plazo);
        // Free unknowns are the columns without a pivot, each one a degree of freedom.
        const size_t libres = res.incognitas.size() - res.pivotes.size();
        // With no written coefficients and no free unknown, only the all-zero solution exists,
        // which is no reaction.
        if (!res.compatible || (!algunoDado && libres == 0)) {
            // Written coefficients that no solution keeps are the fault, unless there is none at all.
            if (algunoDado && TienePositiva(s.m, plazo)) {
                comoEscrita(ResultadoEquilibrio::Desequilibrada);
            } else {
                eq.resultado = ResultadoEquilibrio::Imposible;
                eq.elemento = Culpable(s, ecuacion, plazo);
            }
        } else if (libres > 1 || (algunoDado && libres == 1)) {
            // Without written coefficients, one free unknown is only the overall scale. With them,
            // it is a real choice, so it counts as several solutions.
            Varias(eq, res, ecuacion, plazo);
        } else if (!algunoDado) {
            // For H2 + O2 -> H2O the single kernel vector is a multiple of (2, 1, 2), which
            // Primitivo turns into whole numbers.
            std::vector<Entero> v = Primitivo(BaseNucleo(res.r, res.pivotes, static_cast<int>(n)).front());
            Orientar(v);
            for (const Entero& x : v)
                eq.coeficientes.emplace_back(x);
            Clasificar(eq);
        } else {
            eq.coeficientes = escritos;
            // Each pivot row fixes its unknown to the reduced right-hand side, while the written
            // coefficients stay as written.
            for (size_t i = 0; i < res.pivotes.size(); ++i)
                eq.coeficientes[res.incognitas[res.pivotes[i]]] = res.r[i].back();
            Clasificar(eq);
        }
    } catch (const PlazoVencido&) {
        // Partial results are discarded, so a Compleja result carries no coefficients.
        eq = Equilibrio{};
        eq.resultado = ResultadoEquilibrio::Compleja;
    }
    return eq;
}

} // namespace corvane
