#pragma once

#include "calculator/EcuacionQuimica.h"

#include <QElapsedTimer>

#include <vector>

namespace corvane {

using Matriz = std::vector<std::vector<Racional>>;

// What exact computations whose size the input sets may spend. Past it they stop with PlazoVencido: an
// equation is balanced or refused within a second, however its numbers grow.
struct PlazoVencido {};
class Plazo {
public:
    explicit Plazo(qint64 milisegundos) : ms_(milisegundos) { reloj_.start(); }
    bool Vencido() const { return reloj_.hasExpired(ms_); }
    void Comprobar() const {
        if (Vencido()) throw PlazoVencido{};
    }

private:
    QElapsedTimer reloj_;
    qint64 ms_;
};

// Reduces m to reduced row echelon form in place and returns the pivot column of each nonzero row, in order;
// the rows below them become zero.
std::vector<int> Escalonar(Matriz& m, const Plazo& plazo);

// A basis of the solutions of m·x = 0, one vector per column without a pivot, from m in reduced form with
// `pivotes` its pivot columns and `columnas` its number of columns.
std::vector<std::vector<Racional>> BaseNucleo(const Matriz& m, const std::vector<int>& pivotes, int columnas);

// The whole multiple of v with coprime entries ((1/2, 1) gives (1, 2)); signs are kept.
std::vector<Entero> Primitivo(const std::vector<Racional>& v);

// Minimises c·y subject to a·y = b, y ≥ 0 (exact simplex with Bland's rule); nothing when no y fulfils the
// constraints. c must be non-negative, so the minimum exists whenever y does.
std::optional<std::vector<Racional>> MinimoLineal(const Matriz& a, const std::vector<Racional>& b,
                                                  const std::vector<Racional>& c, const Plazo& plazo);

} // namespace corvane
