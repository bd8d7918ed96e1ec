#include "calculator/modBusquedaPositiva.h"

namespace corvane {

namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

Entero Techo(const Racional& x) {
    Entero q = numerator(x) / denominator(x);
    if (q * denominator(x) < numerator(x)) ++q;
    return q;
}

// The free unknowns take every whole value from 1, in order of their sum; each choice fixes the pivot
// unknowns, which must come out whole and at least 1. The search ends when no larger sum of the free ones
// can beat the best, when the best meets the bound of the fractional optimum, or past the work allowed.
class Busqueda {
public:
    Busqueda(const Matriz& r, const std::vector<int>& pivotes, size_t u, const Plazo& plazo)
        : plazo_(plazo), u_(u), pivotes_(pivotes) {
        std::vector<bool> esPivote(u_, false);
        for (int p : pivotes)
            esPivote[p] = true;
        for (size_t j = 0; j < u_; ++j)
            if (!esPivote[j]) libres_.push_back(static_cast<int>(j));
        for (size_t i = 0; i < pivotes.size(); ++i) {
            for (int f : libres_)
                escala_ = boost::multiprecision::lcm(escala_, denominator(r[i][f]));
            escala_ = boost::multiprecision::lcm(escala_, denominator(r[i][u_]));
        }
        for (size_t i = 0; i < pivotes.size(); ++i) {
            std::vector<Entero> fila;
            for (int f : libres_)
                fila.push_back(numerator(r[i][f]) * (escala_ / denominator(r[i][f])));
            n_.push_back(std::move(fila));
            b_.push_back(numerator(r[i][u_]) * (escala_ / denominator(r[i][u_])));
        }
        t_.assign(libres_.size(), 0);
    }

    void Proponer(const std::vector<Entero>& x) {
        Entero suma = 0;
        for (const Entero& v : x)
            suma += v;
        if (!mejor_ || suma < suma_) {
            mejor_ = x;
            suma_ = suma;
        }
    }

    std::optional<Propuesta> Buscar(const Entero& cota) {
        const size_t d = libres_.size();
        if (d == 0) Probar();
        bool probada = d == 0;
        for (long s = static_cast<long>(d); d > 0 && !agotada_; ++s) {
            if (mejor_ && (s + static_cast<long>(pivotes_.size()) >= suma_ || suma_ <= cota)) {
                probada = true;
                break;
            }
            Componer(0, s);
        }
        if (!mejor_) return std::nullopt;
        Propuesta p;
        for (const Entero& v : *mejor_)
            p.x.emplace_back(v);
        p.minima = probada;
        return p;
    }

private:
    // Every choice of the free unknowns from k on whose sum is `resto`.
    void Componer(size_t k, long resto) {
        if (agotada_) return;
        if (k + 1 == libres_.size()) {
            t_[k] = resto;
            Probar();
            return;
        }
        const long quedan = static_cast<long>(libres_.size() - k - 1);
        for (long v = resto - quedan; v >= 1 && !agotada_; --v) {
            t_[k] = v;
            Componer(k + 1, resto - v);
        }
    }

    void Probar() {
        // Out of time, the best found so far is still worth offering.
        if (++pruebas_ > kPruebasMaximas || ((pruebas_ & 255) == 0 && plazo_.Vencido())) {
            agotada_ = true;
            return;
        }
        std::vector<Entero> x(u_);
        for (size_t k = 0; k < libres_.size(); ++k)
            x[libres_[k]] = t_[k];
        for (size_t i = 0; i < pivotes_.size(); ++i) {
            Entero v = b_[i];
            for (size_t k = 0; k < libres_.size(); ++k)
                v -= n_[i][k] * t_[k];
            if (v % escala_ != 0) return;
            v /= escala_;
            if (v < 1) return;
            x[pivotes_[i]] = v;
        }
        Proponer(x);
    }

    const Plazo& plazo_;
    size_t u_;
    std::vector<int> pivotes_, libres_;
    Entero escala_ = 1;
    std::vector<std::vector<Entero>> n_; // pivot unknown i = (b_[i] - n_[i]·t) / escala_
    std::vector<Entero> b_;
    std::vector<long> t_;
    long pruebas_ = 0;
    bool agotada_ = false;
    std::optional<std::vector<Entero>> mejor_;
    Entero suma_;
};

} // namespace

std::optional<Propuesta> BuscarPositiva(const Matriz& r, const std::vector<int>& pivotes, size_t u,
                                        const Plazo& plazo) {
    // The fractional optimum first: with unknowns y = x - 1 ≥ 0, the least sum of x.
    Matriz a(pivotes.size(), std::vector<Racional>(u));
    std::vector<Racional> b(pivotes.size());
    bool homogenea = true;
    for (size_t i = 0; i < pivotes.size(); ++i) {
        b[i] = r[i][u];
        homogenea = homogenea && r[i][u] == 0;
        for (size_t j = 0; j < u; ++j) {
            a[i][j] = r[i][j];
            b[i] -= r[i][j];
        }
    }
    const auto y = MinimoLineal(a, b, std::vector<Racional>(u, Racional(1)), plazo);
    if (!y) return std::nullopt;
    std::vector<Racional> x(u);
    Racional suma = 0;
    bool entera = true;
    for (size_t j = 0; j < u; ++j) {
        x[j] = (*y)[j] + 1;
        suma += x[j];
        entera = entera && denominator(x[j]) == 1;
    }
    Busqueda busqueda(r, pivotes, u, plazo);
    // Without a right-hand side a multiple of any solution is one: the optimum, made whole, bounds the
    // search.
    if (homogenea) {
        busqueda.Proponer(Primitivo(x));
    } else if (entera) {
        std::vector<Entero> w;
        for (const Racional& v : x)
            w.push_back(numerator(v));
        busqueda.Proponer(w);
    }
    return busqueda.Buscar(Techo(suma));
}

bool TienePositiva(const Matriz& m, const Plazo& plazo) {
    if (m.empty()) return true;
    const size_t columnas = m[0].size();
    std::vector<Racional> b(m.size());
    for (size_t i = 0; i < m.size(); ++i)
        for (const Racional& x : m[i])
            b[i] -= x;
    return MinimoLineal(m, b, std::vector<Racional>(columnas), plazo).has_value();
}

} // namespace corvane
