/*
 * Exact rational linear algebra in three steps. Escalonar reduces a matrix in place and reports
 * its pivot columns, BaseNucleo turns that reduced form into a basis of the null space, and
 * Primitivo scales one basis vector to coprime integers. MinimoLineal solves a linear program with
 * a two-phase simplex over a tableau, whose Pivotar and Minimizar do the row work. Escalonar and
 * Minimizar check the Plazo as they run, so an overlong computation ends by throwing PlazoVencido
 * instead of returning.
 */
#include "calculator/modAlgebraExacta.h"

namespace corvane {

std::vector<int> Escalonar(Matriz& m, const Plazo& plazo) {
    std::vector<int> pivotes;
    if (m.empty()) return pivotes;
    const size_t filas = m.size(), columnas = m[0].size();
    size_t f = 0;
    for (size_t c = 0; c < columnas && f < filas; ++c) {
        size_t p = f;
        // The search for a nonzero entry in column c starts at row f. A column without one has no
        // pivot, and the next column is tried with the same row f.
        while (p < filas && m[p][c] == 0)
            ++p;
        if (p == filas) continue;
        std::swap(m[f], m[p]);
        const Racional inverso = Racional(1) / m[f][c];
        for (size_t k = c; k < columnas; ++k)
            if (m[f][k] != 0) m[f][k] *= inverso;
        // Elimination clears rows above the pivot as well as below it, so every pivot column ends
        // up holding a single 1. Example: (2,4),(1,3) becomes (1,2),(0,1) after column 0, then
        // (1,0),(0,1) after column 1, with pivots {0,1}.
        for (size_t i = 0; i < filas; ++i) {
            if (i == f || m[i][c] == 0) continue;
            plazo.Comprobar();
            const Racional factor = m[i][c];
            for (size_t k = c; k < columnas; ++k)
                if (m[f][k] != 0) m[i][k] -= factor * m[f][k];
        }
        pivotes.push_back(static_cast<int>(c));
        ++f;
    }
    return pivotes;
}

std::vector<std::vector<Racional>> BaseNucleo(const Matriz& m, const std::vector<int>& pivotes,
                                              int columnas) {
    std::vector<bool> esPivote(columnas, false);
    for (int p : pivotes)
        esPivote[p] = true;
    std::vector<std::vector<Racional>> base;
    // Each free column gives one vector, with 1 in that column and, in each pivot column, the
    // negated entry of the pivot's row. Pivot i sits in row i, as Escalonar leaves it. Example:
    // the row (1,2) with pivot 0 gives (−2,1).
    for (int libre = 0; libre < columnas; ++libre) {
        if (esPivote[libre]) continue;
        std::vector<Racional> v(columnas);
        v[libre] = 1;
        for (size_t i = 0; i < pivotes.size(); ++i)
            v[pivotes[i]] = -m[i][libre];
        base.push_back(std::move(v));
    }
    return base;
}

std::vector<Entero> Primitivo(const std::vector<Racional>& v) {
    Entero denominador = 1;
    // The least common multiple of the denominators clears every fraction, and the gcd of the
    // results is divided out. Example: (2/3, 4/3) gives lcm 3, then (2,4), then gcd 2, so (1,2).
    for (const Racional& x : v)
        denominador = boost::multiprecision::lcm(denominador, boost::multiprecision::denominator(x));
    std::vector<Entero> w;
    Entero divisor = 0;
    for (const Racional& x : v) {
        w.push_back(boost::multiprecision::numerator(x) *
                    (denominador / boost::multiprecision::denominator(x)));
        // A gcd that starts from 0 takes the first nonzero value. An all-zero vector leaves the
        // divisor at 0 and is returned unchanged.
        divisor = boost::multiprecision::gcd(divisor, abs(w.back()));
    }
    if (divisor > 1)
        for (Entero& x : w)
            x /= divisor;
    return w;
}

namespace {

// A simplex tableau: the constraint rows with the right-hand side last, and the basic column of each row.
struct Tabla {
    Matriz t;
    std::vector<int> base;

    // Makes `columna` the basic column of `fila`: the row is scaled to 1 there, and the column is
    // cleared from every other row, right-hand side included.
    void Pivotar(size_t fila, size_t columna) {
        const Racional inverso = Racional(1) / t[fila][columna];
        for (Racional& x : t[fila])
            if (x != 0) x *= inverso;
        for (size_t i = 0; i < t.size(); ++i) {
            if (i == fila || t[i][columna] == 0) continue;
            const Racional factor = t[i][columna];
            for (size_t k = 0; k < t[i].size(); ++k)
                if (t[fila][k] != 0) t[i][k] -= factor * t[fila][k];
        }
        base[fila] = static_cast<int>(columna);
    }

