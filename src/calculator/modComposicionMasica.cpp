/*
 * Works out molar masses and mass percentages from atomic weights, and the reverse: an empirical
 * formula from each element's share. FormulaEmpirica reads symbol and number pairs with LeerPares,
 * which throws FalloE at its first bad pair. The single catch turns that into the result's error.
 * The shares are then turned into moles and taken as ratios to the least of them, and multipliers
 * from 1 to kMultiplicadorMaximo are tried until every ratio is near a whole number.
 */
#include "calculator/modComposicionMasica.h"

#include "calculator/modCaracteres.h"
#include "calculator/modElementos.h"
#include "calculator/modLectorEcuacion.h"
#include "core/TablaElementos.h"

#include <QLocale>

#include <cmath>

namespace corvane {

double MasaMolar(const Especie& especie) {
    double masa = 0;
    for (const Atomos& a : especie.atomos)
        masa += a.cuenta.convert_to<double>() * PesoAtomico(a.numero);
    // A positive charge means electrons lost, so a charge of +1 subtracts one electron's mass and
    // -1 adds one.
    return masa - especie.carga.convert_to<double>() * kMasaElectron;
}

std::vector<ParteComposicion> Composicion(const Especie& especie) {
    std::vector<ParteComposicion> partes;
    double total = 0;
    for (const Atomos& a : especie.atomos) {
        const double masa = a.cuenta.convert_to<double>() * PesoAtomico(a.numero);
        partes.push_back({a.numero, a.cuenta, masa, 0});
        total += masa;
    }
    for (ParteComposicion& p : partes)
        p.porcentaje = total > 0 ? 100 * p.masa / total : 0;
    return partes;
}

namespace {

struct FalloE {
    ErrorEmpirica error;
};

// Throwing lets any reading step inside the nested loops end the whole read at the catch in
// FormulaEmpirica.
[[noreturn]] void Fallar(FalloEmpirica tipo, qsizetype posicion, const QString& texto = {}) {
    throw FalloE{{tipo, posicion, texto}};
}

// Between the pairs: blanks, ":", "=", ";", "%", and "," when it is no decimal separator.
bool EsSeparadorPar(const QString& t, qsizetype i) {
    const QChar c = t[i];
    if (c == QLatin1Char(','))
        return !(i > 0 && EsDigito(t[i - 1]) && i + 1 < t.size() && EsDigito(t[i + 1]));
    return EsBlanco(c) || c == QLatin1Char(':') || c == QLatin1Char('=') || c == QLatin1Char(';') ||
           c == QLatin1Char('%');
}

std::vector<ParteEmpirica> LeerPares(const QString& t) {
    std::vector<ParteEmpirica> partes;
    qsizetype p = 0;
    const auto saltar = [&] {
        while (p < t.size() && EsSeparadorPar(t, p))
            ++p;
    };
    saltar();
    if (p >= t.size()) Fallar(FalloEmpirica::Vacia, -1);
    while (p < t.size()) {
        const qsizetype a = p;
        while (p < t.size() && EsLetra(t[p]))
            ++p;
        const QString letras = t.mid(a, p - a);
        const QString normal = NormalizarFormula(letras);
        // The letters are read without a break, so "CH40" gives the two pieces C and H and fails.
        // Each symbol needs its own number. When no letter was found, the character at a is
        // reported.
        const auto piezas = letras.isEmpty() || normal == kImposible ? std::nullopt : PiezasFormula(normal);
        if (!piezas || piezas->size() != 1)
            Fallar(FalloEmpirica::Simbolo, a, letras.isEmpty() ? QString(t[a]) : letras);
        const qint16 numero = piezas->front().numero;
        for (const ParteEmpirica& otra : partes)
            if (otra.numero == numero) Fallar(FalloEmpirica::Repetido, a, normal);
        saltar();
        const qsizetype n = p;
        while (p < t.size() && (EsDigito(t[p]) || t[p] == QLatin1Char('.') ||
                                (t[p] == QLatin1Char(',') && !EsSeparadorPar(t, p))))
            ++p;
        QString numeroTexto = t.mid(n, p - n);
        numeroTexto.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double dato = QLocale::c().toDouble(numeroTexto, &ok);
        if (!ok) Fallar(FalloEmpirica::Numero, n, normal);
        if (!(dato > 0) || !std::isfinite(dato)) Fallar(FalloEmpirica::NoPositivo, n, numeroTexto);
        // razon and subindice stay 0 until every pair is read, because they depend on the least
        // moles.
        partes.push_back({numero, dato, dato / PesoAtomico(numero), 0, 0});
        saltar();
    }
    return partes;
}

} // namespace

Empirica FormulaEmpirica(const QString& texto) {
    Empirica r;
    try {
        if (texto.size() > kLargoMaximoEcuacion)
            Fallar(FalloEmpirica::LineaLarga, -1, QString::number(texto.size()));
        r.partes = LeerPares(texto);
    } catch (const FalloE& f) {
        r.error = f.error;
        r.partes.clear();
        return r;
    }
    // partes is never empty here: LeerPares either pushes at least one pair or throws.
    double minimo = r.partes.front().moles;
    for (const ParteEmpirica& p : r.partes)
        minimo = std::min(minimo, p.moles);
    for (ParteEmpirica& p : r.partes)
        p.razon = p.moles / minimo;
    // "C 40 H 6.71 O 53.29" gives about 3.330, 6.657 and 3.331 mol, so the ratios are 1, 2.0 and
    // 1.0. At k = 1 all are within 0.1 of whole, which gives CH2O. The 1e6 limit keeps the rounded
    // value within int.
    for (int k = 1; k <= kMultiplicadorMaximo; ++k) {
        bool cerca = true;
        for (const ParteEmpirica& p : r.partes) {
            const double x = p.razon * k;
            cerca = cerca && x < 1e6 && std::fabs(x - std::round(x)) <= kTolerancia;
        }
        if (!cerca) continue;
        r.multiplicador = k;
        for (ParteEmpirica& p : r.partes) {
            p.subindice = static_cast<int>(std::round(p.razon * k));
            r.formula += TablaElementos[p.numero].Simbolo;
            if (p.subindice > 1) r.formula += QString::number(p.subindice);
        }
        return r;
    }
    // No multiplier fitted, but partes keep their moles and ratios so they can still be shown.
    r.error.tipo = FalloEmpirica::SinRazon;
    return r;
}

} // namespace corvane
