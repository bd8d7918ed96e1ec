#pragma once

#include <QString>

namespace corvane {

// The text a parser scans while it rewrites it. Every rewrite ends at or before the point where the scan
// goes on, so the text is kept as a rewritten head followed by the untouched rest of the input: a rewrite
// costs the length of what it replaces, not the length of the line, and a long line stays linear.
// Positions are 0-based.
class TextoEnEdicion {
public:
    void Asignar(const QString& texto) {
        cabeza_.clear();
        resto_ = texto;
        inicioResto_ = 0;
    }

    qsizetype size() const { return cabeza_.size() + resto_.size() - inicioResto_; }

    // QChar() outside the text.
    QChar at(qsizetype i) const {
        if (i < cabeza_.size()) return i >= 0 ? cabeza_[i] : QChar();
        const qsizetype j = i - cabeza_.size() + inicioResto_;
        return j < resto_.size() ? resto_[j] : QChar();
    }

    QString mid(qsizetype inicio, qsizetype largo) const {
        if (inicio + largo <= cabeza_.size()) return cabeza_.mid(inicio, largo);
        if (inicio >= cabeza_.size()) return resto_.mid(inicio - cabeza_.size() + inicioResto_, largo);
        return cabeza_.mid(inicio) + resto_.mid(inicioResto_, inicio + largo - cabeza_.size());
    }

    // A change of one character, which moves nothing.
    void Cambiar(qsizetype i, QChar c) {
        if (i < cabeza_.size())
            cabeza_[i] = c;
        else
            resto_[i - cabeza_.size() + inicioResto_] = c;
    }

    void Reemplazar(qsizetype inicio, qsizetype largo, const QString& nuevo) {
        const qsizetype fin = inicio + largo;
        if (fin > cabeza_.size()) {
            const qsizetype falta = fin - cabeza_.size();
            cabeza_.append(QStringView(resto_).mid(inicioResto_, falta));
            inicioResto_ += falta;
        }
        cabeza_.replace(inicio, largo, nuevo);
    }

    QString Texto() const {
        return inicioResto_ == 0 && cabeza_.isEmpty() ? resto_ : cabeza_ + resto_.mid(inicioResto_);
    }

private:
    QString cabeza_;
    QString resto_;
    qsizetype inicioResto_ = 0;
};

} // namespace corvane
