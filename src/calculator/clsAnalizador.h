#pragma once

#include "calculator/TextoEnEdicion.h"
#include "calculator/clsUniversal.h"

#include <QString>

namespace corvane {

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
    clsAnalizador(clsUniversal& almacen, const QString& puntoDecimal);

    double ParseNumExp();
    double ParseTerm();
    double ParseValue();
    double ParseAtom();
    int GetOperator();
    void SkipOperator();
    void SkipBlanks();
    void CheckExpression();
    QString GetArgument(int inicio) const;

    double Numero(int inicio);
    double Exponente(double mantisa);
    double Nombre(int inicio);
    double LlamarFuncion(int inicio, const QString& nombre, const QString& funcion);
    double GrupoFormula(double valor);
    double Anidado(const QString& texto, QString* visualizacion = nullptr);
    double LeerDigitos(int inicio, int fin) const;

    int Largo() const { return static_cast<int>(texto_.size()); }
    QChar Car(int posicion) const { return texto_.at(posicion - 1); }

    clsUniversal& almacen_;
    TextoEnEdicion texto_;
    int largoOperador_ = 0;
    // Set when a formula group took the ")" that closes the parenthesis being read: every level returns
    // up to the one that opened it, so the parenthesis ends there ("2*(OH)2+1" is 2·2·m(OH) + 1).
    bool parentesisCerrado_ = false;
    QString fuenteError_;
};

} // namespace corvane
