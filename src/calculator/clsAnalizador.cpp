#include "calculator/clsAnalizador.h"

#include "calculator/modCaracteres.h"
#include "calculator/modElementos.h"
#include "calculator/modErroresCalculo.h"
#include "core/TextoNumero.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <new>
#include <string>

namespace corvane {

namespace {

// A failure ends the whole evaluation: it unwinds to ParseExpression, which reports it.
struct Fallo {
    qint32 codigo;
    QString mensaje;
};

[[noreturn]] void Fallar(int codigo) {
    throw Fallo{codigo, MensajeError(codigo)};
}

// Operator table, indices 1 to 7; 0 stands for no operator.
constexpr char16_t kOperadores[] = {u'+', u'-', u'*', u'/', u'(', u')', u'^'};
enum { OpNinguno, OpMas, OpMenos, OpPor, OpEntre, OpAbre, OpCierra, OpPotencia };

class Nivel {
public:
    Nivel(int& contador, int maximo) : contador_(contador) {
        if (++contador_ > maximo) {
            --contador_;
            Fallar(ErrorAnidamiento);
        }
    }
    ~Nivel() { --contador_; }
    Nivel(const Nivel&) = delete;
    Nivel& operator=(const Nivel&) = delete;

private:
    int& contador_;
};

double Comprobar(double valor) {
    if (!std::isfinite(valor)) Fallar(ErrorDesbordamiento);
    return valor;
}

double Potencia(double base, double exponente) {
    const double valor = std::pow(base, exponente);
    if (std::isnan(valor)) Fallar(ErrorPotencia);
    if (std::isinf(valor)) Fallar(base == 0 ? ErrorDivisionPorCero : ErrorDesbordamiento);
    return valor;
}

bool EsNumeroSimple(const QString& texto) {
    int separadores = 0;
    bool cifras = false;
    for (const QChar c : texto) {
        if (EsSeparador(c))
            ++separadores;
        else if (EsDigito(c))
            cifras = true;
        else
            return false;
    }
    return cifras && separadores <= 1;
}

} // namespace

clsAnalizador::clsAnalizador(clsUniversal& almacen) : clsAnalizador(almacen, nullptr) {}

clsAnalizador::clsAnalizador(clsUniversal& almacen, PresupuestoLinea* presupuesto)
    : almacen_(almacen), heredado_(presupuesto) {
    strLocalDecimalPoint = QLocale().toString(2.2, 'f', 1).contains(QLatin1Char('.')) ? QStringLiteral(".")
                                                                                      : QStringLiteral(",");
}

clsAnalizador::clsAnalizador(clsUniversal& almacen, const QString& puntoDecimal,
                             PresupuestoLinea* presupuesto)
    : strLocalDecimalPoint(puntoDecimal), almacen_(almacen), heredado_(presupuesto) {}

bool clsAnalizador::IsTokenChar(QChar strChar) {
    return EsOperador(strChar);
}

void clsAnalizador::SetErrSource(const QString& rutina) {
    fuenteError_ += QStringLiteral("->") + rutina;
}

double clsAnalizador::ParseExpression(const QString& Expression) {
    const QString recortado = RecortarBlancos(Expression);
    if (recortado.isEmpty()) {
        strVisualizacionFinal.clear();
        errNumber = 0;
        errDescription.clear();
        return 0;
    }
    fuenteError_.clear();
    if (!heredado_) propio_ = PresupuestoLinea{}; // a whole line starts with the whole budget
    PresupuestoLinea& presupuesto = Presupuesto();
    bool revisado = false;
    try {
        const Nivel nivel(presupuesto.anidamiento, kAnidamientoMaximo);
        presupuesto.trabajo += 1 + recortado.size() / 64; // each piece, and each stretch of text it scans
        if (presupuesto.trabajo > kTrabajoMaximo) Fallar(ErrorDemasiadoTrabajo);
        texto_.Asignar(recortado);
        largoOperador_ = 0;
        parentesisCerrado_ = false;
        parentesis_ = 0;
        conSumaArriba_ = false;
        CheckExpression();
        revisado = true;
        const double valor = ParseNumExp();
        SkipBlanks();
        if (mPosition <= Largo()) Fallar(ErrorSintaxis);
        strVisualizacionFinal = texto_.Texto();
        errDescription.clear();
        errNumber = 0;
        return valor;
    } catch (const Fallo& fallo) {
        errNumber = fallo.codigo;
        errDescription = fallo.mensaje;
    } catch (const std::bad_alloc&) {
        errNumber = ErrorDemasiadoTrabajo;
        errDescription = MensajeError(ErrorDemasiadoTrabajo);
    }
    if (revisado) strVisualizacionFinal = texto_.Texto();
    SetErrSource(QStringLiteral("Parsing routine"));
    return 0;
}

void clsAnalizador::CheckExpression() {
    const QChar primero = Car(1);
    const QChar ultimo = Car(Largo());
    if (!EsDigito(primero) && !EsCaracterNombre(primero) && primero != QLatin1Char('(') &&
        primero != QLatin1Char('-') && primero != QLatin1Char('+'))
        Fallar(ErrorSintaxis);
    if (!EsDigito(ultimo) && !EsCaracterNombre(ultimo) && ultimo != QLatin1Char(')')) Fallar(ErrorSintaxis);
    int saldo = 0;
    for (int p = 1; p <= Largo(); ++p) {
        const QChar c = Car(p);
        if (c == QLatin1Char('('))
            ++saldo;
        else if (c == QLatin1Char(')') && --saldo < 0)
            Fallar(ErrorFaltanParentesis);
    }
    if (saldo != 0) Fallar(ErrorFaltanParentesis);
    mPosition = 1;
}

void clsAnalizador::SkipBlanks() {
    mPosition = SaltarBlancos(mPosition);
}

int clsAnalizador::GetOperator() {
    SkipBlanks();
    if (mPosition > Largo()) return OpNinguno;
    const char16_t c = Car(mPosition).unicode();
    for (int k = 0; k < 7; ++k) {
        if (c == kOperadores[k]) {
            largoOperador_ = 1;
            return k + 1;
        }
    }
    largoOperador_ = 0;
    return OpNinguno;
}

void clsAnalizador::SkipOperator() {
    mPosition += largoOperador_;
    SkipBlanks();
}

QString clsAnalizador::GetArgument(int inicio) const {
    int profundidad = 1;
    int p = inicio;
    for (; p <= Largo(); ++p) {
        const QChar c = Car(p);
        if (c == QLatin1Char('('))
            ++profundidad;
        else if (c == QLatin1Char(')') && --profundidad == 0)
            break;
    }
    return texto_.mid(inicio - 1, p - inicio);
}

double clsAnalizador::ParseNumExp() {
    double a = ParseTerm(Lugar::InicioSuma);
    while (!parentesisCerrado_ && mPosition <= Largo()) {
        const int op = GetOperator();
        if (op == OpMas || op == OpMenos || op == OpAbre) conSumaArriba_ = conSumaArriba_ || parentesis_ == 0;
        switch (op) {
        case OpMas:
            SkipOperator();
            a = Comprobar(a + ParseTerm());
            break;
        case OpMenos:
            SkipOperator();
            a = Comprobar(a - ParseTerm());
            break;
        case OpAbre:
            a = Comprobar(a + ParseTerm());
            break; // "(x)(3)" and "pi(2)" add
        case OpNinguno:
            if (mPosition > Largo()) return a;
            Fallar(ErrorSintaxis);
        default:
            return a;
        }
    }
    return a;
}

double clsAnalizador::ParseTerm(Lugar primero) {
    double a = ParseValue(primero);
    while (!parentesisCerrado_ && mPosition <= Largo()) {
        switch (GetOperator()) {
        case OpPor:
            SkipOperator();
            a = Comprobar(a * ParseValue(Lugar::Suelto));
            break;
        case OpEntre: {
            SkipOperator();
            const double divisor = ParseValue(Lugar::Suelto);
            if (divisor == 0) Fallar(ErrorDivisionPorCero);
            a = Comprobar(a / divisor);
            break;
        }
        case OpNinguno:
            if (mPosition > Largo()) return a;
            Fallar(ErrorSintaxis);
        default:
            return a;
        }
    }
    return a;
}

// The exponent of "^" is a whole term, so "2^3*2" is 2^6, and "-2^2" is -(2^2).
double clsAnalizador::ParseValue(Lugar lugar) {
    const Nivel nivel(Presupuesto().profundidad, kProfundidadMaxima);
    double signo = 1;
    int op = GetOperator();
    if (op == OpMenos || op == OpMas) {
        if (op == OpMenos) signo = -1;
        if (lugar == Lugar::InicioSuma) lugar = Lugar::InicioTermino;
        SkipOperator();
        op = GetOperator();
    }
    if (op == OpAbre) {
        SkipOperator();
        ++parentesis_;
        const double v = ParseNumExp();
        --parentesis_;
        if (parentesisCerrado_)
            parentesisCerrado_ = false; // a formula group has read the ")"
        else
            SkipOperator();
        op = GetOperator();
        if (op == OpPotencia) {
            SkipOperator();
            const double e = ParseTerm();
            return signo * Potencia(v, e);
        }
        if (op == OpNinguno && mPosition <= Largo()) {           // "(2)x" is 2·x
            conSumaArriba_ = conSumaArriba_ || parentesis_ == 0; // it takes in the rest of the term
            const double t = ParseTerm(lugar == Lugar::Suelto ? Lugar::TrasCierreSuelto : Lugar::TrasCierre);
            return Comprobar(signo * v * t);
        }
        return signo * v;
    }
    const double v = ParseAtom(lugar);
    if (!parentesisCerrado_ && GetOperator() == OpPotencia) {
        SkipOperator();
        const double e = ParseTerm();
        return signo * Potencia(v, e);
    }
    return signo * v;
}

double clsAnalizador::ParseAtom(Lugar lugar) {
    if (mPosition > Largo()) Fallar(ErrorSintaxis);
    const int inicio = mPosition;
    const QChar c = Car(inicio);
    if (EsDigito(c)) return Numero(inicio, lugar);
    if (EsLetra(c)) return Nombre(inicio);
    Fallar(ErrorSintaxis);
}

// The digits (and one separator) of texto[inicio, fin), read whatever the system's decimal separator.
double clsAnalizador::LeerDigitos(int inicio, int fin) const {
    // Digits past the first few hundred cannot move a double; a number of a million digits is read at once.
    constexpr std::size_t kCifrasUtiles = 800;
    std::string cifras;
    cifras.reserve(std::min<std::size_t>(fin - inicio, kCifrasUtiles));
    bool enFraccion = false;
    std::size_t enteras = 0;
    for (int p = inicio; p < fin && cifras.size() < kCifrasUtiles; ++p) {
        const QChar c = Car(p);
        if (EsSeparador(c)) {
            enFraccion = true;
            cifras.push_back('.');
        } else if (enFraccion || c != QLatin1Char('0') || enteras > 0) {
            cifras.push_back(static_cast<char>(c.unicode()));
            if (!enFraccion) ++enteras;
        }
    }
    if (enteras > 309) Fallar(ErrorDesbordamiento); // whatever follows, beyond 1.8E+308
    if (!cifras.empty() && cifras.back() == '.') cifras.pop_back();
    if (cifras.empty() || cifras == ".") return 0;
    double valor = 0;
    const auto resultado = std::from_chars(cifras.data(), cifras.data() + cifras.size(), valor);
    if (resultado.ec == std::errc::result_out_of_range) {
        if (enteras > 0) Fallar(ErrorDesbordamiento);
        return 0; // too small for a double
    }
    return valor;
}

double clsAnalizador::Numero(int inicio, Lugar lugar) {
    int i = inicio + 1;
    int separador = 0;
    while (i <= Largo() && (EsDigito(Car(i)) || EsSeparador(Car(i)))) {
        if (EsSeparador(Car(i))) {
            if (separador != 0) Fallar(ErrorVariasComas);
            separador = i;
        }
        ++i;
    }
    const double valor = LeerDigitos(inicio, i);
    mPosition = i;
    if (i > Largo()) return valor;

    const QChar c = Car(i);
    if (EsLetra(c) || c == QLatin1Char('(')) {
        // The chunk: letters, digits and "_", and whole parenthesised parts.
        int fin = i;
        int profundidad = 0;
        for (; fin <= Largo(); ++fin) {
            const QChar d = Car(fin);
            if (EsDigito(d) || EsCaracterNombre(d)) continue;
            if (d == QLatin1Char('('))
                ++profundidad;
            else if (profundidad > 0) {
                if (d == QLatin1Char(')')) --profundidad;
            } else
                break;
        }
        const int largo = fin - i;
        const bool letraE = c == QLatin1Char('e') || c == QLatin1Char('E');
        if (letraE && largo == 1 && fin <= Largo() &&
            (Car(fin) == QLatin1Char('+') || Car(fin) == QLatin1Char('-'))) {
            texto_.Cambiar(i - 1, QLatin1Char('E'));
            mPosition = fin;
            return Exponente(valor);
        }
        if (letraE && largo >= 2) {
            bool cifras = true;
            for (int p = i + 1; p < fin; ++p)
                cifras = cifras && EsDigito(Car(p));
            if (cifras) {
                texto_.Reemplazar(i - 1, 1, QStringLiteral("E+"));
                mPosition = i + 1;
                return Exponente(valor);
            }
        }
        if (letraE && !(largo == 1 && fin > Largo())) Fallar(ErrorSintaxis);
        return ProductoImplicito(inicio, valor, i, fin, lugar);
    }
    // A number ends before an operator or a ")", whatever follows that ")", or at the end, blanks allowed
    // in between: "((2))+1" and "( 2 + 3 )" are read, while "2 3" and "2 x" are not.
    SkipBlanks();
    const bool completo =
        mPosition > Largo() || IsTokenChar(Car(mPosition)) || Car(mPosition) == QLatin1Char(')');
    if (!completo) Fallar(ErrorSintaxis);
    return valor;
}

// An implicit product: "2x" is read as "2*x" by a separate parser, and shown so, within parentheses where
// the text around would bind it otherwise: "(2*x)^2", "8/(2*x)". The number is texto[inicio, inicioTrozo),
// the name or parenthesised part that it multiplies texto[inicioTrozo, finTrozo).
double clsAnalizador::ProductoImplicito(int inicio, double valor, int inicioTrozo, int finTrozo,
                                        Lugar lugar) {
    QString visual;
    bool simple = false;
    const double producto = Anidado(TextoNumeroCalculo(valor) + QLatin1Char('*') +
                                        texto_.mid(inicioTrozo - 1, finTrozo - inicioTrozo),
                                    &visual, &simple);
    const int p = SaltarBlancos(finTrozo);
    const QChar despues = Car(p); // QChar() at the end
    // "2*x" then "*3" or "/3" still multiplies 2·x; a sum such as "2*x(3)" is only itself where sums are
    // read.
    const bool suma = despues.isNull() || despues == QLatin1Char('+') || despues == QLatin1Char('-') ||
                      despues == QLatin1Char('(') || despues == QLatin1Char(')');
    const bool aparte = despues == QLatin1Char('^') ||
                        (simple ? lugar == Lugar::Suelto : !(lugar == Lugar::InicioSuma && suma));
    // A formula at the end of the product would take in what follows: after blanks, a "(" as its group,
    // argument or rest, which two pairs of parentheses keep apart, since a name before the ")" of one pair
    // takes in what follows that ")"; so does a name before a ")" of the line ("(85*H2O)x" is 85·(H2O + x)).
    const QChar tras = Car(SaltarBlancos(p + 1));
    if (lugar == Lugar::TrasCierreSuelto) {
        // After "8/(2)", "*" would end the divisor and "(" be added to it: no display of "3x^2" keeps both.
    } else if (despues == QLatin1Char('(')) {
        visual = QStringLiteral("((") + visual + QStringLiteral("))");
    } else if (aparte || (despues == QLatin1Char(')') && !tras.isNull() && !IsTokenChar(tras) &&
                          tras != QLatin1Char(')') && TerminaEnFormula(visual))) {
        visual = QLatin1Char('(') + visual + QLatin1Char(')');
    }
    // Parentheses right after "(2)" would be added to it, not multiplied: "(2)3x^2" is shown as
    // "(2)*(3*x)^2".
    if (lugar == Lugar::TrasCierre && visual.startsWith(QLatin1Char('('))) visual.prepend(QLatin1Char('*'));
    texto_.Reemplazar(inicio - 1, finTrozo - inicio, visual);
    mPosition = inicio + static_cast<int>(visual.size());
    return producto;
}

int clsAnalizador::SaltarBlancos(int posicion) const {
    while (posicion <= Largo() && EsBlanco(Car(posicion)))
        ++posicion;
    return posicion;
}

// Whether a display text ends in a name that is no constant, read as a formula; a run of digits and letters
// after a ")" is a formula's count and rest instead.
bool clsAnalizador::TerminaEnFormula(const QString& visual) const {
    qsizetype k = visual.size();
    while (k > 0 && (EsCaracterNombre(visual[k - 1]) || EsDigito(visual[k - 1])))
        --k;
    if (k > 0 && visual[k - 1] == QLatin1Char(')')) return false;
    while (k < visual.size() && !EsLetra(visual[k]))
        ++k;
    return k < visual.size() && !almacen_.ConstExists(visual.mid(k));
}

// mPosition is on the exponent's sign; the exponent is a whole signed value.
double clsAnalizador::Exponente(double mantisa) {
    const double g = ParseValue(Lugar::Suelto);
    const double valor = Comprobar(mantisa * Potencia(10, g));
    SkipBlanks();
    return valor;
}

double clsAnalizador::Nombre(int inicio) {
    int i = inicio + 1;
    while (i <= Largo() && (EsCaracterNombre(Car(i)) || EsDigito(Car(i))))
        ++i;
    const QString nombre = texto_.mid(inicio - 1, i - inicio);
    mPosition = i;
    const int siguiente = GetOperator();

    if (siguiente == OpAbre) {
        const QString funcion = almacen_.FunctionExists(nombre);
        if (!funcion.isEmpty()) return LlamarFuncion(inicio, nombre, funcion);
    }
    if (almacen_.ConstExists(nombre)) { // before the element symbols: a constant "c" is not carbon
        for (int k = 0; k < nombre.size(); ++k)
            texto_.Cambiar(inicio - 1 + k, nombre[k].toLower());
        return almacen_.ValorConstante(nombre);
    }
    if (siguiente == OpCierra) return GrupoFormula(0);

    const QString formula = NormalizarFormula(nombre);
    if (formula == kImposible) Fallar(ErrorSintaxis);
    if (formula.size() == nombre.size()) {
        for (int k = 0; k < formula.size(); ++k)
            texto_.Cambiar(inicio - 1 + k, formula[k]);
    } else { // a classic symbol shown as today's: "Uub" is "Cn"
        texto_.Reemplazar(inicio - 1, nombre.size(), formula);
        mPosition += static_cast<int>(formula.size() - nombre.size());
    }
    const double masa = Anidado(ExpresionMasaMolar(formula));
    if (siguiente == OpAbre) {
        ++mPosition;
        return GrupoFormula(masa);
    }
    return masa;
}

double clsAnalizador::LlamarFuncion(int inicio, const QString& nombre, const QString& funcion) {
    SkipOperator();
    const int a = mPosition;
    const QString argumento = GetArgument(a);
    if (argumento.isEmpty()) Fallar(ErrorSintaxis); // "sin()" has no value to take
    QString visual;
    const double x = Anidado(argumento, &visual);
    for (int k = 0; k < nombre.size(); ++k)
        texto_.Cambiar(inicio - 1 + k, funcion[k]);
    texto_.Reemplazar(a - 1, argumento.size(), visual);
    mPosition = a + static_cast<int>(visual.size());
    GetOperator();
    SkipOperator();

    // A failure left over from an earlier call must not be taken for this call's.
    almacen_.errNumber = 0;
    almacen_.errDescription.clear();
    const double valor = almacen_.IsBuiltinFunction(funcion)
                             ? almacen_.CallBuiltinFunction(funcion, x)
                             : almacen_.CallUserDefinedFunction(funcion, x, &Presupuesto());
    if (almacen_.errNumber != 0) {
        Fallo fallo{almacen_.errNumber, almacen_.errDescription};
        almacen_.errNumber = 0;
        almacen_.errDescription.clear();
        throw fallo;
    }
    return valor;
}

// A parenthesised part of a formula with its multiplier and the rest of the formula after it:
// "Ca(OH)2H2O" is m(Ca) + 2·m(OH) + m(H2O). `valor` is the mass read before the group.
double clsAnalizador::GrupoFormula(double valor) {
    if (Car(mPosition) == QLatin1Char(')')) {
        // The name closed a parenthesised part: the group begins after the "(" or operator before it.
        int profundidad = 0;
        int comienzo = 1;
        for (int p = mPosition; p >= 1; --p) {
            const QChar c = Car(p);
            if (c == QLatin1Char(')')) {
                ++profundidad;
            } else if ((c == QLatin1Char('(') || IsTokenChar(c)) && --profundidad <= 0) {
                comienzo = p + 1;
                break;
            }
        }
        mPosition = comienzo;
        parentesisCerrado_ = true;
    }
    const int inicioGrupo = mPosition;
    const QString grupo = GetArgument(inicioGrupo);
    int cierre = inicioGrupo + static_cast<int>(grupo.size());
    double valorGrupo = 0;
    if (EsNumeroSimple(grupo)) {
        valor = Comprobar(LeerDigitos(inicioGrupo, cierre) * valor); // "H2O(2)": the group multiplies
    } else {
        QString visual;
        valorGrupo = Anidado(grupo, &visual);
        if (EsNumeroSimple(visual)) visual = grupo; // "Ca( 2 )" shown as "Ca(2)" would multiply
        texto_.Reemplazar(inicioGrupo - 1, grupo.size(), visual);
        cierre = inicioGrupo + static_cast<int>(visual.size());
    }

    int p = cierre + 1;
    const int inicioMultiplicador = p;
    while (p <= Largo() && EsDigito(Car(p)))
        ++p;
    if (p > inicioMultiplicador) valorGrupo = Comprobar(valorGrupo * LeerDigitos(inicioMultiplicador, p));
    mPosition = p;

    // The rest ends at an operator or a ")" outside its own parentheses.
    int fin = p;
    int profundidad = 0;
    for (; fin <= Largo(); ++fin) {
        const QChar c = Car(fin);
        if (c == QLatin1Char('('))
            ++profundidad;
        else if ((c == QLatin1Char(')') && --profundidad < 0) || (IsTokenChar(c) && profundidad == 0))
            break;
    }
    const QString resto = texto_.mid(p - 1, fin - p);
    QString visualResto;
    const double valorResto = Anidado(resto, &visualResto);
    // The blanks before a rest such as " 2" keep it apart from the multiplier: "Ca(OH)2 2" is no "Ca(OH)22".
    if (!visualResto.isEmpty() && EsDigito(visualResto.front()))
        visualResto.prepend(resto.left(resto.indexOf(RecortarBlancos(resto))));
    texto_.Reemplazar(p - 1, resto.size(), visualResto);
    mPosition = p + static_cast<int>(visualResto.size());
    return Comprobar(valorGrupo + valor + valorResto);
}

double clsAnalizador::Anidado(const QString& texto, QString* visualizacion, bool* simple) {
    clsAnalizador pieza(almacen_, strLocalDecimalPoint, &Presupuesto());
    const double valor = pieza.ParseExpression(texto);
    if (pieza.errNumber != 0) throw Fallo{pieza.errNumber, pieza.errDescription};
    if (visualizacion) *visualizacion = pieza.strVisualizacionFinal;
    if (simple) *simple = !pieza.conSumaArriba_;
    return valor;
}

} // namespace corvane
