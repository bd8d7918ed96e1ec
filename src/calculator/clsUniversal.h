#pragma once

#include "calculator/ListaClaves.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

struct PresupuestoLinea;

// Everything the calculator knows by name: the user's constants (with the last answer, "ans"), the user's
// one-argument functions, the built-in functions and their angle unit, and the loaded collection. The user's
// entries live in the sections CONSTANTS and FUNCTIONS of the settings file. The program has exactly one
// store, Universal(); the parser and the calculator use it unless given another (tests do).
//
// Names are trimmed of spaces and lower-cased before any use. The operations that can fail report it in
// errNumber and errDescription and leave both untouched when they succeed; the caller clears them once it
// has reported the failure.
class clsUniversal {
public:
    clsUniversal() = default;
    clsUniversal(const clsUniversal&) = delete;
    clsUniversal& operator=(const clsUniversal&) = delete;

    QString strDegreeUnit; // "deg", "rad" or "gra"; any other text makes the angle factor 0
    QString errDescription;
    qint32 errNumber = 0;

    // The loaded collection, in file order.
    QList<double> univConstantsFromFile;
    QList<QString> univNameConstantsFromFile;

    // The user's entries: value or body by name, and the names in list order (the editor's lists).
    const ListaClaves<double>& mConstants() const { return constantes_; }
    const ListaClaves<QString>& mNameConstants() const { return nombresConstantes_; }
    const ListaClaves<QString>& mFunctions() const { return funciones_; }
    const ListaClaves<QString>& mNameFunctions() const { return nombresFunciones_; }

    bool ConstExists(const QString& Name) const;
    double ValorConstante(const QString& Name) const;
    void RemoveConstant(const QString& Name);
    bool IsBuiltinFunction(const QString& Name) const;
    // The lower-cased name when it is a user or built-in function, otherwise "".
    QString FunctionExists(const QString& Name) const;

    // Checks, in order: a name that reads as a number or has a character other than a letter, "_" or a
    // digit (172); a name in use by a constant or a function (170); "e" (171); for a function, a body
    // without "(x)" (174). `Position` -1 adds at the end, otherwise before that 1-based entry.
    void AddConstant(const QString& Name, double Value, qint16 Position);
    void AddFunction(const QString& Name, const QString& Expression, qint16 Position);
    void RemoveFunction(const QString& Name);
    // The editor's additions from the text typed as the value: a text that does not read as a number is
    // refused with ErrorValorNoNumerico before any other check.
    void AgregarConstanteTexto(const QString& Name, const QString& Value, qint16 Position);
    // The editor's "Guardar": the entry `anterior` becomes `Name` with the new value or body, in the same
    // place. When the new entry is refused, the old one is put back where it was, so nothing is lost.
    void ReemplazarConstante(const QString& anterior, const QString& Name, const QString& Value);
    void ReemplazarFuncion(const QString& anterior, const QString& Name, const QString& Expression);
    // Replaces "ans" by `valor`, at the end of the constants; an "ans" that cannot be added is let go.
    void FijarAns(double valor);

    // `presupuesto` is the budget of the line that calls the function, if any: its body spends from it.
    double CallUserDefinedFunction(const QString& Name, double Argument,
                                   PresupuestoLinea* presupuesto = nullptr);
    double CallBuiltinFunction(const QString& Name, double Argument);

    // The lines the editor shows: 0 the constants but "ans", 1 the functions, 2 the collection as name and
    // indented value; nothing for any other number.
    QStringList ListSomething(qint16 intWhatToList) const;

    // Reads CONSTANTS and FUNCTIONS of the settings file (entries that cannot be added are skipped), then
    // the collection named by CALCULADORA "aColeccion" in the program's "Collections.Colecciones" folder.
    // The file is remembered for WriteToFile and DeleteFromFile.
    void LoadFromFile(const QString& strFilename);
    // One header line, then three lines per constant: one not read, the name, the value. A missing file
    // changes nothing; a file cut short, or a value that is no number, keeps what was read before it.
    void LoadCollectionFromFile(const QString& strConstantsFilename);

    // A number written with "." or "," as decimal separator; 0 and *ok false when it is not a finite number.
    static double CDblUniversal(const QString& strTempValue, bool* ok = nullptr);

    // False when the settings file could not be written.
    bool WriteToFile(const QString& strSection, const QString& strKeyName, const QString& strValue) const;
    bool DeleteFromFile(const QString& strSection, const QString& strKeyName) const;
    QString ArchivoAlmacen() const { return archivo_; }

    // The 1-based position of the first entry equal to `strItem` among all but the last; -1 otherwise, so
    // that an entry put back before that position keeps its place, and the last goes back to the end.
    static qint16 RetrieveItemPosition(const ListaClaves<QString>& mCollection, const QString& strItem);

    // Forgets every entry, the collection and the settings file: the state of a store never loaded.
    void Vaciar();

private:
    void Fallar(int codigo);
    // The check common to constants and functions; false after reporting a failure.
    bool NombreAceptable(const QString& clave);

    ListaClaves<double> constantes_;
    ListaClaves<QString> nombresConstantes_;
    ListaClaves<QString> funciones_;
    ListaClaves<QString> nombresFunciones_;
    QString archivo_;
};

// The program's one store, made on first use.
clsUniversal& Universal();

} // namespace corvane