    // Bland's rule: the lowest column that lowers the cost enters, the lowest basic column among the tied
    // rows leaves; it never cycles. False when the cost has no lower bound.
    bool Minimizar(const std::vector<Racional>& costo, size_t columnas, const Plazo& plazo) {
        const size_t derecha = t.empty() ? 0 : t[0].size() - 1;
        while (true) {
            plazo.Comprobar();
            size_t entra = columnas;
            for (size_t j = 0; j < columnas && entra == columnas; ++j) {
                // The reduced cost is the column's cost minus the basic columns' costs weighted by
                // its entries. Example: with cost (1,0), column 0 basic and a row entry of 2 in
                // column 1, the reduced cost is 0 − 1·2 = −2, so column 1 enters.
                Racional reducido = costo[j];
                for (size_t i = 0; i < t.size(); ++i)
                    if (t[i][j] != 0) reducido -= costo[base[i]] * t[i][j];
                if (reducido < 0) entra = j;
            }
            if (entra == columnas) return true;
            size_t sale = t.size();
            Racional mejor;
            for (size_t i = 0; i < t.size(); ++i) {
                // Only rows with a positive entry in the entering column limit how far it can
                // rise; the smallest ratio decides which row leaves.
                if (t[i][entra] <= 0) continue;
                const Racional cociente = t[i][derecha] / t[i][entra];
                if (sale == t.size() || cociente < mejor || (cociente == mejor && base[i] < base[sale])) {
                    sale = i;
                    mejor = cociente;
                }
            }
            // With no limiting row, the entering column can grow without bound while the cost
            // keeps falling.
            if (sale == t.size()) return false;
            Pivotar(sale, entra);
        }
    }
};

} // namespace

std::optional<std::vector<Racional>> MinimoLineal(const Matriz& a, const std::vector<Racional>& b,
                                                  const std::vector<Racional>& c, const Plazo& plazo) {
    const size_t m = a.size(), n = c.size();
    // One artificial column per row starts a feasible basis; the first phase drives them to zero.
    Tabla tabla{Matriz(m, std::vector<Racional>(n + m + 1)), std::vector<int>(m)};
    for (size_t i = 0; i < m; ++i) {
        // A negative right-hand side has its row negated, so each right-hand side is non-negative
        // and the artificial basis starts feasible.
        const int signo = b[i] < 0 ? -1 : 1;
        for (size_t j = 0; j < n; ++j)
            tabla.t[i][j] = signo * a[i][j];
        tabla.t[i][n + i] = 1;
        tabla.t[i][n + m] = signo * b[i];
        tabla.base[i] = static_cast<int>(n + i);
    }
    std::vector<Racional> artificial(n + m);
    for (size_t j = n; j < n + m; ++j)
        artificial[j] = 1;
    // Phase one minimises the sum of the artificials; its non-negative costs keep that minimum
    // bounded.
    tabla.Minimizar(artificial, n + m, plazo);
    // An artificial still basic at a nonzero value means no y meets the constraints.
    for (size_t i = 0; i < m; ++i)
        if (tabla.base[i] >= static_cast<int>(n) && tabla.t[i][n + m] != 0) return std::nullopt;
    // Artificials left in the basis stand at zero: swap them for any original column of their row; a row
    // without one was a combination of the others and stays out of the way.
    for (size_t i = 0; i < m; ++i) {
        if (tabla.base[i] < static_cast<int>(n)) continue;
        for (size_t j = 0; j < n; ++j) {
            if (tabla.t[i][j] != 0) {
                tabla.Pivotar(i, j);
                break;
            }
        }
    }
    std::vector<Racional> costo(n + m);
    std::copy(c.begin(), c.end(), costo.begin());
    // Phase two allows only the first n columns to enter, so artificials never come back into the
    // basis.
    if (!tabla.Minimizar(costo, n, plazo)) return std::nullopt;
    std::vector<Racional> y(n);
    // Nonbasic columns stay at zero, and each basic original column takes its row's right-hand
    // side.
    for (size_t i = 0; i < m; ++i)
        if (tabla.base[i] < static_cast<int>(n)) y[tabla.base[i]] = tabla.t[i][n + m];
    return y;
}

} // namespace corvane
