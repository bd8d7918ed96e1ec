/*
 * Runs the calculator's log: it keeps the input state and a list in which pairs of expression and
 * result are followed by the writing line, which CambiarEntrada rewrites to mirror the input.
 * ProcesarIgual sends the input to the parser. On success it adds a result pair and a new writing
 * line. On failure it adds a message line after the writing line, which stays until the input
 * changes or the next evaluation. Result and message lines are padded with spaces worked out from
 * the measure set through FijarMedida. The log is saved as "expression = result" lines and loaded
 * back either as stored or by evaluating each expression again, and loading sets Ans.
 */
#include "calculator/clsCalculadora.h"

#include "calculator/TextoResultado.h"
#include "calculator/modArchivoTexto.h"
#include "calculator/modCaracteres.h"
#include "core/EstadoPrograma.h"
#include "core/modIni.h"
#include "core/modValores.h"
#include "languages/TextoPropio.h"

#include <QFileInfo>

#include <cmath>
#include <optional>

namespace corvane {

clsCalculadora::clsCalculadora(clsUniversal& almacen)
    : almacen_(almacen), analizador_(almacen), medir_([](const QString& t) { return 120.0 * t.size(); }) {}

void clsCalculadora::Vaciar() {
    lineas_ = QStringList{entrada_.texto};
    seleccionada_ = posicionEscritura_ = navegacion_ = 0;
}

void clsCalculadora::FijarMedida(double anchoLog, MedidorAncho medir) {
    anchoLog_ = anchoLog;
    if (medir) medir_ = std::move(medir);
}

QString clsCalculadora::Espacios(const QString& medido) const {
    const double espacio = medir_(QStringLiteral(" "));
    // A space width of zero, less than zero or NaN gives no padding, since the negated comparison
    // also catches NaN.
    if (!(espacio > 0)) return QString();
    // With the defaults the number "5" (120 units) gives (3975 − 120 − 600) / 120 = 27.1, so 27
    // spaces. LineaResultado measures only the number, not its "= ". The count is capped at 10000.
    const double cuantos = std::nearbyint((anchoLog_ - medir_(medido) - 600) / espacio);
    return cuantos > 0 ? QString(static_cast<int>(std::min(cuantos, 10000.0)), QLatin1Char(' ')) : QString();
}

QString clsCalculadora::LineaResultado(double valor) const {
    const QString numero = TextoResultado(valor);
    return Espacios(numero) + QStringLiteral("= ") + numero;
}

QString clsCalculadora::LineaMensaje(const QString& mensaje) const {
    return Espacios(mensaje) + mensaje;
}

void clsCalculadora::CambiarEntrada(const EstadoEntrada& entrada) {
    // A failure's message speaks of the failed text: it goes once the input holds another.
    if (entrada.texto != entrada_.texto && posicionEscritura_ == lineas_.size() - 2) lineas_.removeLast();
    entrada_ = entrada;
    // After the message line is dropped, the writing line is the last one, so the index still
    // points at it.
    if (posicionEscritura_ >= 0 && posicionEscritura_ < lineas_.size())
        lineas_[posicionEscritura_] = entrada.texto;
}

void clsCalculadora::CambiarEntrada(const QString& texto) {
    CambiarEntrada(EstadoEntrada{texto, static_cast<int>(texto.size()), 0});
}

void clsCalculadora::NuevaLineaEscritura() {
    lineas_.append(entrada_.texto);
    posicionEscritura_ = seleccionada_ = static_cast<int>(lineas_.size()) - 1;
    // navegacion_ is 1-based, so this is the writing line itself. The first Up moves two back to
    // the last expression.
    navegacion_ = posicionEscritura_ + 1;
}

void clsCalculadora::ProcesarIgual() {
    // A blank input leaves both the log and the input as they are.
    if (RecortarBlancos(entrada_.texto).isEmpty()) return;
    const double valor = analizador_.ParseExpression(entrada_.texto);
    if (analizador_.errNumber != 0) {
        // An odd count means there is no message line yet. An even count means a message from an
        // earlier failure follows the writing line, and it is replaced.
        if (lineas_.size() % 2 == 1)
            navegacion_ = posicionEscritura_ + 1;
        else
            lineas_.removeLast(); // the message of the failure before
        lineas_.append(LineaMensaje(analizador_.errDescription));
        posicionEscritura_ = seleccionada_ = static_cast<int>(lineas_.size()) - 2;
        // The input is set to the writing line's own text, which is unchanged, so CambiarEntrada
        // keeps the new message.
        CambiarEntrada(lineas_[posicionEscritura_]);
        analizador_.errNumber = 0;
        analizador_.errDescription.clear();
        return;
    }
    lineas_[posicionEscritura_] = analizador_.strVisualizacionFinal;
    // A message line from an earlier failure would sit between the display text and its result, so
    // it is dropped to keep the pairs aligned.
    if (posicionEscritura_ != lineas_.size() - 1) lineas_.removeLast();
    lineas_.append(LineaResultado(valor));
    entrada_ = EstadoEntrada{};
    // entrada_ was emptied just before, so the new writing line is empty.
    NuevaLineaEscritura();
    almacen_.FijarAns(valor);
}

bool clsCalculadora::txtEntrada_KeyDown(qint16 KeyCode, qint16 /*Shift*/) {
    const int total = static_cast<int>(lineas_.size());
    switch (KeyCode) {
    case kTeclaIntro:
        ProcesarIgual();
        return true;
    case kTeclaArriba:
        // For lines [e0, r0, e1, r1, w] with navegacion_ at 5, Up gives 3 (e1), then 1 (e0), and
        // then it stays at 1. Expressions sit at odd 1-based numbers.
        navegacion_ = std::max(1, navegacion_ - 2);
        CambiarEntrada(lineas_.value(navegacion_ - 1));
        return true;
    case kTeclaAbajo:
        // Reaching the last line gives the empty input back, as after the last expression of a history.
        navegacion_ += 2;
        // With 5 lines, Down from 3 reaches 5 and empties the input. The value never goes past the
        // line count.
        if (navegacion_ >= total) {
            navegacion_ = total;
            CambiarEntrada(QString());
        } else {
            CambiarEntrada(lineas_.value(navegacion_ - 1));
        }
        return true;
    default:
        return false;
    }
}

void clsCalculadora::DobleClic(int linea) {
    if (linea < 0 || linea >= lineas_.size()) return;
    // The last line is something other than the writing line only in the failure state.
    if (linea == lineas_.size() - 1 && linea != posicionEscritura_) return; // a message line
    QString texto = lineas_[linea];
    // Every "=" is removed, so the result line "   = 5" gives "5".
    CambiarEntrada(RecortarEspacios(texto.remove(QLatin1Char('='))));
}

void clsCalculadora::InsertarEnEntrada(const QString& texto) {
    CambiarEntrada(teclado::Insertar(entrada_, texto));
}
void clsCalculadora::PulsarFuncion(const QString& etiqueta) {
    CambiarEntrada(teclado::Funcion(entrada_, etiqueta));
}
void clsCalculadora::PulsarCuadrado() {
    CambiarEntrada(teclado::Cuadrado(entrada_));
}
void clsCalculadora::PulsarBorrar() {
    CambiarEntrada(teclado::Borrar(entrada_));
}
void clsCalculadora::PulsarLimpiar() {
    CambiarEntrada(QString());
}

QString clsCalculadora::CambiarUnidadAngular(const QString& unidad) {
    QString u = unidad.toLower();
    if (u != QLatin1String("deg") && u != QLatin1String("gra")) u = QStringLiteral("rad");
    almacen_.strDegreeUnit = u;
    EscribirIni(ArchivoOpciones, QStringLiteral("CALCULADORA"), QStringLiteral("Grados"), u);
    Estado().FijarUnidadAngular(u);
    return u;
}

void clsCalculadora::AlternarRecalcular() {
    RecalcularAlCargar = !RecalcularAlCargar;
    EscribirIni(ArchivoOpciones, QStringLiteral("CALCULADORA"), QStringLiteral("Recalcular"),
                TextoBandera(RecalcularAlCargar));
}

QString clsCalculadora::GuardarOperaciones(const QString& ruta) const {
    const QString archivo = ruta.endsWith(QLatin1String(".kxo")) ? ruta : ruta + QStringLiteral(".kxo");
    QStringList pares;
    // Lines are taken two at a time while both exist. With an odd count the writing line is left
    // out. In the failure state, the failed writing line and its message form a last pair and are
    // written too.
    for (qsizetype i = 0; i + 1 < lineas_.size(); i += 2) {
        QString resultado = lineas_[i + 1];
        pares << RecortarEspacios(lineas_[i]) + QStringLiteral(" = ") +
                     RecortarEspacios(resultado.remove(QLatin1Char('=')));
    }
    return EscribirLineasArchivo(archivo, pares) ? archivo : QString();
}

bool clsCalculadora::CargarOperaciones(const QString& ruta, const AvanceCarga& avance,
                                       QList<qsizetype>* largas) {
    constexpr qsizetype kLineasPorAviso = 256;
    const auto archivo = LeerLineasArchivo(ruta);
    if (!archivo && QFileInfo::exists(ruta)) return false; // a file that cannot be read takes nothing away
    // From here on the log is replaced, so a missing file leaves it with no pairs.
    lineas_.clear();
    const QStringList& leidas = archivo ? *archivo : QStringList();
    std::optional<double> ans; // the last saved result that is a number, when not recomputing
    for (qsizetype n = 0; n < leidas.size(); ++n) {
        if (avance && n % kLineasPorAviso == 0 && n > 0 && !avance(n, leidas.size())) break;
        const QString& linea = leidas[n];
        if (linea.size() > kLargoMaximoLineaRegistro) {
            if (largas) largas->append(n + 1);
            continue;
        }
        if (linea.trimmed().isEmpty()) continue; // tabs too: nothing to show
        // The expression keeps the space before " = "; a line without it is all expression. A failed line
        // shows as typed, as it does at the keyboard.
        const qsizetype igual = linea.indexOf(QLatin1String(" = "));
        // For "2+3 = 5", " = " is at 3: the expression is "2+3 ", the rest is "= 5", and " 5"
        // after its "=" sets ans.
        const QString expresion = igual < 0 ? linea : linea.left(igual + 1);
        if (!RecalcularAlCargar) {
            lineas_ << expresion;
            if (igual < 0) {
                lineas_ << LineaMensaje(TextoPropio("Sin resultado en el archivo", "No result in the file"));
                continue;
            }
            const QString resto = linea.mid(igual + 1);
            lineas_ << Espacios(resto) + resto;
            bool numero = false;
            const double valor = clsUniversal::CDblUniversal(resto.mid(1), &numero);
            if (numero) ans = valor;
            continue;
        }
        analizador_.strVisualizacionFinal = expresion;
        const double valor = analizador_.ParseExpression(expresion);
        if (analizador_.errNumber != 0) {
            // A failed line still takes two lines, expression and message, so later pairs keep
            // their even indexes.
            lineas_ << RecortarEspacios(expresion) << LineaMensaje(analizador_.errDescription);
            analizador_.errNumber = 0;
            analizador_.errDescription.clear();
        } else {
            lineas_ << analizador_.strVisualizacionFinal << LineaResultado(valor);
            almacen_.FijarAns(valor); // later lines may use it
        }
    }
    // ans is set only when not recalculating; recalculation already set Ans line by line.
    if (ans) almacen_.FijarAns(*ans);
    // The appended writing line holds the current input, which loading leaves unchanged.
    NuevaLineaEscritura();
    return archivo.has_value();
}

void clsCalculadora::CargarColeccion(const QString& ruta) {
    almacen_.LoadCollectionFromFile(ruta);
    EscribirIni(ArchivoOpciones, QStringLiteral("CALCULADORA"), QStringLiteral("aColeccion"),
                QFileInfo(ruta).fileName());
}

} // namespace corvane
