#include "languages/modMnemonicos.h"

#include <QSet>

#include <optional>

namespace corvane {

namespace {

// The character a caption's own "&" marks, if it names one.
std::optional<QChar> MnemonicoPropio(const QString& titulo) {
    for (qsizetype i = 0; i + 1 < titulo.size(); ++i) {
        if (titulo[i] != QLatin1Char('&')) continue;
        if (titulo[i + 1] != QLatin1Char('&')) return titulo[i + 1].toLower();
        ++i; // "&&" is a shown "&"
    }
    return std::nullopt;
}

bool Elegible(QChar c) {
    return c.isLetterOrNumber();
}

// Index of the character to mark, or -1: word starts first, then any place.
qsizetype Elegir(const QString& titulo, const QSet<QChar>& usados) {
    for (qsizetype i = 0; i < titulo.size(); ++i) {
        const bool inicio = i == 0 || !titulo[i - 1].isLetterOrNumber();
        if (inicio && Elegible(titulo[i]) && !usados.contains(titulo[i].toLower())) return i;
    }
    for (qsizetype i = 0; i < titulo.size(); ++i)
        if (Elegible(titulo[i]) && !usados.contains(titulo[i].toLower())) return i;
    return -1;
}

} // namespace

QStringList PonerMnemonicos(const QStringList& titulos) {
    QSet<QChar> usados;
    for (const QString& t : titulos)
        if (const auto propio = MnemonicoPropio(t)) usados.insert(*propio);
    QStringList resultado;
    for (const QString& t : titulos) {
        // An "&" of the text's own is the translator's choice, kept as it stands.
        const qsizetype i = t.contains(QLatin1Char('&')) ? -1 : Elegir(t, usados);
        if (i < 0) {
            resultado << t;
            continue;
        }
        usados.insert(t[i].toLower());
        resultado << t.left(i) + QLatin1Char('&') + t.mid(i);
    }
    return resultado;
}

QString SinMnemonico(const QString& titulo) {
    QString visto;
    for (qsizetype i = 0; i < titulo.size(); ++i) {
        if (titulo[i] == QLatin1Char('&') && i + 1 < titulo.size()) ++i;
        visto += titulo[i];
    }
    return visto;
}

} // namespace corvane
