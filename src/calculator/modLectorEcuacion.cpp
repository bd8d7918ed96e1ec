/*
 * Parses one typed line into an Ecuacion, or one species into an Especie, and reports the first
 * fault as an ErrorLectura. A Lector walks the line once with a cursor p_. LeerEcuacion splits the
 * line into species at "+" and at an arrow. LeerEspecieEn reads each species: first a coefficient,
 * then the formula through LeerFormula. LeerFormula hands work to LeerElectron, LeerLetras,
 * LeerCarga and LeerEstado, and keeps a stack of open brackets. Each fault is thrown as a Fallo
 * that carries the current species number, and Leer turns it into a Lectura with a default value.
 * The display text is built while reading, both as the plain formula and as styled runs.
 */
#include "calculator/modLectorEcuacion.h"

#include "calculator/modCaracteres.h"
#include "calculator/modElementos.h"
#include "core/TablaElementos.h"

#include <array>

namespace corvane {

namespace {

// Thrown by Fallar to unwind from any depth of reading back to Leer; outside the file it exists
// only as the error of a Lectura.
struct Fallo {
    ErrorLectura error;
};

constexpr char16_t kMenosUnicode = u'\u2212';
// LargoFlecha takes the first entry that matches, so "=>" must stay before "="; otherwise "a => b"
// would read the arrow "=" and then a stray ">".
const QString kFlechas[] = {QStringLiteral("->"), QStringLiteral("\u2192"), QStringLiteral("\u27F6"),
                            QStringLiteral("=>"), QStringLiteral("=")};
// LeerEstado tries these labels in this order, and LeerEspecieEn strips the one that ends a
// formula to build its clave.
const QString kEstados[] = {QStringLiteral("(s)"), QStringLiteral("(l)"), QStringLiteral("(g)"),
                            QStringLiteral("(aq)")};

// A pasted line may hold no-break spaces.
bool Blanco(QChar c) {
    return EsBlanco(c) || c == QChar(0x00A0);
}

// A hydrate's dot: the middle dot, and the dots that look like it in copied text.
bool EsPunto(QChar c) {
    const char16_t u = c.unicode();
    // "." is also a decimal point, but LeerCoeficiente consumes a coefficient's decimals before
    // LeerFormula ever sees a dot.
    return u == u'\u00B7' || u == u'\u22C5' || u == u'\u2219' || u == u'*' || u == u'.';
}

bool EsMayuscula(QChar c) {
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// Superscript digits and signs, as text copied from a page writes a charge; -1 when c is none of them.
int CifraVolada(QChar c) {
    switch (c.unicode()) {
    case 0x2070:
        return 0;
    case 0x00B9:
        return 1;
    case 0x00B2:
        return 2;
    case 0x00B3:
        return 3;
    default:
        // U+2074 to U+2079 are consecutive, so for example U+2077 gives 7; the superscripts 0 to 3
        // sit apart, and 1 to 3 are in Latin-1.
        return c.unicode() >= 0x2074 && c.unicode() <= 0x2079 ? c.unicode() - 0x2070 : -1;
    }
}
bool EsSignoVolado(QChar c) {
    // U+207A is the superscript plus and U+207B the superscript minus.
    return c.unicode() == 0x207A || c.unicode() == 0x207B;
}

// Subscript digits become plain ones: they are counts, and the line keeps its length.
QString SinSubindices(const QString& linea) {
    QString t = linea;
    for (QChar& c : t)
        if (c.unicode() >= 0x2080 && c.unicode() <= 0x2089) c = QChar(u'0' + (c.unicode() - 0x2080));
    return t;
}

// Leading zeros are dropped: Boost would read "010" as octal.
Entero EnteroDe(QStringView cifras) {
    // No digits means a count of 1, as for the "H" in "H2O", or for a bracket or hydrate with no
    // number after it.
    if (cifras.isEmpty()) return 1;
    qsizetype i = 0;
    // At least one digit is kept, so "000" gives 0 and "010" gives 10.
    while (i + 1 < cifras.size() && cifras[i] == QLatin1Char('0'))
        ++i;
    return Entero(cifras.mid(i).toString().toStdString());
}

// Adds factor × b into a, keeping a's order and appending elements it lacks.
void Sumar(std::vector<Atomos>& a, const std::vector<Atomos>& b, const Entero& factor) {
    // Indexed by element number, so each numero must lie in 0..MaximoElementos; -1 marks an
    // element not yet in a. Example: a = H2 and b = O1 H1 with factor 5 give a = H7 O5.
    std::array<int, MaximoElementos + 1> lugar;
    lugar.fill(-1);
    for (size_t i = 0; i < a.size(); ++i)
        lugar[a[i].numero] = static_cast<int>(i);
    for (const Atomos& x : b) {
        if (lugar[x.numero] >= 0) {
            a[lugar[x.numero]].cuenta += factor * x.cuenta;
        } else {
            lugar[x.numero] = static_cast<int>(a.size());
            a.push_back({x.numero, factor * x.cuenta});
        }
    }
}

// A bracket being read: what it holds so far, and where it opened.
struct Grupo {
    std::vector<Atomos> atomos;
    // Where the opening bracket stands; CorcheteSinCerrar and GrupoVacio point here.
    qsizetype abre = -1;
    // The bracket that must close this group: ")" for "(" and "]" for "[".
    QChar cierre;
    // Stays true until letters or a closed inner group are added; closing a group that is still
    // empty is a fault.
    bool vacio = true;
};

// One Lector reads one line once. p_ only moves forward, and numero_ is the 1-based number of the
// species being read, or 0 when the fault belongs to no species.
class Lector {
public:
    explicit Lector(const QString& linea) : t_(SinSubindices(linea)) {}

    Ecuacion LeerEcuacion();
    Especie LeerSola();

private:
    // Every fault leaves through here, and the value of numero_ at the throw becomes the error's
    // species.
    [[noreturn]] void Fallar(FalloLectura tipo, qsizetype posicion, const QString& texto = {}) const {
        throw Fallo{{tipo, posicion, numero_, texto}};
    }
    bool Fin() const { return p_ >= t_.size(); }
    // Returns a null QChar past the end, so lookahead such as Car(p_ + 1) needs no bounds check.
    QChar Car(qsizetype i) const { return i < t_.size() ? t_[i] : QChar(); }
    void SaltarBlancos() {
        while (!Fin() && Blanco(t_[p_]))
            ++p_;
    }
    QStringView Cifras() {
        const qsizetype a = p_;
        while (!Fin() && EsDigito(t_[p_]))
            ++p_;
        return QStringView(t_).mid(a, p_ - a);
    }
    qsizetype LargoFlecha(qsizetype i) const {
        for (const QString& f : kFlechas)
            if (QStringView(t_).mid(i).startsWith(f)) return f.size();
        return 0;
    }
    // What may follow a species: the end, "+", an arrow, or a charge.
    bool FinDeEspecie(qsizetype i) const {
        while (i < t_.size() && Blanco(t_[i]))
            ++i;
        // LeerEstado uses this so that "(s)" counts as a state only where a species can end;
        // anywhere else "(" is left for bracket reading.
        return i >= t_.size() || t_[i] == QLatin1Char('+') || t_[i] == QLatin1Char('^') ||
               EsSignoVolado(t_[i]) || CifraVolada(t_[i]) >= 0 || LargoFlecha(i) > 0;
    }

    Especie LeerEspecieEn(bool producto);
    std::optional<Racional> LeerCoeficiente();
    void LeerFormula(Especie& e);
    bool LeerElectron(Especie& e);
    void LeerLetras(Grupo& g, Especie& e);
    void LeerCarga(Especie& e);
    bool LeerEstado(Especie& e);
    void Anotar(Especie& e, const QString& texto, EstiloTramo estilo) const;

    // The line with its subscript digits made plain; positions in it match the line as given.
    const QString t_;
    qsizetype p_ = 0;
    int numero_ = 0;
};

// Appends to the plain formula and to the styled runs, merging with the last run when the style
// matches. Example: "Ca(OH)2" ends up as two runs, "Ca(OH)" normal and "2" subscript.
void Lector::Anotar(Especie& e, const QString& texto, EstiloTramo estilo) const {
    e.formula += texto;
    if (!e.tramos.isEmpty() && e.tramos.back().estilo == estilo)
        e.tramos.back().texto += texto;
    else
        e.tramos.append({estilo, texto});
}

// Reads an optional leading number: whole, decimal with "." or ",", or a fraction. It returns
// nullopt when no digit stands at p_. Worked: "0.05" gives 0 + 5/100, because the scale counts the
// written decimals "05" and not the value 5; "3/4" gives 3/4. Zero, as in "0" or "0,0", and a zero
// denominator both fail as Coeficiente, pointing at the start of the number.
std::optional<Racional> Lector::LeerCoeficiente() {
    if (Fin() || !EsDigito(t_[p_])) return std::nullopt;
    const qsizetype a = p_;
    const Entero entero = EnteroDe(Cifras());
    Racional valor(entero);
    // The separator counts only when a digit follows it.
    if ((Car(p_) == QLatin1Char('.') || Car(p_) == QLatin1Char(',')) && EsDigito(Car(p_ + 1))) {
        ++p_;
        const QStringView decimales = Cifras();
        Entero escala = 1;
        for (qsizetype i = 0; i < decimales.size(); ++i)
            escala *= 10;
        valor += Racional(EnteroDe(decimales), escala);
    } else if (Car(p_) == QLatin1Char('/') && EsDigito(Car(p_ + 1))) {
        ++p_;
        const Entero denominador = EnteroDe(Cifras());
        if (denominador == 0) Fallar(FalloLectura::Coeficiente, a, t_.mid(a, p_ - a));
        valor = Racional(entero, denominador);
    }
    if (valor == 0) Fallar(FalloLectura::Coeficiente, a, t_.mid(a, p_ - a));
    SaltarBlancos();
    return valor;
}

// The first piece, from one capital to the next, that no split into symbols reads, with its place in the
// run; the whole run when every piece reads alone.
std::pair<qsizetype, QString> PiezaDesconocida(const QString& corrida) {
    // Splits the run at each capital letter; the returned offset lets LeerLetras point at the bad
    // piece itself. Falling back to the whole run covers a run that fails only as a whole.
    for (qsizetype a = 0; a < corrida.size();) {
        qsizetype b = a + 1;
        while (b < corrida.size() && !EsMayuscula(corrida[b]))
            ++b;
        const QString pieza = corrida.mid(a, b - a);
        if (NormalizarFormula(pieza) == kImposible) return {a, pieza};
        a = b;
    }
    return {0, corrida};
}

// Takes the longest run of letters and digits, so "H2SO4" is read in one go and its counts come
// from PiezasFormula. The run's atoms join the group g with factor 1. The normalised text is then
// split into styled runs, digit stretches as subscripts and the rest normal, so "H2O" gives "H",
// "2", "O".
void Lector::LeerLetras(Grupo& g, Especie& e) {
    const qsizetype a = p_;
    while (!Fin() && (EsLetra(t_[p_]) || EsDigito(t_[p_])))
        ++p_;
    const QString corrida = t_.mid(a, p_ - a);
    const QString normal = NormalizarFormula(corrida);
    const auto piezas = normal == kImposible ? std::nullopt : PiezasFormula(normal);
    if (!piezas) {
        const auto [donde, pieza] = PiezaDesconocida(corrida);
        Fallar(FalloLectura::SimboloDesconocido, a + donde, pieza);
    }
    std::vector<Atomos> atomos;
    // Summing piece by piece merges repeated symbols, so a run that names the same element twice
    // gives one entry.
    for (const PiezaFormula& pieza : *piezas)
        Sumar(atomos, {{pieza.numero, EnteroDe(pieza.cuenta)}}, 1);
    Sumar(g.atomos, atomos, 1);
    g.vacio = false;
    for (qsizetype i = 0; i < normal.size();) {
        const bool cifra = EsDigito(normal[i]);
        qsizetype j = i;
        while (j < normal.size() && EsDigito(normal[j]) == cifra)
            ++j;
        Anotar(e, normal.mid(i, j - i), cifra ? EstiloTramo::Subindice : EstiloTramo::Normal);
        i = j;
    }
}

// Accepts "e-", "e⁻", "e^-" and "e^−" at p_. A "-" followed by ">" is left alone, because it
// begins an arrow. The formula is written "e-" for the plain form and "e^-" otherwise. The charge
// is -1 and no atoms are added.
bool Lector::LeerElectron(Especie& e) {
    if (Car(p_) != QLatin1Char('e')) return false;
    const qsizetype q = p_ + 1;
    const QChar c = Car(q);
    qsizetype largo = 0;
    if ((c == QLatin1Char('-') && Car(q + 1) != QLatin1Char('>')) || c == QChar(0x207B))
        largo = 1;
    else if (c == QLatin1Char('^') && (Car(q + 1) == QLatin1Char('-') || Car(q + 1) == QChar(kMenosUnicode)))
        largo = 2;
    if (largo == 0) return false;
    Anotar(e, QStringLiteral("e"), EstiloTramo::Normal);
    e.formula += c == QLatin1Char('-') ? QStringLiteral("-") : QStringLiteral("^-");
    e.tramos.append({EstiloTramo::Superindice, QStringLiteral("-")});
    e.carga = -1;
    p_ = q + largo;
    return true;
}

// Called at a "^" or at a superscript digit or sign. Superscripts are digits followed by an
// optional sign. After "^" the digits may come before the sign or after it, as in "^2+" or "^-2".
// A missing sign fails, and so do digits worth zero; no digits means 1. Worked: "^3+" gives 3,
// "^-" gives -1, and "²⁺" gives 2 with formula text "^2+".
void Lector::LeerCarga(Especie& e) {
    const qsizetype a = p_;
    const bool volada = t_[p_] != QLatin1Char('^');
    QString cifras;
    QChar signo;
    if (volada) {
        for (; !Fin() && CifraVolada(t_[p_]) >= 0; ++p_)
            cifras += QChar(u'0' + CifraVolada(t_[p_]));
        if (!Fin() && EsSignoVolado(t_[p_])) signo = t_[p_++].unicode() == 0x207A ? u'+' : u'-';
    } else {
        ++p_;
        cifras = Cifras().toString();
        const QChar c = Car(p_);
        if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QChar(kMenosUnicode)) {
            signo = c == QLatin1Char('+') ? u'+' : u'-';
            ++p_;
            // The sign came first, as in "^-2", so the digits are read after it.
            if (cifras.isEmpty()) cifras = Cifras().toString();
        }
    }
    if (signo.isNull() || (!cifras.isEmpty() && EnteroDe(cifras) == 0))
        Fallar(FalloLectura::CargaNoValida, a, t_.mid(a, qMax<qsizetype>(p_ - a, 1)));
    const Entero valor = EnteroDe(cifras);
    e.carga = signo == QLatin1Char('+') ? valor : Entero(-valor);
    // Kept as written, except that superscripts are written as a keyboard writes a charge.
    QString texto = volada ? cifras + signo : t_.mid(a + 1, p_ - a - 1);
    texto.replace(QChar(kMenosUnicode), QLatin1Char('-'));
    e.formula += QLatin1Char('^') + texto;
    // The display run always puts the digits before the sign, so "^-2" shows as "2-".
    e.tramos.append({EstiloTramo::Superindice, cifras + signo});
}

// A state label, after blanks or none; nothing is read unless one stands there at the end of the species.
bool Lector::LeerEstado(Especie& e) {
    qsizetype q = p_;
    while (q < t_.size() && Blanco(t_[q]))
        ++q;
    for (const QString& estado : kEstados) {
        // Example: in "NaCl(aq) + ..." the label "(aq)" matches and p_ moves past it; in "Fe(OH)3"
        // no label matches, and "(" is read as a bracket.
        if (QStringView(t_).mid(q).startsWith(estado) && FinDeEspecie(q + estado.size())) {
            Anotar(e, estado, EstiloTramo::Normal);
            p_ = q + estado.size();
            return true;
        }
    }
    return false;
}

// Reads the formula into e.atomos and into its texts. pila[0] is the top level, and each open
// bracket pushes a Grupo. A closing bracket folds its atoms into the group below, times the count
// after it. A hydrate's dot moves the top level into total, times its multiplier, and starts a new
// part. A state label and a charge are read only at the top level once something is there, each at
// most once, and after either only the other may follow.
void Lector::LeerFormula(Especie& e) {
    if (LeerElectron(e)) {
        SaltarBlancos();
        return;
    }
    std::vector<Grupo> pila(1);
    std::vector<Atomos> total;
    Entero multiplicador = 1; // of the hydrate's part being read
    bool carga = false, estado = false;
    while (!Fin()) {
        const QChar c = t_[p_];
        const bool raiz = pila.size() == 1 && !pila[0].vacio; // something read, no bracket open
        const bool punto = EsPunto(c);
        // Tried before brackets, so "(aq)" after a formula becomes a label and not a group.
        if (raiz && !estado && (c == QLatin1Char('(') || Blanco(c)) && LeerEstado(e)) {
            estado = true;
        } else if (raiz && !carga && (c == QLatin1Char('^') || EsSignoVolado(c) || CifraVolada(c) >= 0)) {
            LeerCarga(e);
            carga = true;
        } else if (carga || estado) { // NOLINT(bugprone-branch-clone): nothing follows a charge or a state
            break;
        } else if (EsLetra(c)) {
            LeerLetras(pila.back(), e);
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
            // Records where it opened; it stays empty until something is read inside.
            pila.push_back({{}, p_, c == QLatin1Char('(') ? QChar(u')') : QChar(u']'), true});
            Anotar(e, QString(c), EstiloTramo::Normal);
            ++p_;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']')) {
            // Checked in this order: nothing open, then a different closer, then an empty group,
            // which is reported at its opener.
            if (pila.size() == 1) Fallar(FalloLectura::CorcheteSinAbrir, p_, QString(c));
            if (c != pila.back().cierre) Fallar(FalloLectura::CorcheteDistinto, p_, QString(c));
            if (pila.back().vacio) Fallar(FalloLectura::GrupoVacio, pila.back().abre);
            Anotar(e, QString(c), EstiloTramo::Normal);
            ++p_;
            const QStringView cifras = Cifras();
            if (!cifras.isEmpty()) Anotar(e, cifras.toString(), EstiloTramo::Subindice);
            const Grupo cerrado = std::move(pila.back());
            pila.pop_back();
            // No count after the bracket means 1. Example: in "Ca(OH)2" the group O1 H1 is added
            // to Ca1 twice, giving Ca1 O2 H2.
            Sumar(pila.back().atomos, cerrado.atomos, EnteroDe(cifras));
            pila.back().vacio = false;
        } else if (punto && raiz) {
            // Example: for "CuSO4·5H2O", Cu1 S1 O4 goes to total times 1 and the multiplier
            // becomes 5. At the end H2 O1 is added times 5, giving Cu1 S1 O9 H10.
            const qsizetype lugar = p_++;
            Sumar(total, pila[0].atomos, multiplicador);
            pila[0] = Grupo{};
            SaltarBlancos();
            const QStringView cifras = Cifras();
            multiplicador = EnteroDe(cifras);
            SaltarBlancos();
            // Past blanks and its count, the dot must be followed by letters or a bracket.
            if (Fin() || !(EsLetra(t_[p_]) || t_[p_] == QLatin1Char('(') || t_[p_] == QLatin1Char('[')))
                Fallar(FalloLectura::NadaTrasPunto, lugar, QString(c));
            Anotar(e, QString(c) + cifras.toString(), EstiloTramo::Normal);
        } else if (Blanco(c) && raiz) {
            // Blanks may stand around a hydrate's dot: "CuSO4 · 5 H2O".
            qsizetype q = p_;
            while (q < t_.size() && Blanco(t_[q]))
                ++q;
            const QChar d = Car(q);
            // Blanks that lead to no dot end the formula; p_ stays before them, and the
            // SaltarBlancos after the loop moves past them.
            if (!EsPunto(d)) break;
            p_ = q;
        } else {
            break;
        }
    }
    // The innermost unclosed bracket is the one named.
    if (pila.size() > 1)
        Fallar(FalloLectura::CorcheteSinCerrar, pila.back().abre, QString(t_[pila.back().abre]));
    // Nothing was read. At a "+", an arrow or the end, the species is missing; at any other
    // character, that character is unexpected.
    if (pila[0].vacio) {
        if (Fin() || t_[p_] == QLatin1Char('+') || LargoFlecha(p_) > 0)
            Fallar(FalloLectura::EspecieVacia, p_);
        Fallar(FalloLectura::Caracter, p_, QString(t_[p_]));
    }
    // The last part, or the whole formula when there was no dot, joins total with its multiplier.
    Sumar(total, pila[0].atomos, multiplicador);
    e.atomos = std::move(total);
    SaltarBlancos();
}

// inicio is the first character after the blanks. clave is the formula with a trailing state label
// removed, so "H2O(l)" and "H2O(g)" share the clave "H2O".
Especie Lector::LeerEspecieEn(bool producto) {
    SaltarBlancos();
    Especie e;
    e.producto = producto;
    e.inicio = p_;
    e.coeficienteDado = LeerCoeficiente();
    LeerFormula(e);
    e.clave = e.formula;
    for (const QString& estado : kEstados)
        if (e.clave.endsWith(estado)) e.clave.chop(estado.size());
    return e;
}

// Reads species one after another; after each comes the end, a "+" or an arrow. At the single
// arrow productos turns true, which marks every later species as a product. numero_ rises before
// each species, so a fault inside one names it. A trailing "+" raises numero_ once more, to name
// the missing species. A missing arrow resets numero_ to 0, which blames the whole line.
Ecuacion Lector::LeerEcuacion() {
    // Checked before any reading, as is the species limit once per species.
    if (t_.size() > kLargoMaximoEcuacion) Fallar(FalloLectura::LineaLarga, -1, QString::number(t_.size()));
    Ecuacion ecuacion;
    bool productos = false;
    SaltarBlancos();
    if (Fin()) Fallar(FalloLectura::Vacia, -1);
    while (true) {
        SaltarBlancos();
        if (const qsizetype largo = LargoFlecha(p_); largo > 0 && !productos && ecuacion.especies.empty())
            Fallar(FalloLectura::SinReactivos, p_, t_.mid(p_, largo));
        if (++numero_ > kEspeciesMaximas) Fallar(FalloLectura::DemasiadasEspecies, p_);
        if (Car(p_) == QLatin1Char('+')) Fallar(FalloLectura::EspecieVacia, p_);
        ecuacion.especies.push_back(LeerEspecieEn(productos));
        if (Fin()) break;
        if (t_[p_] == QLatin1Char('+')) {
            // "Na+ + Cl^-": a sign stuck to a formula and followed by no species was meant as its charge.
            const qsizetype mas = p_++;
            const bool pegado = mas > 0 && !Blanco(t_[mas - 1]);
            SaltarBlancos();
            // Example: in "Na+ + Cl^-" the first "+" is stuck to "Na" and another "+" follows, so
            // it is reported as a charge without "^"; "Na+Cl" passes, because a species follows.
            if (pegado && (Fin() || LargoFlecha(p_) > 0 || t_[p_] == QLatin1Char('+')))
                Fallar(FalloLectura::CargaSinCircunflejo, mas, QStringLiteral("+"));
            if (Fin() || LargoFlecha(p_) > 0) {
                ++numero_;
                Fallar(FalloLectura::EspecieVacia, p_);
            }
        } else if (const qsizetype largo = LargoFlecha(p_); largo > 0) {
            if (productos) Fallar(FalloLectura::VariasFlechas, p_, t_.mid(p_, largo));
            productos = true;
            const qsizetype flecha = p_;
            p_ += largo;
            SaltarBlancos();
            if (Fin()) Fallar(FalloLectura::SinProductos, flecha, t_.mid(flecha, largo));
        } else {
            // A stray "-" after a formula, as in "Cl- + Na^+", gets the hint about "^" instead of
            // the plain unexpected-character message.
            const QChar c = t_[p_];
            if (c == QLatin1Char('-') || c == QChar(kMenosUnicode))
                Fallar(FalloLectura::CargaSinCircunflejo, p_, QString(c));
            Fallar(FalloLectura::Caracter, p_, QString(c));
        }
    }
    if (!productos) {
        numero_ = 0;
        Fallar(FalloLectura::SinFlecha, -1);
    }
    return ecuacion;
}

// Reads a single species, with no "+" or arrow allowed. numero_ is 1, and anything left after the
// species, trailing blanks aside, is an unexpected character.
Especie Lector::LeerSola() {
    if (t_.size() > kLargoMaximoEcuacion) Fallar(FalloLectura::LineaLarga, -1, QString::number(t_.size()));
    SaltarBlancos();
    if (Fin()) Fallar(FalloLectura::Vacia, -1);
    numero_ = 1;
    Especie e = LeerEspecieEn(false);
    if (!Fin()) Fallar(FalloLectura::Caracter, p_, QString(t_[p_]));
    return e;
}

// Runs leer and turns a thrown Fallo into a Lectura holding a default T and the error. On success
// the error keeps the tipo Ninguno, so Bien() is true.
template <typename T, typename F> Lectura<T> Leer(F&& leer) {
    try {
        return {leer(), {}};
    } catch (const Fallo& fallo) {
        return {T{}, fallo.error};
    }
}

} // namespace

Lectura<Ecuacion> LeerEcuacion(const QString& linea) {
    return Leer<Ecuacion>([&] { return Lector(linea).LeerEcuacion(); });
}

Lectura<Especie> LeerEspecie(const QString& texto) {
    return Leer<Especie>([&] { return Lector(texto).LeerSola(); });
}

} // namespace corvane
