#pragma once

#include "calculator/TextoEnEdicion.h"
#include "calculator/clsUniversal.h"

#include <QString>

namespace corvane {

// What one line has spent so far, shared by every parser that evaluates a piece of it (user functions among
// them): the nesting being read and the work done. It lives as long as the evaluation of the line.
struct PresupuestoLinea {
    int profundidad = 0; // parenthesised values, signs and powers being read
    int anidamiento = 0; // separately evaluated pieces, user functions among them
    long trabajo = 0;
};

// Evaluates one calculator line while it scans it (recursive descent, no tree) and rewrites it into its
// display text: "2e3" becomes "2E+3", "2x" becomes "2*x", "SIN(30)" becomes "sin(30)", "h2o" becomes "H2O".
// Atoms are numbers (with "." or "," as decimal separator), constants and functions of the store, and
// chemical formulas, worth their molar mass. Pieces of a line (a function's argument, an implicit product,
// a formula's mass, a formula group) are evaluated by separate parser objects.
//
// Nesting is bounded (ErrorAnidamiento) and so is the work of one line (ErrorDemasiadoTrabajo), so that no
// input and no recursive user function can exhaust the stack or hang the program.
class clsAnalizador {
public:
    explicit clsAnalizador(clsUniversal& almacen = Universal());
    // A parser for a piece of a line being evaluated (a user function's body): it spends that line's budget.
    clsAnalizador(clsUniversal& almacen, PresupuestoLinea* presupuesto);

    // The value of `Expression`; 0 after a failure. Sets the four result fields: errNumber (0 = success),
    // errDescription, strVisualizacionFinal ("" for a blank line; after a failure the text with the
    // rewrites made before it, or, when the first checks fail, what it held before the call).
    double ParseExpression(const QString& Expression);

    // Appends "->" and a routine name to the source of the failure being passed up; never shown.
    void SetErrSource(const QString& rutina);

    // "-", "+", "*", "/" and "^".
    static bool IsTokenChar(QChar strChar);

    QString strVisualizacionFinal;
    QString errDescription;
    qint32 errNumber = 0;
    qint32 mPosition = 0;         // 1-based scan position
    QString strLocalDecimalPoint; // the system's decimal separator, "." or ","

    // Deepest nesting of parentheses, signs and powers, and of separately evaluated pieces; and the most
    // work one line may take, counted as one unit per piece evaluated plus one per 64 characters it holds
    // (a few tenths of a second here, so that a line is evaluated or refused within a second).
    static constexpr int kProfundidadMaxima = 1000;
    static constexpr int kAnidamientoMaximo = 100;
    static constexpr long kTrabajoMaximo = 200000;

private:
    // Where a value stands in the line. An implicit product ("2x") is shown as "2*x" only where that text
    // is worth the same, to the last bit; elsewhere its display is put in parentheses: "8/(2*x)", and
    // "3*(2*x)", which rounds as 3·(2·x) did.
    enum class Lugar {
        InicioSuma,       // first value, unsigned, of the first term of a sum: nothing before it to bind
        InicioTermino,    // first value of a term
        TrasCierre,       // first value of the term that multiplies a parenthesised value, "(2)3x"
        TrasCierreSuelto, // the same after "*" or "/", "8/(2)3x": parentheses would be added to the "(2)"
        Suelto,           // after "*" or "/", or an exponent written with "E"
    };

    clsAnalizador(clsUniversal& almacen, const QString& puntoDecimal, PresupuestoLinea* presupuesto);

    double ParseNumExp();
    double ParseTerm(Lugar primero = Lugar::InicioTermino);
    double ParseValue(Lugar lugar);
    double ParseAtom(Lugar lugar);
    int GetOperator();
    void SkipOperator();
    void SkipBlanks();
    void CheckExpression();
    QString GetArgument(int inicio) const;

    double Numero(int inicio, Lugar lugar);
    double ProductoImplicito(int inicio, double valor, int inicioTrozo, int finTrozo, Lugar lugar);
    double Exponente(double mantisa);
    double Nombre(int inicio);
    double LlamarFuncion(int inicio, const QString& nombre, const QString& funcion);
    double GrupoFormula(double valor);
    // `simple`, when given, tells whether the piece was one product of values, with no sum at its top.
    double Anidado(const QString& texto, QString* visualizacion = nullptr, bool* simple = nullptr);
    double LeerDigitos(int inicio, int fin) const;
    int SaltarBlancos(int posicion) const;
    bool TerminaEnFormula(const QString& visual) const;

    PresupuestoLinea& Presupuesto() { return heredado_ ? *heredado_ : propio_; }
    int Largo() const { return static_cast<int>(texto_.size()); }
    QChar Car(int posicion) const { return texto_.at(posicion - 1); }

    clsUniversal& almacen_;
    TextoEnEdicion texto_;
    int largoOperador_ = 0;
    // Set when a formula group took the ")" that closes the parenthesis being read: every level returns
    // up to the one that opened it, so the parenthesis ends there ("2*(OH)2+1" is 2·2·m(OH) + 1).
    bool parentesisCerrado_ = false;
    int parentesis_ = 0;         // parentheses open in this piece
    bool conSumaArriba_ = false; // a sum, or a "(2)x" product, outside every parenthesis of this piece
    PresupuestoLinea* heredado_ = nullptr; // the budget of the line this piece belongs to, if any
    PresupuestoLinea propio_;              // otherwise the budget of the line this parser evaluates
    QString fuenteError_;
};

} // namespace corvane
