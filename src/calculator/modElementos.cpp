#include "calculator/modElementos.h"

#include "calculator/modCaracteres.h"
#include "core/DatosActuales.h"
#include "core/TablaElementos.h"
#include "core/modTablas.h"

#include <QLocale>

#include <vector>

namespace corvane {

namespace {

bool EsMayuscula(QChar c) {
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// The classic symbols the current table replaced ("Lw", "Uub") still read with it, so that a saved log
// keeps its meaning.
bool LeeSimbolosClasicos() {
    return TablaEnUso() == Tabla::Actual;
}

// The longest symbol that reads: a head whose letters are longer can be refused without reading it all.
qsizetype LargoMaximoSimbolo() {
    qsizetype largo = 0;
    for (int n = 1; n <= NumeroElementos; ++n)
        largo = qMax(largo, TablaElementos[n].Simbolo.size());
    if (LeeSimbolosClasicos())
        for (int n : ElementosRenombrados)
            largo = qMax(largo, SimboloClasico(n).size());
    return largo;
}

// A symbol the current table brought (Lr, Cn, Nh, Fl, Mc, Lv, Ts, Og) reads only as written with its own
// capitals, so that text typed for the classic table keeps its meaning: "nh3" and "NH3" stay ammonia, "cn"
// carbon and nitrogen. `simbolo` is `escrito` properly capitalised, and names element `numero`.
bool EscritoComoSimbolo(QStringView escrito, const QString& simbolo, qint16 numero) {
    const bool nuevo =
        LeeSimbolosClasicos() && EsRenombrado(numero) && simbolo == TablaElementos[numero].Simbolo;
    return !nuevo || escrito == simbolo;
}

// The symbol of texto[a, b) as the table writes it, followed by its count; false, as BuscarSimbolo's 0,
// when the part after the first digit is not all digits or the symbol names no element.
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
    const qint16 numero = NumeroDeSimbolo(s);
    if (numero == 0 || !EscritoComoSimbolo(QStringView(texto).mid(a, d - a), s, numero)) return false;
    if (simbolo) *simbolo = TablaElementos[numero].Simbolo;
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
    if (LeeSimbolosClasicos())
        for (int n : ElementosRenombrados)
            if (SimboloClasico(n) == simbolo) return static_cast<qint16>(n);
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
    qint16 numero = NumeroDeSimbolo(simbolo);
    if (numero != 0 && !EscritoComoSimbolo(QStringView(texto).left(d), simbolo, numero)) numero = 0;
    texto = (numero != 0 ? TablaElementos[numero].Simbolo : simbolo) + texto.mid(d);
    return numero;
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
