/*
 * Keeps the calculator's named values and one-argument functions as pairs of keyed lists: one list
 * maps a key to its value or body, and the other holds the keys in list order. Every key passes
 * through Clave. Each addition goes through NombreAceptable, which records a refusal in errNumber
 * and errDescription rather than stopping the caller. Reemplazar swaps an entry in place and
 * restores it when the new one is refused. LoadFromFile fills the lists from the settings file and
 * then loads a collection. A user function runs by writing its argument into the body and parsing
 * that text with a new clsAnalizador over this same store.
 */
#include "calculator/clsUniversal.h"

#include "calculator/clsAnalizador.h"
#include "calculator/modCaracteres.h"
#include "calculator/modColecciones.h"
#include "calculator/modErroresCalculo.h"
#include "core/ArchivoPerfil.h"
#include "core/RestablecerEstado.h"
#include "core/TextoNumero.h"
#include "core/modIni.h"
#include "core/modValores.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <functional>

namespace corvane {

namespace {

// Every lookup and insertion key comes from here, so " Pi" and "pi" name the same entry.
QString Clave(const QString& nombre) {
    return RecortarEspacios(nombre).toLower();
}

// Digits, optionally followed by "e" and digits: the names made only of letters and digits that still read
// as numbers ("12", "1e5"). Every other number has a character that no name may have.
bool LeeComoNumero(const QString& clave) {
    qsizetype i = 0;
    while (i < clave.size() && EsDigito(clave[i]))
        ++i;
    if (i == 0) return false;
    if (i == clave.size()) return true;
    if (clave[i] != QLatin1Char('e')) return false;
    // `exponente` is the index just past the "e". For "1e5" it is 2 and the digits run to 3, so
    // the result is true; "1e" stops at 2, so it is false and can be a name.
    const qsizetype exponente = ++i;
    while (i < clave.size() && EsDigito(clave[i]))
        ++i;
    return i > exponente && i == clave.size();
}

} // namespace

// A function-local static, built on the first call and shared by every caller.
clsUniversal& Universal() {
    static clsUniversal almacen;
    return almacen;
}

namespace {

// Pairs the store with a way to empty it and a fingerprint of its visible state: the angle unit,
// the pending error, the settings file, whether "ans" exists, and every line ListSomething gives.
const PiezaEstado kAlmacen(
    "almacen", [] { Universal().Vaciar(); },
    [] {
        const clsUniversal& u = Universal();
        QStringList textos{u.strDegreeUnit, QString::number(u.errNumber), u.errDescription,
                           u.ArchivoAlmacen(), QString::number(u.ConstExists(QStringLiteral("ans")))};
        // Lists 0, 1 and 2 are the constants without "ans", the functions and the collection.
        for (qint16 lista = 0; lista <= 2; ++lista)
            textos += u.ListSomething(lista);
        return Huella(textos);
    });

} // namespace

// Code and message are always set together, so the description matches the number.
void clsUniversal::Fallar(int codigo) {
    errNumber = codigo;
    errDescription = MensajeError(codigo);
}

bool clsUniversal::ConstExists(const QString& Name) const {
    return constantes_.Contains(Clave(Name));
}

double clsUniversal::ValorConstante(const QString& Name) const {
    return constantes_.Item(Clave(Name));
}

// Both lists drop the key together, so the value list and the order list stay in step.
void clsUniversal::RemoveConstant(const QString& Name) {
    const QString clave = Clave(Name);
    constantes_.Remove(clave);
    nombresConstantes_.Remove(clave);
}

bool clsUniversal::IsBuiltinFunction(const QString& Name) const {
    static const char* const kIncorporadas[] = {"sqr",
                                                "sin",
                                                "cos",
                                                "tan",
                                                "log",
                                                "ln",
                                                "asin",
                                                "acos",
                                                "atan",
                                                "inv",
                                                "factorial",
                                                "abs",
                                                "celsius2fahrenheit",
                                                "celsiusafahrenheit",
                                                "fahrenheit2celsius",
                                                "fahrenheitacelsius",
                                                "hex",
                                                "int",
                                                "oct"};
    // The key is normalised again, so callers may pass untrimmed or mixed-case names.
    const QString clave = Clave(Name);
    for (const char* nombre : kIncorporadas)
        if (clave == QLatin1String(nombre)) return true;
    return false;
}

QString clsUniversal::FunctionExists(const QString& Name) const {
    const QString clave = Clave(Name);
    // `||` binds tighter than `?:`, so a match in either the user list or the built-in list
    // returns the key.
    return funciones_.Contains(clave) || IsBuiltinFunction(clave) ? clave : QString();
}

bool clsUniversal::NombreAceptable(const QString& clave) {
    // An empty key starts as invalid, because the loop below never runs for it.
    bool caracteresValidos = !clave.isEmpty();
    for (const QChar c : clave)
        if (!EsCaracterNombre(c) && !EsDigito(c)) caracteresValidos = false;
    // The order of the checks sets which error wins. "12" is reported as not valid even when "12"
    // could never exist, and "e" passes the existence check before being refused as reserved.
    if (LeeComoNumero(clave) || !caracteresValidos) {
        Fallar(ErrorNombreNoValido);
        return false;
    }
    if (ConstExists(clave) || !FunctionExists(clave).isEmpty()) {
        Fallar(ErrorNombreExiste);
        return false;
    }
    if (clave == QLatin1String("e")) {
        Fallar(ErrorPalabraReservada);
        return false;
    }
    return true;
}

void clsUniversal::AddConstant(const QString& Name, double Value, qint16 Position) {
    const QString clave = Clave(Name);
    if (!NombreAceptable(clave)) return;
    // The same key goes into both lists at the same Position, so the order list mirrors the value
    // list.
    constantes_.Add(clave, Value, Position);
    nombresConstantes_.Add(clave, clave, Position);
}

void clsUniversal::AddFunction(const QString& Name, const QString& Expression, qint16 Position) {
    const QString clave = Clave(Name);
    if (!NombreAceptable(clave)) return;
    // CallUserDefinedFunction substitutes the argument at exactly this text, so a body without it
    // could never use its argument.
    if (!Expression.contains(QLatin1String("(x)"))) {
        Fallar(ErrorFaltaParametro);
        return;
    }
    funciones_.Add(clave, Expression, Position);
    nombresFunciones_.Add(clave, clave, Position);
}

void clsUniversal::RemoveFunction(const QString& Name) {
    const QString clave = FunctionExists(Name);
    if (clave.isEmpty()) return;
    funciones_.Remove(clave);
    nombresFunciones_.Remove(clave);
}

void clsUniversal::AgregarConstanteTexto(const QString& Name, const QString& Value, qint16 Position) {
    bool ok = false;
    // The value text is parsed before any check on the name, so a bad number hides a bad name.
    const double valor = CDblUniversal(Value, &ok);
    if (!ok)
        Fallar(ErrorValorNoNumerico);
    else
        AddConstant(Name, valor, Position);
}

namespace {

// Takes `clave` out of both lists, lets `agregar` add the new entry at its place, and puts the old entry back
// there when the new one is refused (errNumber set). A success leaves errNumber as it was.
template <typename T>
void Reemplazar(qint32& errNumber, ListaClaves<T>& valores, ListaClaves<QString>& nombres,
                const QString& clave, const std::function<void(qint16)>& agregar) {
    // The last entry gets -1 and goes back to the end. With a, b, c, replacing a gives 1, so the
    // new entry is added before the first entry and stays first.
    const qint16 posicion = clsUniversal::RetrieveItemPosition(nombres, clave);
    const T anterior = valores.Item(clave);
    const qint32 antes = errNumber;
    // A refusal is detected by errNumber becoming non-zero, so an earlier error still pending must
    // not count as one.
    errNumber = 0;
    valores.Remove(clave);
    nombres.Remove(clave);
    agregar(posicion);
    if (errNumber == 0) {
        errNumber = antes;
        return;
    }
    // The old value and key return at their old position, and errNumber keeps the new refusal for
    // the caller.
    valores.Add(clave, anterior, posicion);
    nombres.Add(clave, clave, posicion);
}

} // namespace

void clsUniversal::ReemplazarConstante(const QString& anterior, const QString& Name, const QString& Value) {
    const QString clave = Clave(anterior);
    // When `anterior` is not a constant, this is a plain addition at the end.
    if (!constantes_.Contains(clave)) return AgregarConstanteTexto(Name, Value, -1);
    Reemplazar(errNumber, constantes_, nombresConstantes_, clave,
               [&](qint16 posicion) { AgregarConstanteTexto(Name, Value, posicion); });
}

void clsUniversal::ReemplazarFuncion(const QString& anterior, const QString& Name,
                                     const QString& Expression) {
    const QString clave = Clave(anterior);
    if (!funciones_.Contains(clave)) return AddFunction(Name, Expression, -1);
    Reemplazar(errNumber, funciones_, nombresFunciones_, clave,
               [&](qint16 posicion) { AddFunction(Name, Expression, posicion); });
}

void clsUniversal::FijarAns(double valor) {
    // Removing first keeps the existence check in NombreAceptable from refusing the new value.
    RemoveConstant(QStringLiteral("Ans"));
    const qint32 numero = errNumber;
    const QString descripcion = errDescription;
    // The addition fails when a user function already owns the name "ans"; the saved error is put
    // back below.
    AddConstant(QStringLiteral("Ans"), valor, -1);
    // A user function called "ans" keeps the name; that is no failure of the line just evaluated.
    errNumber = numero;
    errDescription = descripcion;
}

double clsUniversal::CallUserDefinedFunction(const QString& Name, double Argument,
                                             PresupuestoLinea* presupuesto) {
    QString cuerpo = funciones_.Item(Clave(Name));
    // Each "(x)" becomes the argument in parentheses, as TextoNumeroCalculo writes it. The
    // parentheses keep a negative argument from joining the operators around it.
    cuerpo.replace(QLatin1String("(x)"), QLatin1Char('(') + TextoNumeroCalculo(Argument) + QLatin1Char(')'));
    // The nested parser shares this store and the caller's budget, so one function can call
    // another and both spend from the same line budget.
    clsAnalizador analizador(*this, presupuesto);
    const double valor = analizador.ParseExpression(cuerpo);
    // A failure inside the body becomes the store's error, and the call yields 0.
    if (analizador.errNumber != 0) {
        errNumber = analizador.errNumber;
        errDescription = analizador.errDescription;
        return 0;
    }
    return valor;
}

QStringList clsUniversal::ListSomething(qint16 intWhatToList) const {
    QStringList lineas;
    switch (intWhatToList) {
    case 0:
        // The list is 1-based. "ans" is skipped whatever its case.
        for (qsizetype i = 1; i <= nombresConstantes_.Count(); ++i)
            if (nombresConstantes_.Item(i).compare(QLatin1String("ans"), Qt::CaseInsensitive) != 0)
                lineas << nombresConstantes_.Item(i);
        break;
    case 1:
        for (qsizetype i = 1; i <= nombresFunciones_.Count(); ++i)
            lineas << nombresFunciones_.Item(i);
        break;
    case 2:
        // Stops at the shorter of the two lists, so a name without a value is never shown.
        for (qsizetype i = 0; i < univNameConstantsFromFile.size() && i < univConstantsFromFile.size(); ++i)
            lineas << univNameConstantsFromFile[i]
                   << QStringLiteral("  ") + TextoNumero(univConstantsFromFile[i]);
        break;
    default:
        break;
    }
    return lineas;
}

void clsUniversal::LoadFromFile(const QString& strFilename) {
    archivo_ = strFilename;
    // Read whole, however long: a section cut at a buffer's end would lose the user's last entries.
    for (const auto& entrada : ArchivoPerfil::LeerSeccion(strFilename, QStringLiteral("CONSTANTS"))) {
        // A constant already present keeps its value rather than taking the file's value.
        if (ConstExists(entrada.clave)) continue;
        bool ok = false;
        const double valor = CDblUniversal(entrada.valor, &ok);
        // An entry whose value does not read as a number is skipped without an error.
        if (ok) AddConstant(entrada.clave, valor, -1);
    }
    for (const auto& entrada : ArchivoPerfil::LeerSeccion(strFilename, QStringLiteral("FUNCTIONS")))
        if (FunctionExists(entrada.clave).isEmpty()) AddFunction(entrada.clave, entrada.valor, -1);
    // Refusals of single entries while loading are cleared, so loading never leaves an error
    // behind.
    errNumber = 0;
    errDescription.clear();

    // When the key is missing, the default text is used as the collection's file name.
    const QString coleccion = LeerIni(strFilename, QStringLiteral("CALCULADORA"),
                                      QStringLiteral("aColeccion"), QStringLiteral("No file!?"), 255);
    LoadCollectionFromFile(CarpetaPrograma + QStringLiteral("Collections.Colecciones/") + coleccion);
}

void clsUniversal::LoadCollectionFromFile(const QString& strConstantsFilename) {
    const auto coleccion = LeerColeccion(strConstantsFilename);
    // A collection that cannot be read leaves the previous one in place, because the lists are
    // cleared only after the read succeeds.
    if (!coleccion) return;
    univConstantsFromFile.clear();
    univNameConstantsFromFile.clear();
    for (const EntradaColeccion& entrada : coleccion->entradas) {
        univNameConstantsFromFile.append(entrada.nombre);
        univConstantsFromFile.append(entrada.valor);
    }
}

double clsUniversal::CDblUniversal(const QString& strTempValue, bool* ok) {
    QString texto = strTempValue.trimmed();
    // The separator not in use is turned into the one in use. With ",", the text "1.5" becomes
    // "1,5".
    const QChar otro = SeparadorDecimal == QLatin1String(",") ? QLatin1Char('.') : QLatin1Char(',');
    texto.replace(otro, SeparadorDecimal);
    QLocale local;
    // A text with the locale's group separator is refused rather than read as thousands.
    local.setNumberOptions(local.numberOptions() | QLocale::RejectGroupSeparator);
    bool leido = false;
    double valor = local.toDouble(texto, &leido);
    // Infinity and NaN are treated like unreadable text: the result is 0 and *ok is false.
    if (!leido || !std::isfinite(valor)) {
        leido = false;
        valor = 0;
    }
    if (ok) *ok = leido;
    return valor;
}

bool clsUniversal::WriteToFile(const QString& strSection, const QString& strKeyName,
                               const QString& strValue) const {
    // Writes to the file remembered by LoadFromFile, which is empty before any load or after
    // Vaciar.
    return EscribirIni(archivo_, strSection, strKeyName, strValue);
}

bool clsUniversal::DeleteFromFile(const QString& strSection, const QString& strKeyName) const {
    return EscribirIni(archivo_, strSection, strKeyName, QString(), 1);
}

qint16 clsUniversal::RetrieveItemPosition(const ListaClaves<QString>& mCollection, const QString& strItem) {
    // Starts at 1 and stops before Count, so the last entry never matches. With a, b, c, searching
    // for c returns -1.
    for (qsizetype i = 1; i < mCollection.Count(); ++i)
        if (mCollection.Item(i) == strItem) return static_cast<qint16>(i);
    return -1;
}

void clsUniversal::Vaciar() {
    constantes_.Clear();
    nombresConstantes_.Clear();
    funciones_.Clear();
    nombresFunciones_.Clear();
    univConstantsFromFile.clear();
    univNameConstantsFromFile.clear();
    // An empty unit makes the angle factor 0 until a unit is set again.
    strDegreeUnit.clear();
    errNumber = 0;
    errDescription.clear();
    archivo_.clear();
}

} // namespace corvane
