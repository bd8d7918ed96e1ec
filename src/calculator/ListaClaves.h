#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace corvane {

// An ordered list whose entries are found by key, without regard to case, or by 1-based position, and
// where a new entry can go before a given position.
template <typename T> class ListaClaves {
public:
    qsizetype Count() const { return claves_.size(); }
    bool Contains(const QString& clave) const { return indice_.contains(Llave(clave)); }

    // The entry under `clave`; a default value when there is none.
    T Item(const QString& clave) const {
        const auto it = indice_.constFind(Llave(clave));
        return it == indice_.constEnd() ? T() : valores_[*it];
    }
    const T& Item(qsizetype posicion) const { return valores_[posicion - 1]; }
    const QString& Clave(qsizetype posicion) const { return claves_[posicion - 1]; }

    // At the end when `antesDe` is not a position of the list, otherwise before that entry.
    void Add(const QString& clave, const T& valor, qsizetype antesDe = -1) {
        if (antesDe < 1 || antesDe > Count()) {
            claves_.append(clave);
            valores_.append(valor);
            indice_.insert(Llave(clave), claves_.size() - 1);
            return;
        }
        claves_.insert(antesDe - 1, clave);
        valores_.insert(antesDe - 1, valor);
        for (auto it = indice_.begin(); it != indice_.end(); ++it)
            if (*it >= antesDe - 1) ++*it;
        indice_.insert(Llave(clave), antesDe - 1);
    }

    void Remove(const QString& clave) {
        const auto it = indice_.find(Llave(clave));
        if (it == indice_.end()) return;
        const qsizetype i = *it;
        indice_.erase(it);
        claves_.removeAt(i);
        valores_.removeAt(i);
        if (i == claves_.size()) return; // the last entry, as "ans" usually is: nothing moves
        for (auto j = indice_.begin(); j != indice_.end(); ++j)
            if (*j > i) --*j;
    }

    void Clear() {
        claves_.clear();
        valores_.clear();
        indice_.clear();
    }

private:
    static QString Llave(const QString& clave) { return clave.isLower() ? clave : clave.toLower(); }

    QList<QString> claves_;
    QList<T> valores_;
    QHash<QString, qsizetype> indice_;
};

} // namespace corvane
