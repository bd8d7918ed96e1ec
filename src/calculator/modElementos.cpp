#include "calculator/modElementos.h"

#include "calculator/modCaracteres.h"
#include "core/TablaElementos.h"

#include <QLocale>

#include <vector>

namespace corvane {

namespace {

bool EsMayuscula(QChar c) {
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// The longest symbol of the table: a head whose letters are longer can be refused without reading it all.
qsizetype LargoMaximoSimbolo() {
    qsizetype largo = 0;
    for (int n = 1; n <= NumeroElementos; ++n)
        largo = qMax(largo, TablaElementos[n].Simbolo.size());
    return largo;
}

// The symbol of texto[a, b) written properly, followed by its count; false, as BuscarSimbolo's 0, when
// the part after the first digit is not all digits or the symbol names no element.
bool SimboloDe(const QString& texto, qsizetype a, qsizetype b, qsizetype largoMaximo, QString* simbolo,
               qsizetype* finLetras) {
    qsizetype d = a;
    while (d < b && !EsDigito(texto[d])) {
        if (d - a >= largoMaximo) return false;
        ++d;
    }
    for (qsizetype k = d; k < b; ++k)
        if (!EsDigito(texto[k])) return false;
    if (d == a) return false;
    QString s(d - a, Qt::Uninitialized);
    s[0] = texto[a].toUpper();
    for (qsizetype k = a + 1; k < d; ++k)
        s[k - a] = texto[k].toLower();
    if (NumeroDeSimbolo(s) == 0) return false;
    if (simbolo) *simbolo = s;
    if (finLetras) *finLetras = d;
    return true;
}

} // namespace

qint16 NumeroDeSimbolo(QStringView simbolo) {
    if (simbolo.isEmpty()) return 0;
    for (qint16 n = 1; n <= NumeroElementos; ++n) {
        const QString& s = TablaElementos[n].Simbolo;
        if (s.size() == simbolo.size() && s.front() == simbolo.front() && s == simbolo) return n;
    }
    return 0;
}

// The table holds weights with the user's separator; either separator is read, as the calculator does.
double PesoAtomico(qint16 numero) {
    QString peso = TablaElementos[numero].Peso;
    peso.replace(QLatin1Char(','), QLatin1Char('.'));
    return QLocale::c().toDouble(peso);
}

std::optional<QList<PiezaFormula>> PiezasFormula(QStringView formula) {
    QList<PiezaFormula> piezas;
    qsizetype i = 0;
    while (i < formula.size()) {
        qsizetype e = i + 1;
        while (e < formula.size() && !EsMayuscula(formula[e]))
            ++e;
        qsizetype d = i;
        while (d < e && !EsDigito(formula[d]))
            ++d;
        for (qsizetype k = d; k < e; ++k)
            if (!EsDigito(formula[k])) return std::nullopt;
        const qint16 numero = NumeroDeSimbolo(formula.mid(i, d - i));
        if (numero == 0) return std::nullopt;
        piezas.append({numero, formula.mid(d, e - d)});
        i = e;
    }
    return piezas;
}

qint16 BuscarSimbolo(QString& texto) {
    qsizetype d = 0;
    while (d < texto.size() && !EsDigito(texto[d]))
        ++d;
    for (qsizetype k = d; k < texto.size(); ++k)
        if (!EsDigito(texto[k])) return 0;
    QString simbolo = texto.left(d);
    if (!simbolo.isEmpty()) simbolo = simbolo.left(1).toUpper() + simbolo.mid(1).toLower();
    texto = simbolo + texto.mid(d);
    return NumeroDeSimbolo(simbolo);
}

// Each suffix of the name has one answer, so the backtracking is done once per suffix, from the end: this
// gives the recursive procedure's result without its exponential time ("cococo...q") or its depth.
QString NormalizarFormula(const QString& texto) {
    const qsizetype n = texto.size();
    if (n == 0) return QString();
    const qsizetype largoMaximo = LargoMaximoSimbolo();

    std::vector<qsizetype> mayuscula(n + 1, n); // next capital at or after each position
    for (qsizetype i = n - 1; i >= 0; --i)
        mayuscula[i] = EsMayuscula(texto[i]) ? i : mayuscula[i + 1];

    std::vector<qsizetype> fin(n + 1, -1); // end of the head chosen for the suffix at i; -1: impossible
    fin[n] = n;
    for (qsizetype i = n - 1; i >= 0; --i) {
        auto prueba = [&](qsizetype e) {
            if (fin[e] < 0 || !SimboloDe(texto, i, e, largoMaximo, nullptr, nullptr)) return false;
            fin[i] = e;
            return true;
        };
        if (prueba(i + 1 < n ? mayuscula[i + 1] : n)) continue;
        for (qsizetype j = 1; j <= 3 && i + j <= n; ++j) {
            qsizetype e = i + j;
            while (e < n && EsDigito(texto[e]))
                ++e;
            if (prueba(e)) break;
        }
    }
    if (fin[0] < 0) return kImposible;

    QString resultado;
    resultado.reserve(n);
    for (qsizetype i = 0; i < n; i = fin[i]) {
        QString simbolo;
        qsizetype finLetras = 0;
        SimboloDe(texto, i, fin[i], largoMaximo, &simbolo, &finLetras);
        resultado += simbolo;
        resultado += QStringView(texto).mid(finLetras, fin[i] - finLetras);
    }
    return resultado;
}

QString ExpresionMasaMolar(const QString& formula) {
    const auto piezas = PiezasFormula(formula);
    if (!piezas) return kImposible;
    QString expresion;
    for (const PiezaFormula& pieza : *piezas) {
        if (!expresion.isEmpty()) expresion += QLatin1Char('+');
        expresion += TablaElementos[pieza.numero].Peso;
        if (!pieza.cuenta.isEmpty()) {
            expresion += QLatin1Char('*');
            expresion += pieza.cuenta;
        }
    }
    return expresion;
}

} // namespace corvane
